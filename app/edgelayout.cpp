#include "edgelayout.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace {

// One axis of lockedRect(): the start and length for the locks on its two
// edges. Computed in 64 bits and held where a QRect can hold it (its start
// plus its length inside int), so that no parent size can overflow.
std::pair<int, int> lockedSpan(int start, int length, bool nearLock, bool farLock, int designParent, int parent)
{
    const qint64 growth = qint64(parent) - designParent;
    qint64 newStart = start;
    qint64 newLength = length;
    if (farLock && nearLock)
        newLength += growth;
    else if (farLock)
        newStart += growth;
    newLength = std::clamp<qint64>(newLength, 0, INT_MAX);
    const qint64 lowest = newLength == 0 ? qint64(INT_MIN) + 1 : INT_MIN;
    const qint64 highest = qint64(INT_MAX) - newLength;
    return {int(std::clamp(newStart, lowest, highest)), int(newLength)};
}

} // namespace

QRect lockedRect(const QRect &design, Qt::Edges locks, const QSize &designParent, const QSize &parent)
{
    const auto [left, width] = lockedSpan(design.left(), design.width(), locks.testFlag(Qt::LeftEdge),
                                          locks.testFlag(Qt::RightEdge), designParent.width(), parent.width());
    const auto [top, height] = lockedSpan(design.top(), design.height(), locks.testFlag(Qt::TopEdge),
                                          locks.testFlag(Qt::BottomEdge), designParent.height(), parent.height());
    return QRect(left, top, width, height);
}

EdgeLayout::EdgeLayout(QWidget *parent, const QRect &referenceDesign, QWidget *reference)
    : QLayout(parent), referenceDesign_(referenceDesign), reference_(reference)
{
    setContentsMargins(0, 0, 0, 0);
}

EdgeLayout::~EdgeLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void EdgeLayout::addWidget(QWidget *widget, const QRect &design, Qt::Edges locks)
{
    addChildWidget(widget);
    entries_.append({new QWidgetItem(widget), design, locks});
    invalidate();
}

void EdgeLayout::addItem(QLayoutItem *item)
{
    // An item added the generic way stays where it is and keeps its distance
    // to the top-left corner.
    const QRect at = item->widget() ? item->widget()->geometry() : item->geometry();
    entries_.append({item, at.translated(referenceDesign_.topLeft()), Qt::LeftEdge | Qt::TopEdge});
}

int EdgeLayout::count() const
{
    return int(entries_.size());
}

QLayoutItem *EdgeLayout::itemAt(int index) const
{
    return index >= 0 && index < entries_.size() ? entries_[index].item : nullptr;
}

QLayoutItem *EdgeLayout::takeAt(int index)
{
    return index >= 0 && index < entries_.size() ? entries_.takeAt(index).item : nullptr;
}

QSize EdgeLayout::sizeHint() const
{
    return referenceDesign_.size();
}

QSize EdgeLayout::minimumSize() const
{
    return QSize(0, 0);
}

void EdgeLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    watchOffset();
    place();
}

void EdgeLayout::place()
{
    QWidget *own = parentWidget();
    if (!own)
        return;
    QWidget *reference = reference_ ? reference_.data() : own;
    if (reference != own && !reference->isAncestorOf(own))
        return;
    // The live offset of the own widget inside the reference: a tab page sits
    // below the tab bar, whose height is the style's.
    const QPoint offset = reference == own ? QPoint() : own->mapTo(reference, QPoint());
    for (const Entry &entry : std::as_const(entries_)) {
        const QRect inReference = lockedRect(entry.design.translated(-referenceDesign_.topLeft()), entry.locks,
                                             referenceDesign_.size(), reference->size());
        const QRect at = inReference.translated(-offset);
        // Straight to the widget: a layout item would hold it to its size hint.
        if (QWidget *widget = entry.item->widget())
            widget->setGeometry(at);
        else
            entry.item->setGeometry(at);
    }
}

// The own widget and its ancestors below the reference decide the live
// offset, and the reference's size decides the locks; the controls follow any
// of these changing, even when the own widget keeps its size.
void EdgeLayout::watchOffset()
{
    QWidget *own = parentWidget();
    if (!reference_ || !own)
        return;
    for (QWidget *widget = own; widget; widget = widget->parentWidget()) {
        if (!watched_.contains(widget)) {
            widget->installEventFilter(this);
            watched_.append(widget);
        }
        if (widget == reference_)
            break;
    }
}

bool EdgeLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move || (event->type() == QEvent::Resize && watched == reference_))
        place();
    return QLayout::eventFilter(watched, event);
}
