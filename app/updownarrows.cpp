#include "updownarrows.h"

#include <QResizeEvent>
#include <QToolButton>

namespace {

QToolButton *newArrow(QWidget *parent, Qt::ArrowType arrow, const char *name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    // The arrows are a few pixels wide: no room for the style's icon size.
    button->setIconSize(QSize(7, 7));
    return button;
}

} // namespace

UpDownArrows::UpDownArrows(QWidget *parent)
    : QWidget(parent), up_(newArrow(this, Qt::UpArrow, "up")), down_(newArrow(this, Qt::DownArrow, "down"))
{
    setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, &UpDownArrows::Up);
    connect(down_, &QToolButton::clicked, this, &UpDownArrows::Down);
}

QSize UpDownArrows::sizeHint() const
{
    return QSize(13, 23);
}

void UpDownArrows::resizeEvent(QResizeEvent *event)
{
    // The upper arrow takes the odd pixel of an odd height.
    const QSize size = event->size();
    const int upper = (size.height() + 1) / 2;
    up_->setGeometry(0, 0, size.width(), upper);
    down_->setGeometry(0, upper, size.width(), size.height() - upper);
    QWidget::resizeEvent(event);
}
