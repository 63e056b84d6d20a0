#pragma once

#include <QWidget>

class QToolButton;

// A pair of small arrow buttons, one above the other, that hold no value:
// each click on the upper arrow raises Up, on the lower arrow Down. Neither
// the control nor its arrows ever take the keyboard focus, so the control is
// left out of the Tab chain.
class UpDownArrows : public QWidget
{
    Q_OBJECT

public:
    explicit UpDownArrows(QWidget *parent = nullptr);

    QToolButton *upButton() const { return up_; }
    QToolButton *downButton() const { return down_; }

    QSize sizeHint() const override;

signals:
    void Up();
    void Down();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *up_;
    QToolButton *down_;
};
