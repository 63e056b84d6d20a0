// The two scroll bars of the Labels tab: their keys and their thumb.

#include "appfixture.h"

#include "graphlet.h"

#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

using G = Graphlet;
using ScrollBarsTest = WindowTest;

// Checks the two scroll bars by pressing keys and clicking their tracks, then reading back the
// bar's value and the Graphlet field tied to it. The key test walks one table in which each result
// follows from the row before. The thumb test asks the style for the thumb and track rectangles at
// each value, so it compares geometry and reads no pixels.
struct KeyStep
{
    Qt::Key key;
    // The value after this key, counted from where the previous row left the bar, so rows can't be
    // reordered or dropped on their own.
    int expected;
};

// From 1: Right and Up raise the value, Left and Down lower it, as on the
// sliders; a page is one position.
const KeyStep scrollBarKeys[] = {
    {Qt::Key_Home, 1}, {Qt::Key_Right, 2},   {Qt::Key_Right, 3},    {Qt::Key_Left, 2},  {Qt::Key_Up, 3},
    {Qt::Key_Up, 4},   {Qt::Key_Right, 4},   {Qt::Key_Down, 3},     {Qt::Key_PageDown, 2}, {Qt::Key_PageUp, 3},
    {Qt::Key_End, 4},  {Qt::Key_Home, 1},    {Qt::Key_Left, 1},     {Qt::Key_Down, 1},
};

TEST_F(ScrollBarsTest, BothScrollBarsMoveUnderTheKeysAsTheSlidersDo)
{
    const std::pair<const char *, int Graphlet::*> bars[] = {
        {"scrSeriesValueLocation", &G::seriesValueLocation},
        {"ScrSeriesLabelLocation", &G::labelSeriesLocation},
    };
    for (const auto &[name, property] : bars) {
        auto *bar = control<QScrollBar>(name);
        // The table opens with Home, so each bar starts from 1 whatever value it held before.
        for (const KeyStep &step : scrollBarKeys) {
            SCOPED_TRACE(::testing::Message() << name << " key " << step.key);
            press(bar, step.key);
            EXPECT_EQ(bar->value(), step.expected);
            EXPECT_EQ(window->GR()->*property, step.expected);
        }
    }
    // The sliders, for comparison: Left lowers, PageUp raises.
    QSlider *shadow = window->sldShadow();
    press(shadow, Qt::Key_End);
    press(shadow, Qt::Key_Left);
    EXPECT_EQ(shadow->value(), 9);
    press(shadow, Qt::Key_Up);
    EXPECT_EQ(shadow->value(), 10);
}

// The parts of bar as the style draws them.
QRect scrollBarPart(const QScrollBar *bar, QStyle::SubControl part)
{
    // QScrollBar keeps its own initStyleOption protected, so the option is filled from public
    // getters. A field left out would make the style place the parts for some other bar.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

TEST_F(ScrollBarsTest, AScrollBarsThumbShowsItsValueAndATrackClickStepsTowardIt)
{
    for (const char *name : {"scrSeriesValueLocation", "ScrSeriesLabelLocation"}) {
        SCOPED_TRACE(name);
        auto *bar = control<QScrollBar>(name);
        chooseTabOf(bar);
        // Below any pixel inside the bar, so the first thumb passes the strict comparison even at
        // 0.
        int lastLeft = -1;
        for (int value = bar->minimum(); value <= bar->maximum(); ++value) {
            bar->setValue(value);
            const QRect thumb = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
            const QRect track = scrollBarPart(bar, QStyle::SC_ScrollBarGroove);
            // Four positions share the track, so the thumb may take a quarter at most: 50 pixels
            // of a 200 pixel track.
            EXPECT_LE(4 * thumb.width(), track.width()) << "at " << value;
            EXPECT_GT(thumb.left(), lastLeft) << "at " << value;
            if (value == bar->minimum()) {
                EXPECT_EQ(thumb.left(), track.left());
            }
            if (value == bar->maximum()) {
                EXPECT_EQ(thumb.right(), track.right());
            }
            lastLeft = thumb.left();
        }

        // A click in the track on either side of the thumb steps once toward it.
        bar->setValue(1);
        const QRect track = scrollBarPart(bar, QStyle::SC_ScrollBarGroove);
        // At value 1 the thumb rests at the left end, so a point two pixels inside the right end
        // hits bare track.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(track.right() - 2, track.center().y()));
        EXPECT_EQ(bar->value(), 2);
        bar->setValue(4);
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(track.left() + 2, track.center().y()));
        EXPECT_EQ(bar->value(), 3);
    }
}

} // namespace
