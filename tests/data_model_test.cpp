// The chart's data model: opening the control, loading series and legend
// names, and the two ways of starting over (clearValues and resetChart).

#include "chartfixture.h"

#include <gtest/gtest.h>

namespace {

// Takes a chart through opening, loading, clearing and resetting, and compares its fields after
// each stage. Two helpers work as a pair: spoilResetStyle moves the style away from the reset
// values, then open or resetChart runs, then expectResetStyle checks that the values are back. The
// LoadedChart fixture adds data and a palette, so that its tests can show both what clearValues
// and resetChart change and what they leave alone. Series and captions stay parallel lists whose
// entry 0 is an empty placeholder.
const QColor white(255, 255, 255);
const QColor red(255, 0, 0);

// What resetChart stores; everything else it leaves alone.
void expectResetStyle(const TestChart &chart)
{
    // A new field in resetChart needs a line here and a differing value in spoilResetStyle;
    // without the second, a check could pass on a value that was there before.
    EXPECT_EQ(chart.title, QString());
    EXPECT_TRUE(chart.autoScale);
    EXPECT_EQ(chart.bgcolor, white);
    EXPECT_EQ(chart.chartColor, QColor(128, 128, 128));
    EXPECT_EQ(chart.shadowColor, QColor(50, 50, 50));
    EXPECT_EQ(chart.titleColor, QColor(0, 0, 0));
    EXPECT_EQ(chart.shadowSize, 1);
    EXPECT_EQ(chart.rules, 1);
    EXPECT_EQ(chart.chartLineWidth, 2);
    EXPECT_EQ(chart.interval, 5.0);
    EXPECT_TRUE(chart.valueLabels.isEmpty());
}

// Gives every field that resetChart stores a value it does not store.
void spoilResetStyle(TestChart &chart)
{
    chart.title = QStringLiteral("Design title");
    chart.autoScale = false;
    chart.bgcolor = red;
    chart.chartColor = red;
    chart.shadowColor = red;
    chart.titleColor = red;
    chart.shadowSize = 9;
    chart.rules = 3;
    chart.chartLineWidth = 7;
    chart.interval = 2.5;
    // A label is recorded so that the list is not empty beforehand; otherwise the check that a
    // reset empties it would prove nothing.
    chart.addValueLabel(4.0, 1, 2);
}

TEST(DataModel, OpenLogsTheStartLineAndResetsTheStyle)
{
    // The capture is created before the chart, so the exact comparison of the lines also shows
    // that nothing is logged before open.
    const LogCapture log;
    TestChart chart;
    chart.setObjectName(QStringLiteral("GR"));
    // Initial values as a window applies them before the control opens.
    spoilResetStyle(chart);
    chart.legendShow = false;
    chart.labelTextSize = 20;

    chart.open();
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("GR :: ===== Graphlet Start =====")});
    expectResetStyle(chart);
    EXPECT_FALSE(chart.legendShow) << "not a reset field";
    EXPECT_EQ(chart.labelTextSize, 20) << "not a reset field";
    // An opened chart already holds the empty entry 0 in both lists, so the first series added
    // lands at index 1.
    EXPECT_EQ(chart.series, QStringList{QString()});
    EXPECT_EQ(chart.captions, QStringList{QString()});
    EXPECT_EQ(chart.PaletteList.size(), 6);
    EXPECT_FALSE(chart.Palette) << "the first draw loads the palette";

    // The control opens once: a second call neither logs nor resets.
    chart.title = QStringLiteral("Sales");
    // The title is set after the first open because a second reset would empty it, which makes an
    // unwanted reset visible.
    chart.open();
    EXPECT_EQ(log.count(QStringLiteral("GR :: ===== Graphlet Start =====")), 1);
    EXPECT_EQ(chart.title, QStringLiteral("Sales"));
}

TEST(DataModel, AddSeriesAppendsAndKeepsTheLargestFieldCount)
{
    enum Action { add, clear };
    struct Step
    {
        Action action;
        QString caption;
        QString values;
        int valueCount;
        QStringList series;
        QStringList captions;
    };
    const QString e;
    // The steps run in order on one chart, so each row gives the whole state after it, not just
    // its own effect. The value count is a running maximum: "4,5" leaves it at 3, clearing does
    // not lower it, and ",,,," raises it to 5 because four commas make five fields. Texts are
    // stored as given, so "abc, 5" and the trailing \r characters of a caption survive.
    const Step steps[] = {
        {add, QStringLiteral("a"), QStringLiteral("1,2,3"), 3, {e, QStringLiteral("1,2,3")}, {e, QStringLiteral("a")}},
        {add, QStringLiteral("b"), QStringLiteral("4,5"), 3,
         {e, QStringLiteral("1,2,3"), QStringLiteral("4,5")}, {e, QStringLiteral("a"), QStringLiteral("b")}},
        {add, QStringLiteral("c"), e, 3,
         {e, QStringLiteral("1,2,3"), QStringLiteral("4,5"), e},
         {e, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {clear, e, e, 3, {e}, {e}},
        {add, QStringLiteral("d"), QStringLiteral("1,2"), 3, {e, QStringLiteral("1,2")}, {e, QStringLiteral("d")}},
        {add, e, QStringLiteral(",,,,"), 5, {e, QStringLiteral("1,2"), QStringLiteral(",,,,")},
         {e, QStringLiteral("d"), e}},
        {add, QStringLiteral("abc\r\r"), QStringLiteral("abc, 5"), 5,
         {e, QStringLiteral("1,2"), QStringLiteral(",,,,"), QStringLiteral("abc, 5")},
         {e, QStringLiteral("d"), e, QStringLiteral("abc\r\r")}},
    };
    const auto chart = makeOpenChart();
    for (const Step &s : steps) {
        SCOPED_TRACE((s.caption + u'|' + s.values).toStdString());
        // A clear step ignores its caption and values, which are empty in the table.
        if (s.action == clear)
            chart->clearValues();
        else
            chart->addSeries(s.caption, s.values);
        EXPECT_EQ(chart->valueCount, s.valueCount);
        EXPECT_EQ(chart->series, s.series);
        EXPECT_EQ(chart->captions, s.captions);
    }
}

TEST(DataModel, AddLegendReplacesThePreviousNames)
{
    const auto chart = makeOpenChart();
    chart->addLegend(QStringLiteral("x,y"));
    chart->addLegend(QStringLiteral("z"));
    EXPECT_EQ(chart->cLegendValues, QStringLiteral("z"));
}

TEST(DataModel, ValueLabelsKeepTheirOrder)
{
    const auto chart = makeOpenChart();
    chart->addValueLabel(1.5, 10, 20);
    // A position left of the surface is stored as it is, with no clamping to 0.
    chart->addValueLabel(-3.0, -5, 60);
    // The assertion ends the test on a wrong size, before the entries are indexed.
    ASSERT_EQ(chart->valueLabels.size(), 2);
    EXPECT_EQ(chart->valueLabels[0].Value, 1.5);
    EXPECT_EQ(chart->valueLabels[0].PointX, 10);
    EXPECT_EQ(chart->valueLabels[0].PointY, 20);
    EXPECT_EQ(chart->valueLabels[1].Value, -3.0);
    EXPECT_EQ(chart->valueLabels[1].PointX, -5);
    EXPECT_EQ(chart->valueLabels[1].PointY, 60);
}

// A chart with data, legend names, value labels, sizes and a loaded palette,
// styled away from every reset value.
class LoadedChart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        chart->addSeries(QStringLiteral("North"), QStringLiteral("1,2,3"));
        chart->addSeries(QStringLiteral("South"), QStringLiteral("4,5"));
        chart->addLegend(QStringLiteral("Q1,Q2,Q3"));
        chart->legendWidth = 80;
        chart->legendHeight = 60;
        chart->legendTextHeight = 17;
        chart->nPalette = 4;
        chart->LoadPalette();
        chart->legendShow = false;
        // The style is spoiled last, once data and palette are in place, so the tests start from
        // values that differ from the reset ones. This also leaves one value label in the list.
        spoilResetStyle(*chart);
    }

    void expectDataKept() const
    {
        EXPECT_EQ(chart->series, (QStringList{QString(), QStringLiteral("1,2,3"), QStringLiteral("4,5")}));
        EXPECT_EQ(chart->captions, (QStringList{QString(), QStringLiteral("North"), QStringLiteral("South")}));
        EXPECT_EQ(chart->cLegendValues, QStringLiteral("Q1,Q2,Q3"));
    }

    // The initializer runs before SetUp, and GoogleTest builds a new fixture object for each test,
    // so one test's changes do not reach the next.
    std::unique_ptr<TestChart> chart = makeOpenChart();
};

TEST_F(LoadedChart, ClearValuesEmptiesTheDataAndKeepsTheStyle)
{
    // The palette is remembered before the call, so that the later comparison can show that
    // clearing did not replace it.
    const auto palette = chart->Palette;
    chart->clearValues();

    EXPECT_EQ(chart->series, QStringList{QString()});
    EXPECT_EQ(chart->captions, QStringList{QString()});
    EXPECT_EQ(chart->cLegendValues, QString());
    EXPECT_EQ(chart->legendWidth, 0);
    EXPECT_EQ(chart->legendHeight, 0);
    EXPECT_TRUE(chart->valueLabels.isEmpty());

    // The count stays at 3 although no series is left. A shorter series loaded next would not
    // lower it either, so the old width lasts until a longer series raises it.
    EXPECT_EQ(chart->valueCount, 3);
    EXPECT_EQ(chart->legendTextHeight, 17);
    EXPECT_EQ(chart->title, QStringLiteral("Design title"));
    EXPECT_EQ(chart->bgcolor, red);
    EXPECT_EQ(chart->shadowColor, red);
    EXPECT_EQ(chart->rules, 3);
    EXPECT_EQ(chart->Palette, palette);
    EXPECT_EQ(chart->nPalette, 4);
}

TEST_F(LoadedChart, ResetChartRestoresTheStyleAndKeepsTheData)
{
    chart->resetChart();

    // This also covers the value labels, which both clearValues and resetChart empty; the series,
    // captions and legend names are where the two differ.
    expectResetStyle(*chart);
    expectDataKept();
    EXPECT_EQ(chart->valueCount, 3);
    EXPECT_EQ(chart->legendWidth, 80);
    EXPECT_EQ(chart->legendHeight, 60);
    EXPECT_FALSE(chart->legendShow);
    // A definite colour is read instead of just testing that a palette exists, so replacing the
    // palette with one that starts differently would be noticed.
    EXPECT_EQ(chart->getPaletteColor(1), QColor(160, 82, 45)) << "the palette stays loaded";
}

} // namespace
