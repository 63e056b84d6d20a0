#pragma once

#include <QLayout>
#include <QList>
#include <QPointer>
#include <QRect>

// Where a control goes when its parent changes size: each locked edge keeps
// its distance to the same edge of the parent; locked on both edges of a pair
// the control stretches, locked on one it keeps its size and follows that
// edge (an axis with neither lock keeps the design position). design is the
// control's rectangle in a parent of designParent's size; sizes never go
// below 0.
QRect lockedRect(const QRect &design, Qt::Edges locks, const QSize &designParent, const QSize &parent);

// Lays widgets out by edge locks against a reference widget.
//
// The rectangles given to addWidget() are in the coordinates in which the
// reference has the design rectangle referenceDesign. By default the
// reference is the layout's own widget; a tab page names its tab widget
// instead, so that its controls are placed and locked against the panel
// wherever the style puts the page inside it.
class EdgeLayout : public QLayout
{
public:
    EdgeLayout(QWidget *parent, const QRect &referenceDesign, QWidget *reference = nullptr);
    ~EdgeLayout() override;

    void addWidget(QWidget *widget, const QRect &design, Qt::Edges locks);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        QLayoutItem *item;
        QRect design;
        Qt::Edges locks;
    };

    void place();
    void watchOffset();

    QList<Entry> entries_;
    QRect referenceDesign_;
    QPointer<QWidget> reference_;
    QList<QPointer<QWidget>> watched_;
};
