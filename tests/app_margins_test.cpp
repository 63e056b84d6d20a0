// The margin arrows: the rules of one click, the ceilings that the chart's
// own size sets, and a chart made small after its margins were set.

#include "appfixture.h"

#include "graphlet.h"
#include "steps.h"
#include "updownarrows.h"

#include <QLabel>

#include <climits>

namespace {

using G = Graphlet;

struct RuleCase
{
    bool up;
    int value;
    int bound;
    int expected;
};

// One click by the rules alone: a step of 1 held at the bound, no overflow
// at the ends of the int range, and an Up click that never lowers a value.
const RuleCase ruleCases[] = {
    {false, 5, 0, 4},        {false, 0, 0, 0},          {false, -5, 0, 0},         {false, INT_MIN, 0, 0},
    {false, INT_MIN, INT_MIN, INT_MIN},                 {true, 5, 10, 6},          {true, 10, 10, 10},
    {true, 9, 10, 10},       {true, 25, 20, 25},        {true, 25, -213, 25},      {true, -5, -213, -5},
    {true, INT_MAX, INT_MAX, INT_MAX},                  {true, INT_MAX - 1, INT_MAX, INT_MAX},
};

TEST(ArrowStepTest, AClickStepsByOneWithinItsBoundAndAnUpClickNeverLowers)
{
    for (const RuleCase &c : ruleCases) {
        SCOPED_TRACE(::testing::Message() << (c.up ? "up from " : "down from ") << c.value << " bound " << c.bound);
        EXPECT_EQ(c.up ? steps::up(c.value, c.bound) : steps::down(c.value, c.bound), c.expected);
    }
    EXPECT_EQ(steps::marginCeiling(300, 10), 289);
    EXPECT_EQ(steps::marginCeiling(87, 299), -213);
    EXPECT_EQ(steps::marginCeiling(5, INT_MIN), INT_MAX);
    EXPECT_EQ(steps::marginCeiling(INT_MIN, INT_MAX), INT_MIN);
}

using MarginsTest = WindowTest;

struct MarginCase
{
    const char *arrows;
    int Graphlet::*margin;
    int Graphlet::*opposite;
    bool vertical;  // bounded by the chart's height, else by its width
};

const MarginCase marginCases[] = {
    {"spnMarginTop", &G::marginTop, &G::marginBottom, true},
    {"spnMarginBottom", &G::marginBottom, &G::marginTop, true},
    {"spnMarginLeft", &G::marginLeft, &G::marginRight, false},
    {"spnMarginRight", &G::marginRight, &G::marginLeft, false},
};

TEST_F(MarginsTest, AMarginStepsUpToTheChartsOwnSizeLessTheOppositeMarginAndOnePixel)
{
    // A chart 300 pixels high and 400 wide, whatever its plot measured: the
    // chart is locked to all four sides of the content.
    resizeContent(QSize(400, 300) + contentDesign - tableRow("GR").rect.size());
    ASSERT_EQ(window->GR()->size(), QSize(400, 300));
    for (const MarginCase &c : marginCases) {
        SCOPED_TRACE(c.arrows);
        Graphlet *gr = window->GR();
        const int extent = c.vertical ? 300 : 400;
        gr->*c.opposite = 10;
        gr->*c.margin = extent - 13;
        clickUp(control<UpDownArrows>(c.arrows), 3);
        EXPECT_EQ(gr->*c.margin, extent - 11);
        EXPECT_EQ(gr->*c.opposite, 10);

        // A ceiling below the margin, the opposite margin raised after it,
        // leaves it as it is.
        gr->*c.opposite = extent - 20;
        clickUp(control<UpDownArrows>(c.arrows));
        EXPECT_EQ(gr->*c.margin, extent - 11);

        // An opposite margin at the bottom of the integer range makes no
        // ceiling overflow.
        gr->*c.opposite = INT_MIN;
        gr->*c.margin = 5;
        clickUp(control<UpDownArrows>(c.arrows));
        EXPECT_EQ(gr->*c.margin, 6);

        restoreOpeningMargins(gr);
    }
    // After a margin click the plot-size captions show the draw just made.
    clickUp(window->spnMarginTop());
    EXPECT_EQ(window->lblChartWidth()->text(),
              QStringLiteral("chartWidth: ") + QString::number(window->GR()->chartWidth));
    EXPECT_EQ(window->lblChartHeight()->text(),
              QStringLiteral("chartHeight: ") + QString::number(window->GR()->chartHeight));
    EXPECT_NE(window->GR()->chartWidth, 100);
}

TEST_F(MarginsTest, OnASmallChartAnUpClickNeverLowersAMarginNorTakesItBelowZero)
{
    // The chart 87 pixels high and 87 wide.
    const QSize small(87, 87);
    resizeContent(small + contentDesign - tableRow("GR").rect.size());
    ASSERT_EQ(window->GR()->size(), small);
    for (const MarginCase &c : marginCases) {
        SCOPED_TRACE(c.arrows);
        Graphlet *gr = window->GR();
        auto *arrows = control<UpDownArrows>(c.arrows);

        // The opposite margin raised while the chart was larger.
        gr->*c.opposite = 299;
        gr->*c.margin = 25;
        clickUp(arrows, 3);
        EXPECT_EQ(gr->*c.margin, 25);

        // Room for a few more pixels: the clicks stop at the last one.
        gr->*c.opposite = 50;
        clickUp(arrows, 15);
        EXPECT_EQ(gr->*c.margin, 36);

        gr->*c.margin = 0;
        gr->*c.opposite = 87;
        clickUp(arrows);
        EXPECT_EQ(gr->*c.margin, 0);
        clickDown(arrows);
        EXPECT_EQ(gr->*c.margin, 0);
        restoreOpeningMargins(gr);
    }

    // The way there: the bottom margin up to its ceiling on the chart
    // as opened, the window shrunk, an Up click on the top margin, the window
    // grown again: the top margin kept its value and the plot shows.
    resizeContent(QSize(768, 638));
    Graphlet *gr = window->GR();
    gr->marginBottom = 298;
    clickUp(window->spnMarginBottom());
    ASSERT_EQ(gr->marginBottom, 299);
    resizeContent(small + contentDesign - tableRow("GR").rect.size());
    clickUp(window->spnMarginTop());
    EXPECT_EQ(gr->marginTop, 25);
    EXPECT_EQ(window->lblMarginTop()->text(), QStringLiteral("marginTop: 25"));
    resizeContent(QSize(768, 638));
    clickDown(window->spnMarginBottom(), 99);
    EXPECT_EQ(gr->marginBottom, 200);
    EXPECT_EQ(gr->chartHeight, gr->height() - 25 - 200);
    EXPECT_EQ(window->lblChartHeight()->text(), QStringLiteral("chartHeight: ") + QString::number(gr->chartHeight));
}

} // namespace
