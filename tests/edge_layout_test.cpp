/*
 * Checks how a control's rectangle follows chosen edges of a parent that changes size, first as
 * plain arithmetic and then on live widgets. The table pins down lockedRect for grown, shrunk and
 * empty parents, and a second test takes it to the integer limits. The widget tests then use
 * lockedRect as the yardstick for EdgeLayout while a parent is resized, and fixed numbers where a
 * page is measured against another widget. Geometry is read only after show(), because a hidden
 * widget gets its resize event when it is shown.
 */
#include "edgelayout.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup in the namespace of QRect, the global one.
// Inside the unnamed namespace below it would not be found, and a failure would print raw bytes.
inline void PrintTo(const QRect &rect, std::ostream *os)
{
    *os << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ")";
}

namespace {

constexpr Qt::Edges L = Qt::LeftEdge;
constexpr Qt::Edges T = Qt::TopEdge;
constexpr Qt::Edges R = Qt::RightEdge;
constexpr Qt::Edges B = Qt::BottomEdge;

struct LockCase
{
    const char *what;
    Qt::Edges locks;
    QSize parent;
    QRect expected;
};

// A control at 20, 30 of 100 x 40 inside a parent designed at 200 x 150: 80
// pixels to the right edge and 80 to the bottom edge.
const QRect design(20, 30, 100, 40);
const QSize designParent(200, 150);

// A locked edge keeps its design distance to that edge of the parent. Grown by 100 each way, R | B
// moves 20, 30 to 120, 130, while all four locks stretch 100 x 40 to 200 x 140. Shrunk to 150 x
// 100, the height would be 40 - 50 = -10 and is held at 0.
const LockCase lockCases[] = {
    {"top-left, grown", L | T, {300, 250}, {20, 30, 100, 40}},
    {"top-left, shrunk to nothing", L | T, {0, 0}, {20, 30, 100, 40}},
    {"no locks keeps the design place", {}, {300, 250}, {20, 30, 100, 40}},
    {"all four, unchanged", L | T | R | B, {200, 150}, {20, 30, 100, 40}},
    {"all four, grown", L | T | R | B, {300, 250}, {20, 30, 200, 140}},
    {"all four, shrunk", L | T | R | B, {150, 100}, {20, 30, 50, 0}},
    {"all four, shrunk to nothing", L | T | R | B, {0, 0}, {20, 30, 0, 0}},
    {"bottom-right, grown", R | B, {300, 250}, {120, 130, 100, 40}},
    {"bottom-right, shrunk", R | B, {150, 100}, {-30, -20, 100, 40}},
    {"bottom-right, shrunk to nothing", R | B, {0, 0}, {-180, -120, 100, 40}},
    {"left, right and top, grown", L | R | T, {300, 250}, {20, 30, 200, 40}},
    {"left, right and top, shrunk to nothing", L | R | T, {0, 0}, {20, 30, 0, 40}},
    {"left and bottom, grown", L | B, {300, 250}, {20, 130, 100, 40}},
    {"left and bottom, shrunk", L | B, {150, 100}, {20, -20, 100, 40}},
    {"top and bottom only, grown", T | B, {300, 250}, {20, 30, 100, 140}},
};

TEST(LockedRectTest, EveryLockSetFollowsItsEdges)
{
    for (const LockCase &c : lockCases)
        EXPECT_EQ(lockedRect(design, c.locks, designParent, c.parent), c.expected) << c.what;
}

TEST(LockedRectTest, HugeParentsStayInsideTheIntegerRange)
{
    // The corner would move by INT_MAX from 1000, past the range. It is held where position plus
    // size is still INT_MAX, hence INT_MAX - 10.
    const QRect far(1000, 1000, 10, 10);
    EXPECT_EQ(lockedRect(far, R | B, {0, 0}, {INT_MAX, INT_MAX}), QRect(INT_MAX - 10, INT_MAX - 10, 10, 10));
    // Here the size overflows instead: INT_MAX + (INT_MAX - 10) is held at INT_MAX.
    const QRect wide(0, 0, INT_MAX, INT_MAX);
    EXPECT_EQ(lockedRect(wide, L | T | R | B, {10, 10}, {INT_MAX, INT_MAX}), QRect(0, 0, INT_MAX, INT_MAX));
}

TEST(EdgeLayoutTest, ControlsFollowTheirParentAsItGrowsAndShrinks)
{
    QWidget parent;
    auto *layout = new EdgeLayout(&parent, QRect(QPoint(), designParent));
    auto *stretched = new QWidget;
    auto *corner = new QWidget;
    // Adding a control makes it a child of the layout's widget, which then deletes it, so the test
    // frees neither.
    layout->addWidget(stretched, design, L | T | R | B);
    layout->addWidget(corner, design, R | B);
    EXPECT_EQ(stretched->parentWidget(), &parent);

    parent.resize(designParent);
    parent.show();
    EXPECT_EQ(stretched->geometry(), design);

    // The sizes pass through nothing and return to the design size. Working from the previous
    // geometry would fail here: a width held at 0 would grow back to 200 instead of 100.
    for (const QSize size : {QSize(300, 250), QSize(150, 100), QSize(0, 0), QSize(200, 150)}) {
        parent.resize(size);
        EXPECT_EQ(stretched->geometry(), lockedRect(design, L | T | R | B, designParent, size)) << size.width();
        EXPECT_EQ(corner->geometry(), lockedRect(design, R | B, designParent, size)) << size.width();
    }
}

TEST(EdgeLayoutTest, APageIsLaidOutAgainstItsReferenceWhereverItSits)
{
    // A tab page inside its panel: the rectangles are in the window's
    // coordinates, where the panel was designed at 20, 338.
    QWidget panel;
    panel.resize(728, 270);
    auto *page = new QWidget(&panel);
    page->setGeometry(2, 27, 724, 241);
    // The third argument makes the panel, not the page, the widget whose origin and size count.
    // The control at 40, 387 is therefore 20, 49 from the panel's corner, which is 18, 22 in the
    // page.
    auto *layout = new EdgeLayout(page, QRect(20, 338, 728, 270), &panel);
    auto *control = new QWidget;
    layout->addWidget(control, QRect(40, 387, 100, 20), L | B);
    panel.show();
    EXPECT_EQ(control->mapTo(&panel, QPoint()), QPoint(20, 49));
    EXPECT_EQ(control->size(), QSize(100, 20));

    // A page moved without a resize, as by a taller tab bar.
    page->move(2, 35);
    // The page went down by 8, so the control must go up by 8 inside it, from 22 to 14.
    EXPECT_EQ(control->mapTo(&panel, QPoint()), QPoint(20, 49));

    // Locked to the bottom of the panel, not of the page.
    panel.resize(728, 300);
    // The panel grew by 30 and 49 + 30 = 79. The page kept its height, so measuring against it
    // would leave the control at 49.
    EXPECT_EQ(control->mapTo(&panel, QPoint()), QPoint(20, 79));
}

TEST(EdgeLayoutTest, ADeletedControlLeavesTheLayout)
{
    QWidget parent;
    auto *layout = new EdgeLayout(&parent, QRect(0, 0, 100, 100));
    QPointer<QWidget> control = new QWidget;
    auto *other = new QWidget;
    layout->addWidget(control, QRect(10, 10, 20, 20), L | T);
    layout->addWidget(other, QRect(10, 40, 20, 20), L | T | R);
    parent.show();
    ASSERT_EQ(layout->count(), 2);

    delete control.data();
    EXPECT_EQ(layout->count(), 1);
    // Runs the layout again after the deletion, over the one entry left. Locked left and right,
    // that control widens by the parent's 100, from 20 to 120.
    parent.resize(200, 100);
    EXPECT_EQ(other->geometry(), QRect(10, 40, 120, 20));
}

} // namespace
