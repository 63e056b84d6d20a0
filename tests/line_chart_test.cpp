// The line chart: series are positions along the x axis and value j of every
// series belongs to line j. Covered here: where positions, segments, nodes and
// their shadows go, the node labels with their masks and their move under a
// node near the top, which zeros are left out, captions and totals drawn by
// every node, and that a range without a scale and huge values still draw.

#include "chartfixture.h"
#include "paintergraphics.h"
#include "recordinggraphics.h"

#include <QImage>

#include <gtest/gtest.h>

#include <climits>

namespace {

// A fixed scale from 0 to 40 on a plot of 200 rows that fills a 400 pixel
// wide surface, so yzero is 200 and each unit is 5 rows. No margins, legend,
// rules, labels, captions or totals unless a test asks for them.
class LineChartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        chart = makeBareChart(400, 200);
        chart->chartType = ChartType::line;
        chart->autoScale = false;
        chart->max = 40;
        chart->min = 0;
        chart->shadowSize = 1;
        chart->nodeSize = 4;
        chart->chartLineWidth = 3;
        chart->showZeroValues = true;
        chart->labelSeriesLocation = 1;
        chart->titleColor = QColor(1, 2, 3);
        chart->labelColor = QColor(4, 5, 6);
    }

    void setSeries(const QStringList &texts)
    {
        chart->clearValues();
        int i = 0;
        for (const QString &text : texts)
            chart->addSeries(QStringLiteral("P%1").arg(++i), text);
    }

    RecordingGraphics draw(int width = 400, int height = 200)
    {
        RecordingGraphics g(width, height);
        chart->lineChart(g);
        return g;
    }

    // The palette position of colour, 0 for the shadow colour or any other.
    int lineOf(const QColor &colour) const
    {
        for (int j = 1; j <= 3; ++j)
            if (colour == chart->getPaletteColor(j))
                return j;
        return 0;
    }

    std::unique_ptr<TestChart> chart;
};

struct Expected
{
    QString op;
    QList<int> args;
    QColor colour;
};

void expectCalls(const QList<RecordedCall> &calls, const std::vector<Expected> &expected)
{
    ASSERT_EQ(calls.size(), qsizetype(expected.size()));
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(calls.at(k).op, expected.at(k).op) << "call " << k;
        EXPECT_EQ(calls.at(k).args, expected.at(k).args) << "call " << k;
        EXPECT_EQ(calls.at(k).color, expected.at(k).colour) << "call " << k;
    }
}

TEST_F(LineChartTest, PositionsIgnoreTheLeftMarginButMoveWithALeftLegend)
{
    struct Case
    {
        const char *name;
        int surfaceWidth;
        int marginLeft;
        bool legendShow;
        int legendLocation;
        int off;
    };
    const std::vector<Case> cases = {
        {"no offset", 400, 0, false, 1, 0},
        {"left margin", 420, 20, false, 1, 0},
        {"legend shown at the left", 460, 0, true, 2, 60},
        {"legend at the left but hidden", 400, 0, false, 2, 0},
        {"legend shown at the right", 460, 0, true, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setSeries({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")});
        chart->marginLeft = c.marginLeft;
        chart->legendShow = c.legendShow;
        chart->legendLocation = c.legendLocation;
        chart->legendWidth = 60;
        const RecordingGraphics g = draw(c.surfaceWidth);
        EXPECT_EQ(chart->chartWidth, 400);

        // step 100: positions at 100, 200 and 300, values 10, 20, 30 at rows
        // 150, 100 and 50; every segment and node with its shadow first.
        const int o = c.off;
        const QColor s = chart->shadowColor;
        const QColor c1 = chart->getPaletteColor(1);
        const QString line = QStringLiteral("DrawLine");
        const QString fill = QStringLiteral("FillRect");
        expectCalls(g.calls(), {
                                   {line, {101 + o, 151, 201 + o, 101}, s},
                                   {line, {100 + o, 150, 200 + o, 100}, c1},
                                   {line, {201 + o, 101, 301 + o, 51}, s},
                                   {line, {200 + o, 100, 300 + o, 50}, c1},
                                   {fill, {99 + o, 149, 4, 4}, s},
                                   {fill, {98 + o, 148, 4, 4}, c1},
                                   {fill, {199 + o, 99, 4, 4}, s},
                                   {fill, {198 + o, 98, 4, 4}, c1},
                                   {fill, {299 + o, 49, 4, 4}, s},
                                   {fill, {298 + o, 48, 4, 4}, c1},
                               });
        for (const RecordedCall &call : g.calls(line)) {
            EXPECT_EQ(call.penWidth, 3);
            EXPECT_EQ(call.penHeight, 3);
        }
    }
}

TEST_F(LineChartTest, NodeLabelWithItsWhiteShadowStandsOnTheNode)
{
    setSeries({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")});
    chart->labelValues = true;
    chart->labelShadow = true;
    const RecordingGraphics g = draw();

    const QList<RecordedCall> strings = g.calls(QStringLiteral("DrawString"));
    ASSERT_EQ(strings.size(), 6);
    EXPECT_EQ(strings.at(0).text, QStringLiteral("10"));
    EXPECT_EQ(strings.at(0).args, (QList<int>{99, 149, 400, 0}));
    EXPECT_EQ(strings.at(0).color, QColor(255, 255, 255));
    EXPECT_EQ(strings.at(1).text, QStringLiteral("10"));
    EXPECT_EQ(strings.at(1).args, (QList<int>{98, 148, 400, 0}));
    EXPECT_EQ(strings.at(1).color, chart->labelColor);
    EXPECT_EQ(strings.at(5).text, QStringLiteral("30"));
    EXPECT_EQ(strings.at(5).args, (QList<int>{298, 48, 400, 0}));

    // Each label follows its own node, after every segment.
    QString order;
    for (const RecordedCall &call : g.calls())
        order += call.op == QLatin1String("DrawLine") ? QLatin1Char('L')
                 : call.op == QLatin1String("FillRect") ? QLatin1Char('N')
                                                        : QLatin1Char('T');
    EXPECT_EQ(order, QStringLiteral("LLLLNNTTNNTTNNTT"));
}

TEST_F(LineChartTest, LabelTextAndBaselineByValueAndNodeSize)
{
    struct Case
    {
        double value;
        int nodeSize;
        const char *text;
        QList<int> node; // the node's square
        int baseline;
    };
    // One series: one position at x 200. Text height 15 at size 12.
    const std::vector<Case> cases = {
        {10, 4, "10", {198, 148, 4, 4}, 148},
        {12, 4, "12", {198, 138, 4, 4}, 138},
        {12.5, 4, "12.5", {198, 135, 4, 4}, 135},      // row 137.5, top 135.5
        {12.34, 4, "12.3", {198, 136, 4, 4}, 136},     // one decimal only
        {1234, 4, "1234", {198, -5972, 4, 4}, -5953},  // no digit grouping; under the node
        {-2.5, 4, "-2.5", {198, 210, 4, 4}, 210},      // below the zero row
        {10, 5, "10", {197, 147, 5, 5}, 147},          // an odd node is centred in doubles
        {40, 4, "40", {198, -2, 4, 4}, 17},            // at the top edge: under the node
        {35, 20, "35", {190, 15, 20, 20}, 15},         // exactly one text height of room
        {35, 22, "35", {189, 14, 22, 22}, 51},         // one pixel less: under the node
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " with node " << c.nodeSize);
        setSeries({QString::number(c.value)});
        chart->nodeSize = c.nodeSize;
        chart->labelValues = true;
        const RecordingGraphics g = draw();

        const QList<RecordedCall> fills = g.calls(QStringLiteral("FillRect"));
        ASSERT_EQ(fills.size(), 2);
        EXPECT_EQ(fills.at(0).args, (QList<int>{c.node.at(0) + 1, c.node.at(1) + 1, c.nodeSize, c.nodeSize}));
        EXPECT_EQ(fills.at(1).args, c.node);
        const QList<RecordedCall> strings = g.calls(QStringLiteral("DrawString"));
        ASSERT_EQ(strings.size(), 1);
        EXPECT_EQ(strings.at(0).text, QString::fromLatin1(c.text));
        EXPECT_EQ(strings.at(0).args.at(0), c.node.at(0));
        EXPECT_EQ(strings.at(0).args.at(1), c.baseline);
        EXPECT_EQ(strings.at(0).color, chart->labelColor);
    }
}

TEST_F(LineChartTest, LabelSwitches)
{
    struct Case
    {
        bool labelValues;
        bool labelShadow;
        QList<QColor> colours;
    };
    const std::vector<Case> cases = {
        {true, true, {QColor(255, 255, 255), QColor(4, 5, 6)}},
        {true, false, {QColor(4, 5, 6)}},
        {false, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "labelValues " << c.labelValues << ", labelShadow " << c.labelShadow);
        setSeries({QStringLiteral("10")});
        chart->labelValues = c.labelValues;
        chart->labelShadow = c.labelShadow;
        const RecordingGraphics g = draw();

        QList<QColor> colours;
        for (const RecordedCall &call : g.calls(QStringLiteral("DrawString")))
            colours.append(call.color);
        EXPECT_EQ(colours, c.colours);
        EXPECT_EQ(g.calls(QStringLiteral("FillRect")).size(), 2);
    }
}

TEST_F(LineChartTest, SegmentsAndNodesWithZerosLeftOutOrShown)
{
    struct Segment
    {
        int x1;
        int x2;
        int line;
        bool operator==(const Segment &) const = default;
    };
    struct Node
    {
        int left;
        int line;
        bool operator==(const Node &) const = default;
    };
    struct Case
    {
        const char *name;
        QStringList series;
        bool showZeroValues;
        std::vector<Segment> segments;
        std::vector<Node> nodes;
    };
    // Three positions lie at 100, 200, 300; five at multiples of 66.67.
    const std::vector<Case> cases = {
        {"every segment touches the zero", {"5", "0", "7"}, false, {}, {{98, 1}, {298, 1}}},
        {"zero shown", {"5", "0", "7"}, true, {{100, 200, 1}, {200, 300, 1}}, {{98, 1}, {198, 1}, {298, 1}}},
        {"zero in the middle of five",
         {"5", "6", "0", "7", "8"},
         false,
         {{66, 133, 1}, {266, 333, 1}},
         {{64, 1}, {131, 1}, {264, 1}, {331, 1}}},
        {"five shown",
         {"5", "6", "0", "7", "8"},
         true,
         {{66, 133, 1}, {133, 200, 1}, {200, 266, 1}, {266, 333, 1}},
         {{64, 1}, {131, 1}, {198, 1}, {264, 1}, {331, 1}}},
        {"an empty field reads as zero",
         {"5,1", ",2", "7,3"},
         false,
         {{100, 200, 2}, {200, 300, 2}},
         {{98, 1}, {98, 2}, {198, 2}, {298, 1}, {298, 2}}},
        {"a missing field reads as zero",
         {"5,1", "6", "7,3"},
         false,
         {{100, 200, 1}, {200, 300, 1}},
         {{98, 1}, {98, 2}, {198, 1}, {298, 1}, {298, 2}}},
        {"a missing field shown as zero",
         {"5,1", "6", "7,3"},
         true,
         {{100, 200, 1}, {200, 300, 1}, {100, 200, 2}, {200, 300, 2}},
         {{98, 1}, {98, 2}, {198, 1}, {198, 2}, {298, 1}, {298, 2}}},
        {"fields beyond the first series' count are not drawn",
         {"5", "6,9", "7"},
         true,
         {{100, 200, 1}, {200, 300, 1}},
         {{98, 1}, {198, 1}, {298, 1}}},
        {"one series: nodes only, in the middle", {"10,20"}, true, {}, {{198, 1}, {198, 2}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setSeries(c.series);
        chart->showZeroValues = c.showZeroValues;
        const RecordingGraphics g = draw();

        std::vector<Segment> segments;
        std::vector<Node> nodes;
        qsizetype shadows = 0;
        qsizetype lastLine = -1;
        qsizetype firstNode = -1;
        const QList<RecordedCall> &calls = g.calls();
        for (qsizetype k = 0; k < calls.size(); ++k) {
            const RecordedCall &call = calls.at(k);
            const int line = lineOf(call.color);
            if (call.op == QLatin1String("DrawLine")) {
                lastLine = k;
                if (line == 0)
                    ++shadows;
                else
                    segments.push_back({call.args.at(0), call.args.at(2), line});
            } else if (call.op == QLatin1String("FillRect")) {
                if (firstNode < 0)
                    firstNode = k;
                if (line != 0)
                    nodes.push_back({call.args.at(0), line});
            }
        }
        EXPECT_EQ(segments, c.segments);
        EXPECT_EQ(shadows, qsizetype(c.segments.size()));
        EXPECT_EQ(nodes, c.nodes);
        if (lastLine >= 0) {
            EXPECT_LT(lastLine, firstNode) << "a node is drawn before the last segment";
        }
    }
}

TEST_F(LineChartTest, SegmentAndNodeShadowsAreOffsetByShadowSize)
{
    struct Case
    {
        int shadowSize;
        QList<int> shadowLine;
        QList<int> shadowNode;
    };
    // Positions at 133.33 and 266.67; values 10 and 20 at rows 150 and 100.
    // A shadow of size 0 is still drawn, under the line itself.
    const std::vector<Case> cases = {
        {0, {133, 150, 266, 100}, {131, 148, 4, 4}},
        {3, {136, 153, 269, 103}, {134, 151, 4, 4}},
        {-2, {131, 148, 264, 98}, {129, 146, 4, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "shadowSize " << c.shadowSize);
        setSeries({QStringLiteral("10"), QStringLiteral("20")});
        chart->shadowSize = c.shadowSize;
        const RecordingGraphics g = draw();

        const QList<RecordedCall> lines = g.calls(QStringLiteral("DrawLine"));
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines.at(0).args, c.shadowLine);
        EXPECT_EQ(lines.at(0).color, chart->shadowColor);
        EXPECT_EQ(lines.at(1).args, (QList<int>{133, 150, 266, 100}));
        const QList<RecordedCall> fills = g.calls(QStringLiteral("FillRect"));
        ASSERT_EQ(fills.size(), 4);
        EXPECT_EQ(fills.at(0).args, c.shadowNode);
        EXPECT_EQ(fills.at(0).color, chart->shadowColor);
    }
}

TEST_F(LineChartTest, EveryNodeDrawsItsPositionsCaptionAndTotal)
{
    setSeries({QStringLiteral("10,20"), QStringLiteral("-5,-10")});
    chart->captions[1] = QStringLiteral("North");
    chart->captions[2] = QStringLiteral("South");
    chart->labelSeries = true;
    chart->seriesValues = true;
    chart->seriesValueLocation = 2;
    const RecordingGraphics g = draw();

    // Node left edges 131 and 264; captions centred on them at baseline 15
    // (marginTop + text height), totals centred one pixel further right on
    // the highest non-negative value (20 at row 100; the zero row when all
    // values are negative).
    struct Text
    {
        QString text;
        int x;
        int y;
    };
    const std::vector<Text> expected = {
        {"North", 116, 15}, {"30", 126, 100}, {"North", 116, 15}, {"30", 126, 100},
        {"South", 249, 15}, {"-15", 256, 200}, {"South", 249, 15}, {"-15", 256, 200},
    };
    const QList<RecordedCall> strings = g.calls(QStringLiteral("DrawString"));
    ASSERT_EQ(strings.size(), qsizetype(expected.size()));
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(strings.at(k).text, expected.at(k).text) << "text " << k;
        EXPECT_EQ(strings.at(k).args.at(0), expected.at(k).x) << "text " << k;
        EXPECT_EQ(strings.at(k).args.at(1), expected.at(k).y) << "text " << k;
        EXPECT_EQ(strings.at(k).color, chart->titleColor) << "text " << k;
    }

    // A position whose nodes are all left out shows neither.
    setSeries({QStringLiteral("0,0"), QStringLiteral("5,0")});
    chart->showZeroValues = false;
    EXPECT_EQ(draw().strings(), (QStringList{"P2", "5"}));
}

TEST_F(LineChartTest, TotalBaselineFollowsSeriesValueLocation)
{
    struct Case
    {
        const char *series;
        int location;
        const char *text;
        int baseline;
    };
    const std::vector<Case> cases = {
        {"10,-20,5", 1, "-5", 17},      // text height + 2
        {"10,-20,5", 2, "-5", 150},     // on the highest value, 10
        {"10,-20,5", 3, "-5", 315},     // under the lowest, -20 at 300, + text height
        {"10,-20,5", 4, "-5", 200},     // the plot height
        {"10,-20,5", 0, "-5", 0},       // unknown codes: the top edge
        {"10,-20,5", 9, "-5", 0},
        {"10.5,-20", 2, "-9.5", 147},   // row 147.5, cut towards zero
        {"-5,-10", 2, "-15", 200},      // nothing above zero: the zero row
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.series << " at " << c.location);
        setSeries({QString::fromLatin1(c.series)});
        chart->seriesValues = true;
        chart->seriesValueLocation = c.location;
        const RecordingGraphics g = draw();

        const QList<RecordedCall> strings = g.calls(QStringLiteral("DrawString"));
        ASSERT_FALSE(strings.isEmpty());
        for (const RecordedCall &text : strings) {
            EXPECT_EQ(text.text, QString::fromLatin1(c.text));
            EXPECT_EQ(text.args.at(1), c.baseline);
        }
    }
}

// Every node of a position draws the same total, yet a total is never one
// left over from data that has changed since.
TEST_F(LineChartTest, TotalsFollowChangedData)
{
    setSeries({QStringLiteral("10,20")});
    chart->seriesValues = true;
    EXPECT_EQ(draw().strings(), (QStringList{"30", "30"}));

    chart->series[1] = QStringLiteral("1,2");
    EXPECT_EQ(draw().strings(), (QStringList{"3", "3"}));

    chart->series[1][0] = QLatin1Char('7');
    EXPECT_EQ(draw().strings(), (QStringList{"9", "9"}));
}

// max equal to min has no scale: every value lies on the zero row, which
// keeps the value the last real scale gave it, and so do the totals.
TEST_F(LineChartTest, EqualMaxAndMinPutsEverythingOnTheZeroRow)
{
    const std::vector<std::pair<int, int>> totals = {{2, 123}, {3, 138}};
    for (const auto &[location, baseline] : totals) {
        SCOPED_TRACE(location);
        setSeries({QStringLiteral("10"), QStringLiteral("-5")});
        chart->max = chart->min = 5;
        chart->yzero = 123;
        chart->seriesValues = true;
        chart->seriesValueLocation = location;
        const RecordingGraphics g = draw();

        EXPECT_EQ(chart->yzero, 123);
        const QList<RecordedCall> lines = g.calls(QStringLiteral("DrawLine"));
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines.at(1).args.at(1), 123);
        EXPECT_EQ(lines.at(1).args.at(3), 123);
        for (const RecordedCall &fill : g.calls(QStringLiteral("FillRect")))
            EXPECT_EQ(fill.args.at(1), fill.color == chart->shadowColor ? 122 : 121);
        for (const RecordedCall &text : g.calls(QStringLiteral("DrawString")))
            EXPECT_EQ(text.args.at(1), baseline);
    }
}

TEST_F(LineChartTest, HugeValuesAndSizesStillDrawFiniteTotals)
{
    // 400 digits read as the largest double, so two of them overflow a sum.
    const QString huge(400, QLatin1Char('9'));
    setSeries({huge + QLatin1Char(',') + huge, QStringLiteral("-") + huge + QStringLiteral(",1")});
    chart->nodeSize = INT_MAX;
    chart->shadowSize = INT_MAX;
    chart->labelValues = true;
    chart->labelSeries = true;
    chart->seriesValues = true;
    chart->seriesValueLocation = 3;
    const RecordingGraphics g = draw();

    EXPECT_EQ(g.calls(QStringLiteral("FillRect")).size(), 8);
    for (const QString &text : g.strings())
        EXPECT_FALSE(text.contains(QLatin1String("inf"), Qt::CaseInsensitive)
                     || text.contains(QLatin1String("nan"), Qt::CaseInsensitive))
            << text.toStdString();
}

TEST_F(LineChartTest, SegmentAndShadowPixelsOnARealImage)
{
    setSeries({QStringLiteral("20"), QStringLiteral("20")});
    chart->shadowSize = 5;
    QImage image(400, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        PainterGraphics g(&image);
        chart->lineChart(g);
    }
    // A level line on row 100 from x 133 to 266, three pixels thick, with its
    // shadow five rows lower.
    EXPECT_EQ(image.pixelColor(200, 100), chart->getPaletteColor(1));
    EXPECT_EQ(image.pixelColor(200, 105), chart->shadowColor);
    EXPECT_EQ(image.pixelColor(200, 90), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(100, 100), QColor(Qt::white));
}

} // namespace
