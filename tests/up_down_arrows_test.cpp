/*
 * Drives the control with simulated clicks and checks its signals, layout and focus policy. One
 * test counts the signals with a spy on each, so a click that raised the wrong one would show; the
 * other repeats its checks at two widths.
 */
#include "updownarrows.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TEST(UpDownArrowsTest, EachClickRaisesOneEventOfItsArrow)
{
    UpDownArrows arrows;
    arrows.resize(13, 23);
    arrows.show();
    QSignalSpy up(&arrows, &UpDownArrows::Up);
    QSignalSpy down(&arrows, &UpDownArrows::Down);

    QTest::mouseClick(arrows.upButton(), Qt::LeftButton);
    QTest::mouseClick(arrows.upButton(), Qt::LeftButton);
    EXPECT_EQ(up.count(), 2);
    EXPECT_EQ(down.count(), 0);

    QTest::mouseClick(arrows.downButton(), Qt::LeftButton);
    EXPECT_EQ(up.count(), 2);
    EXPECT_EQ(down.count(), 1);
}

TEST(UpDownArrowsTest, TheArrowsShareTheControlAndNeverTakeTheFocus)
{
    for (const QSize size : {QSize(13, 23), QSize(14, 23)}) {
        UpDownArrows arrows;
        arrows.resize(size);
        arrows.show();
        // The height of 23 is odd, so the upper arrow takes 12 rows and the lower one 11, starting
        // at row 12 with no gap or overlap.
        EXPECT_EQ(arrows.upButton()->geometry(), QRect(0, 0, size.width(), 12));
        EXPECT_EQ(arrows.downButton()->geometry(), QRect(0, 12, size.width(), 11));
        EXPECT_EQ(arrows.upButton()->arrowType(), Qt::UpArrow);
        EXPECT_EQ(arrows.downButton()->arrowType(), Qt::DownArrow);
        const QWidget *parts[] = {&arrows, arrows.upButton(), arrows.downButton()};
        for (const QWidget *widget : parts)
            EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
    }
}

} // namespace
