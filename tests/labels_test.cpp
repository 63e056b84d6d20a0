// Where series captions and value labels go, and how the recorded value
// labels are drawn.

#include "chartfixture.h"
#include "recordinggraphics.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

TEST(SeriesCaptions, BaselineByLocationCodeNeverBelowThePlot)
{
    struct Case
    {
        int location;
        int marginTop, chartHeight, yzero;
        // Code 1 is the top margin plus a text height, 25 + 15 = 40. Code 2 is one text height
        // above yzero, 270 - 15 = 255, and code 3 one below it, 200 + 15 = 215. Code 4 is one
        // above the plot's end, 275 - 15 = 260. Other codes give 16. With yzero at 270, code 3
        // would reach 285 and is held at 275. The rows with INT_MAX and INT_MIN must stop at the
        // limit instead of wrapping.
        int baseline;
    };
    // TextHeight is 15 at the recorder's size 12; the plot ends at 275.
    const std::vector<Case> cases = {
        {1, 25, 250, 270, 40},
        {2, 25, 250, 270, 255},
        {3, 25, 250, 200, 215},
        {3, 25, 250, 270, 275},
        {4, 25, 250, 270, 260},
        {0, 25, 250, 270, 16},
        {5, 25, 250, 270, 16},
        {-7, 25, 250, 270, 16},
        // A plot whose bottom lies above the first line pulls every caption up to it.
        {0, 0, 10, 270, 10},
        {1, INT_MAX, 250, 0, INT_MAX},
        {2, 25, 250, INT_MIN, INT_MIN},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.location << ", yzero " << c.yzero);
        auto chart = makeOpenChart();
        chart->labelSeriesLocation = c.location;
        chart->marginTop = c.marginTop;
        chart->chartHeight = c.chartHeight;
        chart->yzero = c.yzero;
        // The recorder's text size is left as it starts, since the expected baselines count on a
        // text height of 15.
        RecordingGraphics g(728, 315);
        EXPECT_EQ(chart->getSeriesLabelLocation(g), c.baseline);
    }
}

TEST(ValueLabels, BaselineByLocationCodeAndChartType)
{
    struct Case
    {
        int chartType;
        int location;
        double value;
        int top, bottom;
        // Code 1 puts the text inside the bar's end away from zero, code 2 inside the end at zero.
        // At an upper end the baseline is top + 15, at a lower end bottom - 2, so the sign of the
        // value swaps the two: 115 for 40 and 239 for -20. Other codes, and pie and line charts,
        // give 0. In the last row the middle is -0.5, and with 7.5 added it makes 7.
        int baseline;
    };
    const int th = 15;
    const std::vector<Case> cases = {
        {ChartType::bar, 1, 40, 100, 160, 115},
        {ChartType::bar, 1, -20, 201, 241, 239},
        {ChartType::bar, 2, 40, 100, 160, 158},
        {ChartType::bar, 2, -20, 201, 241, 216},
        // Middle 130 plus round(7.5), halves away from zero.
        {ChartType::bar, 3, 40, 100, 160, 138},
        {ChartType::stackedBar, 3, -20, 201, 241, 229},
        {ChartType::stackedBar, 1, 40, 100, 160, 115},
        // A zero value counts with the negative ones.
        {ChartType::bar, 1, 0, 200, 200, 198},
        {ChartType::bar, 2, 0, 200, 200, 215},
        {ChartType::bar, 4, 40, 100, 160, 0},
        {ChartType::bar, 0, 40, 100, 160, 0},
        {ChartType::pie, 1, 40, 100, 160, 0},
        {ChartType::line, 2, 40, 100, 160, 0},
        {ChartType::bar, 1, 40, INT_MAX, INT_MAX, INT_MAX},
        {ChartType::bar, 1, -40, INT_MIN, INT_MIN, INT_MIN},
        {ChartType::bar, 3, 40, INT_MIN, INT_MAX, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.chartType << ", code " << c.location << ", value "
                                        << c.value << ", " << c.top << " to " << c.bottom);
        auto chart = makeOpenChart();
        chart->chartType = c.chartType;
        chart->labelValueLocation = c.location;
        EXPECT_EQ(chart->labelLocationTop(c.value, c.top, c.bottom, th), c.baseline);
    }
}

TEST(ValueLabels, DrawsEachRecordWithItsMaskAndShadow)
{
    struct Case
    {
        double value;
        QString text;
    };
    // The mask groups thousands with commas and rounds to at most two decimals, without trailing
    // zeros: 1234.5 stays 1,234.5 and 9.876 becomes 9.88.
    const std::vector<Case> cases = {
        {1500, QStringLiteral("1,500")},
        {-3, QStringLiteral("-3")},
        {2.25, QStringLiteral("2.25")},
        {1234.5, QStringLiteral("1,234.5")},
        {9.876, QStringLiteral("9.88")},
        {-1234567, QStringLiteral("-1,234,567")},
    };
    auto chart = makeOpenChart();
    chart->labelShadow = true;
    chart->labelColor = QColor(40, 50, 60);
    // All records share one position, so only their order tells them apart below.
    for (const Case &c : cases)
        chart->addValueLabel(c.value, 100, 50);

    RecordingGraphics g(728, 315);
    chart->drawValueLabels(g);

    const QList<RecordedCall> strings = g.calls(QStringLiteral("DrawString"));
    // Each record draws two strings. The shadow comes first, so the label lies over it, and record
    // i is found at 2 * i and 2 * i + 1.
    ASSERT_EQ(strings.size(), qsizetype(2 * cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].value);
        const RecordedCall &shadow = strings.at(qsizetype(2 * i));
        const RecordedCall &label = strings.at(qsizetype(2 * i + 1));
        // Six pixels a character at size 12, centred on x.
        const int left = 100 - int(cases[i].text.size()) * 3;
        EXPECT_EQ(label.text, cases[i].text);
        EXPECT_EQ(label.color, QColor(40, 50, 60));
        // For 1,500 the five characters are 30 pixels wide, so the label starts at 100 - 15 = 85
        // and its shadow at 86, 51.
        EXPECT_EQ(label.args, (QList<int>{left, 50, 728, 0}));
        EXPECT_EQ(shadow.text, cases[i].text);
        EXPECT_EQ(shadow.color, QColor(255, 255, 255));
        EXPECT_EQ(shadow.args, (QList<int>{left + 1, 51, 728, 0}));
    }
}

TEST(ValueLabels, WithoutShadowOnlyTheLabelColourIsDrawn)
{
    auto chart = makeOpenChart();
    chart->labelShadow = false;
    chart->labelColor = QColor(40, 50, 60);
    chart->addValueLabel(12, 30, 40);
    chart->addValueLabel(-0.5, 60, 40);

    RecordingGraphics g(728, 315);
    chart->drawValueLabels(g);

    const QList<RecordedCall> strings = g.calls(QStringLiteral("DrawString"));
    // With shadows there would be four strings. The assertion also guards the indexing that
    // follows.
    ASSERT_EQ(strings.size(), 2);
    EXPECT_EQ(strings.at(0).text, QStringLiteral("12"));
    EXPECT_EQ(strings.at(1).text, QStringLiteral("-0.5"));
    for (const RecordedCall &call : strings)
        EXPECT_EQ(call.color, QColor(40, 50, 60));
}

TEST(ValueLabels, AnEmptyListDrawsNothingAndKeepsThePen)
{
    auto chart = makeOpenChart();
    chart->valueLabels.clear();
    RecordingGraphics g(728, 315);
    // A colour nothing else here uses, so that any change of the pen shows.
    g.ForeColor(QColor(7, 8, 9));
    chart->drawValueLabels(g);
    EXPECT_TRUE(g.calls().isEmpty());
    // Setting a colour leaves no entry among the recorded calls, so the empty list above can't
    // prove that the pen was kept.
    EXPECT_EQ(g.foreColor(), QColor(7, 8, 9));
}
