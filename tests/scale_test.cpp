// The plot area, the automatic value range, the zero row, and the rules with
// their scale labels and the zero line.

#include "chartfixture.h"
#include "conversions.h"
#include "recordinggraphics.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace {

void setSeries(Graphlet &chart, const QStringList &texts)
{
    chart.clearValues();
    for (const QString &text : texts)
        chart.addSeries(QStringLiteral("S"), text);
}

// A chart with the default margins (left 2, right 2, top 25, bottom 2) and no
// legend, scaling itself: on a 728 x 315 surface the plot is 724 x 288.
std::unique_ptr<TestChart> scalingChart()
{
    auto chart = makeOpenChart(728, 315);
    chart->legendShow = false;
    chart->autoScale = true;
    return chart;
}

// A chart set up for drawRules alone: the plot 708 x 250 below a top margin
// of 25, on a surface whose bottom margin ends where the plot does.
std::unique_ptr<TestChart> rulesChart(double max, double min, int rules, int yzero)
{
    auto chart = makeOpenChart(728, 277);
    chart->legendShow = false;
    chart->max = max;
    chart->min = min;
    chart->rules = rules;
    chart->chartWidth = 708;
    chart->chartHeight = 250;
    chart->yzero = yzero;
    chart->titleColor = QColor(0, 0, 120);
    chart->chartLineWidth = 2;
    return chart;
}

struct Rule
{
    QString label;
    int y;
};

} // namespace

TEST(ChartScale, AutomaticRangeAndZeroRow)
{
    struct Case
    {
        int chartType;
        QStringList series;
        double max, min;
        int yzero;
        int valueCount;
    };
    const std::vector<Case> cases = {
        {ChartType::bar, {QStringLiteral("10,20,35")}, 40, 0, 313, 3},
        {ChartType::bar, {QStringLiteral("-100,100")}, 120, -120, 169, 2},
        {ChartType::bar, {QStringLiteral("1,2,3")}, 4, 0, 313, 3},
        {ChartType::bar, {QStringLiteral("0,4")}, 5, 0, 313, 2},
        // hi is 5.5: tens from here on.
        {ChartType::bar, {QStringLiteral("0,5")}, 10, 0, 313, 2},
        {ChartType::bar, {QStringLiteral("-3,2")}, 3, -4, 148, 2},
        // Tens because hi (5.2) is above 5, whatever the size of lo; 82.6 is cut.
        {ChartType::bar, {QStringLiteral("-30,2")}, 10, -40, 82, 2},
        {ChartType::line, {QStringLiteral("1,2,3"), QStringLiteral("30")}, 40, 0, 313, 1},
        {ChartType::stackedBar, {QStringLiteral("10,-5,20")}, 40, -10, 255, 3},
        // Sums per series, the largest of each sign across series.
        {ChartType::stackedBar, {QStringLiteral("10,10"), QStringLiteral("-20,5")}, 30, -30, 169, 2},
        // Each running sum is cut at every step: 2, then 4 (not 5).
        {ChartType::stackedBar, {QStringLiteral("2.5,2.5")}, 5, 0, 313, 2},
        {ChartType::bar, {QStringLiteral("2.5,2.5")}, 3, 0, 313, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.chartType << ": " << c.series.join(QLatin1Char('|')).toStdString());
        auto chart = scalingChart();
        setSeries(*chart, c.series);
        chart->chartType = c.chartType;
        LogCapture log;
        RecordingGraphics g(728, 315);
        chart->calcChartScale(g);

        EXPECT_EQ(chart->max, c.max);
        EXPECT_EQ(chart->min, c.min);
        EXPECT_EQ(chart->yzero, c.yzero);
        EXPECT_EQ(chart->valueCount, c.valueCount);
        EXPECT_EQ(log.lines(), QStringList{QStringLiteral("GR :: yZero: %1").arg(c.yzero)});
    }
}

TEST(ChartScale, AllZeroDataLeavesNoRangeAndTheZeroRowAsItWas)
{
    auto chart = scalingChart();
    setSeries(*chart, {QStringLiteral("0,0"), QStringLiteral("0")});
    chart->yzero = 77;
    chart->rules = 2;
    LogCapture log;
    RecordingGraphics g(728, 315);
    chart->calcChartScale(g);
    chart->drawRules(g);

    EXPECT_EQ(chart->max, 0);
    EXPECT_EQ(chart->min, 0);
    EXPECT_EQ(chart->yzero, 77);
    EXPECT_TRUE(log.lines().isEmpty());
    EXPECT_TRUE(g.calls().isEmpty());
}

TEST(ChartScale, WithoutAutoScaleTheCallersRangeAndCountStay)
{
    auto chart = scalingChart();
    setSeries(*chart, {QStringLiteral("1,2,3,4,500")});
    chart->autoScale = false;
    chart->max = 50;
    chart->min = -50;
    chart->valueCount = 42;
    RecordingGraphics g(728, 315);
    chart->calcChartScale(g);

    EXPECT_EQ(chart->max, 50);
    EXPECT_EQ(chart->min, -50);
    EXPECT_EQ(chart->valueCount, 42);
    EXPECT_EQ(chart->yzero, 169);
}

TEST(ChartScale, HugeDataKeepsTheRangeFinite)
{
    const QString nines(400, QLatin1Char('9'));
    for (const int chartType : {int(ChartType::bar), int(ChartType::stackedBar)}) {
        SCOPED_TRACE(chartType);
        auto chart = scalingChart();
        setSeries(*chart, {nines + QLatin1Char(',') + QLatin1Char('-') + nines});
        chart->chartType = chartType;
        RecordingGraphics g(728, 315);
        chart->calcChartScale(g);

        EXPECT_TRUE(std::isfinite(chart->max));
        EXPECT_TRUE(std::isfinite(chart->min));
        EXPECT_GT(chart->max, 0);
        EXPECT_LT(chart->min, 0);
    }
}

TEST(ChartScale, PlotAreaLessTheLegendRoom)
{
    struct Case
    {
        int surfaceWidth, surfaceHeight;
        bool legendShow;
        int legendLocation, legendWidth, legendHeight;
        int chartWidth, chartHeight;
    };
    const std::vector<Case> cases = {
        {728, 315, false, 1, 500, 500, 724, 288},
        {728, 315, true, 1, 100, 500, 624, 288},
        {728, 315, true, 2, 100, 500, 624, 288},
        {728, 315, true, 7, 100, 500, 624, 288},
        {728, 315, true, 3, 500, 50, 724, 238},
        {728, 315, true, 4, 500, 1000, 724, 10},
        {728, 315, true, 1, INT_MAX, 0, 10, 288},
        {728, 315, true, 1, INT_MIN, 0, INT_MAX, 288},
        // The floor holds only for the dimension the legend reduced.
        {3, 20, true, 1, 0, 0, 10, -7},
        {3, 20, false, 1, 0, 0, -1, -7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.surfaceWidth << "x" << c.surfaceHeight << " legend " << c.legendShow
                                        << " at " << c.legendLocation);
        auto chart = scalingChart();
        chart->autoScale = false;
        chart->legendShow = c.legendShow;
        chart->legendLocation = c.legendLocation;
        chart->legendWidth = c.legendWidth;
        chart->legendHeight = c.legendHeight;
        RecordingGraphics g(c.surfaceWidth, c.surfaceHeight);
        chart->calcChartScale(g);

        EXPECT_EQ(chart->chartWidth, c.chartWidth);
        EXPECT_EQ(chart->chartHeight, c.chartHeight);
    }
}

TEST(Rules, LinesAndLabelsOfBothWalksAndTheZeroLine)
{
    struct Case
    {
        double max, min;
        int yzero;
        QString logLine;
        std::vector<Rule> rules;
        bool zeroLine;
    };
    const std::vector<Case> cases = {
        // The top rule lies on marginTop; the downward walk ends at once.
        {40, 0, 275, QStringLiteral("GR :: nGridStep=8; nRuleLeft=2; ruleWidth=707"),
         {{QStringLiteral("8"), 225},
          {QStringLiteral("16"), 175},
          {QStringLiteral("24"), 125},
          {QStringLiteral("32"), 75},
          {QStringLiteral("40"), 25}},
         false},
        // Step 24 becomes 20; the outermost rules lie on the plot's edges.
        {120, -120, 150, QStringLiteral("GR :: nGridStep=20; nRuleLeft=2; ruleWidth=707"),
         {{QStringLiteral("20"), 129},
          {QStringLiteral("40"), 108},
          {QStringLiteral("60"), 87},
          {QStringLiteral("80"), 66},
          {QStringLiteral("100"), 45},
          {QStringLiteral("120"), 25},
          {QStringLiteral("-20"), 170},
          {QStringLiteral("-40"), 191},
          {QStringLiteral("-60"), 212},
          {QStringLiteral("-80"), 233},
          {QStringLiteral("-100"), 254},
          {QStringLiteral("-120"), 275}},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.max << " to " << c.min);
        auto chart = rulesChart(c.max, c.min, 2, c.yzero);
        LogCapture log;
        RecordingGraphics g(728, 277);
        g.TextSize(12);
        chart->drawRules(g);

        EXPECT_EQ(log.lines(), QStringList{c.logLine});
        const QList<RecordedCall> lines = g.calls(QStringLiteral("DrawLine"));
        const QList<RecordedCall> labels = g.calls(QStringLiteral("DrawString"));
        const qsizetype count = qsizetype(c.rules.size()) + (c.zeroLine ? 1 : 0);
        ASSERT_EQ(lines.size(), count);
        ASSERT_EQ(labels.size(), count);
        for (qsizetype i = 0; i < qsizetype(c.rules.size()); ++i) {
            const Rule &rule = c.rules.at(std::size_t(i));
            SCOPED_TRACE(rule.label.toStdString());
            EXPECT_EQ(lines.at(i).args, (QList<int>{2, rule.y, 708, rule.y}));
            EXPECT_EQ(lines.at(i).color, QColor(0, 0, 120));
            EXPECT_EQ(lines.at(i).penWidth, 2);
            EXPECT_EQ(labels.at(i).text, rule.label);
            EXPECT_EQ(labels.at(i).args, (QList<int>{3, rule.y - 1, 708, 0}));
        }
        if (c.zeroLine) {
            EXPECT_EQ(lines.last().args, (QList<int>{2, c.yzero, 707, c.yzero}));
            EXPECT_EQ(lines.last().color, QColor(0, 0, 0));
            EXPECT_EQ(labels.last().text, QStringLiteral("0"));
            EXPECT_EQ(labels.last().args, (QList<int>{3, c.yzero - 1, 708, 0}));
        }
    }
}

TEST(Rules, StepIsCutToOneSignificantDigitAboveTenAndTheMaskFollowsTheRange)
{
    struct Case
    {
        double max, min;
        int yzero;
        double step;
        QString firstLabel;
    };
    const std::vector<Case> cases = {
        {1000, 0, 275, 200, QStringLiteral("200")},
        {60, 0, 275, 10, QStringLiteral("10")},
        // Exactly ten stays.
        {50, -12, 226, 10, QStringLiteral("10")},
        // Fifteen rounds half away from zero; the first rule is below zero.
        {0, -75, 25, 20, QStringLiteral("-20")},
        // The class defaults.
        {99999, 100, 275, 20000, QStringLiteral("20000")},
        // A range of 5 or more labels whole numbers, a narrower one two decimals.
        {7, 0, 275, 1.4, QStringLiteral("1")},
        {4, 0, 275, 0.8, QStringLiteral("0.8")},
        {4.8, 0, 275, 0.96, QStringLiteral("0.96")},
        // Beyond the 32-bit range the leading digit is still found.
        {1.7e11, 0, 275, 3e10, QStringLiteral("30000000000")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.max << " to " << c.min);
        auto chart = rulesChart(c.max, c.min, 2, c.yzero);
        LogCapture log;
        RecordingGraphics g(728, 277);
        chart->drawRules(g);

        EXPECT_EQ(log.lines(),
                  QStringList{QStringLiteral("GR :: nGridStep=") + conv::plainText(c.step)
                              + QStringLiteral("; nRuleLeft=2; ruleWidth=707")});
        const QStringList labels = g.strings();
        ASSERT_FALSE(labels.isEmpty());
        EXPECT_EQ(labels.first(), c.firstLabel);
    }
}

// Rules less than a unit apart get decimal labels whatever the range, so no
// two rules carry one label; a unit or more apart they stay whole numbers.
TEST(Rules, NeighbouringRulesNeverShareALabel)
{
    struct Case
    {
        double max, min;
        int yzero;
        QStringList labels; // upward walk, downward walk, then the zero line's
    };
    const std::vector<Case> cases = {
        {3, -4, 132, {"0.8", "1.6", "2.4", "-0.8", "-1.6", "-2.4", "-3.2", "-4", "0"}},
        {4, -1, 225, {"0.8", "1.6", "2.4", "3.2", "4", "-0.8", "0"}},
        {2.5, -2.5, 150, {"0.5", "1", "1.5", "2", "2.5", "-0.5", "-1", "-1.5", "-2", "-2.5", "0"}},
        {7, 0, 275, {"1", "3", "4", "6", "7"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.max << " to " << c.min);
        auto chart = rulesChart(c.max, c.min, 2, c.yzero);
        RecordingGraphics g(728, 277);
        chart->drawRules(g);
        EXPECT_EQ(g.strings(), c.labels);
    }
}

TEST(Rules, TicksAndTheLeftEdge)
{
    struct Case
    {
        int rules;
        bool legendShow;
        int legendLocation;
        int left, right;
    };
    // A 3 % tick of 708 is 21 pixels; a left legend moves the rules past it.
    const std::vector<Case> cases = {
        {1, false, 2, 2, 22},
        {1, true, 1, 2, 22},
        {1, true, 2, 42, 62},
        {3, true, 2, 42, 748},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rules << " legend " << c.legendShow << " at " << c.legendLocation);
        auto chart = rulesChart(120, -120, c.rules, 150);
        chart->legendShow = c.legendShow;
        chart->legendLocation = c.legendLocation;
        chart->legendWidth = 40;
        RecordingGraphics g(728, 277);
        chart->drawRules(g);

        const QList<RecordedCall> lines = g.calls(QStringLiteral("DrawLine"));
        ASSERT_EQ(lines.size(), 13);
        EXPECT_EQ(lines.first().args, (QList<int>{c.left, 129, c.right, 129}));
        EXPECT_EQ(g.calls(QStringLiteral("DrawString")).first().args.first(), c.left + 1);
        // The zero line always runs to the plot's width, whatever the rule length.
        EXPECT_EQ(lines.last().args, (QList<int>{c.left, 150, 707, 150}));
    }
}

TEST(Rules, NoRulesAskedOrNoRangeDrawsAndLogsNothing)
{
    struct Case
    {
        int rules;
        double max, min;
    };
    const std::vector<Case> cases = {{0, 40, 0}, {-1, 40, 0}, {INT_MIN, 40, 0}, {2, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rules);
        auto chart = rulesChart(c.max, c.min, c.rules, 150);
        LogCapture log;
        RecordingGraphics g(728, 277);
        chart->drawRules(g);
        EXPECT_TRUE(g.calls().isEmpty());
        EXPECT_TRUE(log.lines().isEmpty());
    }
}

TEST(Rules, WalksEndWhenTheStepOrTheRangeCannotMarkAnything)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double max, min;
    };
    const std::vector<Case> cases = {
        {-5, 0},              // a step of 0 would never move
        {7, 7},               // a range of zero width has no scale
        {DBL_MAX, -DBL_MAX},  // nor one too wide for a double
        {inf, 0},
        {nan, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.max << " to " << c.min);
        // The zero row lies below the plot, so no zero line is drawn either.
        auto chart = rulesChart(c.max, c.min, 2, 1000);
        LogCapture log;
        RecordingGraphics g(728, 277);
        chart->drawRules(g);
        EXPECT_TRUE(g.calls().isEmpty());
        EXPECT_EQ(log.lines().filter(QStringLiteral("nGridStep=")).size(), 1);
    }
}
