// The bar chart: where the groups and their bars go, the shadows' geometry,
// the value-label records, the order in which everything is drawn, and that
// degenerate scales and huge values still draw.

#include "chartfixture.h"
#include "paintergraphics.h"
#include "recordinggraphics.h"

#include <QImage>
#include <QPair>

#include <gtest/gtest.h>

#include <climits>

namespace {

// A fixed scale from 0 to 100 on a plot that fills the surface: no margins,
// no legend, no rules, no labels, so the recorder sees the bars and nothing
// else unless a test asks for more.
class BarChartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        chart = makeBareChart(900, 300);
        chart->autoScale = false;
        chart->max = 100;
        chart->min = 0;
        chart->shadowSize = 0;
    }

    void setSeries(const QStringList &texts)
    {
        chart->clearValues();
        chart->valueCount = 0;
        int i = 0;
        for (const QString &text : texts)
            chart->addSeries(QStringLiteral("G%1").arg(++i), text);
    }

    std::unique_ptr<TestChart> chart;
};

struct LayoutCase
{
    const char *name;
    QStringList series;
    int plotWidth;
    int marginLeft;
    bool legendShow;
    int legendLocation;
    QList<QPair<int, int>> bars; // left edge, palette position
    int barWidth;
    QList<int> captionCentres;
};

TEST_F(BarChartTest, GroupsBarsShadowsAndCaptionsFollowTheSlotLayout)
{
    const QStringList twoByThree = {QStringLiteral("10,20,30"), QStringLiteral("40,50,60")};
    const QList<QPair<int, int>> twoByThreeBars = {{100, 1}, {200, 2}, {300, 3}, {500, 1}, {600, 2}, {700, 3}};
    const auto shifted = [&](int by) {
        QList<QPair<int, int>> bars = twoByThreeBars;
        for (auto &bar : bars)
            bar.first += by;
        return bars;
    };
    const std::vector<LayoutCase> cases = {
        {"two groups of three", twoByThree, 900, 0, false, 1, twoByThreeBars, 100, {250, 650}},
        {"left margin", twoByThree, 900, 10, false, 1, shifted(10), 100, {260, 660}},
        {"legend shown at the left", twoByThree, 900, 0, true, 2, shifted(80), 100, {330, 730}},
        {"legend at the left but hidden", twoByThree, 900, 0, false, 2, twoByThreeBars, 100, {250, 650}},
        {"legend shown at the right", twoByThree, 900, 0, true, 1, twoByThreeBars, 100, {250, 650}},
        {"one value is a centred third", {QStringLiteral("50")}, 900, 0, false, 1, {{300, 1}}, 300, {450}},
        // Slots follow valueCount (2 here); the empty group keeps its caption
        // at its start and its gap slot.
        {"empty and short groups",
         {QStringLiteral("10,20"), QString(), QStringLiteral("30")},
         1000, 0, false, 1, {{100, 1}, {200, 2}, {500, 1}}, 100, {200, 400, 550}},
        // Slots of a pixel and a half step from edge to edge, each step cut.
        {"slots of a pixel and a half", {QStringLiteral("1,2,3,4,5,6")}, 12, 0, false, 1,
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, 1, {4}},
    };

    for (const LayoutCase &c : cases) {
        SCOPED_TRACE(c.name);
        setSeries(c.series);
        chart->marginLeft = c.marginLeft;
        chart->legendShow = c.legendShow;
        chart->legendLocation = c.legendLocation;
        chart->legendWidth = 80;
        chart->labelSeries = true;
        chart->shadowSize = 2;
        RecordingGraphics g(c.plotWidth + c.marginLeft + (c.legendShow ? 80 : 0), 300);
        chart->barChart(g);

        const QList<RecordedCall> fills = g.calls(QStringLiteral("FillRect"));
        const qsizetype count = c.bars.size();
        ASSERT_EQ(fills.size(), 2 * count);
        for (qsizetype k = 0; k < count; ++k) {
            const RecordedCall &shadow = fills.at(k);
            const RecordedCall &bar = fills.at(count + k);
            EXPECT_EQ(bar.args.at(0), c.bars.at(k).first) << "bar " << k;
            EXPECT_EQ(bar.args.at(2), c.barWidth) << "bar " << k;
            EXPECT_EQ(bar.color, chart->getPaletteColor(c.bars.at(k).second)) << "bar " << k;
            EXPECT_EQ(shadow.args.at(0), c.bars.at(k).first + 2) << "shadow " << k;
            EXPECT_EQ(shadow.args.at(2), c.barWidth + 2) << "shadow " << k;
            EXPECT_EQ(shadow.color, chart->shadowColor) << "shadow " << k;
        }

        const QList<RecordedCall> strings = g.calls(QStringLiteral("DrawString"));
        ASSERT_EQ(strings.size(), c.captionCentres.size());
        for (qsizetype k = 0; k < strings.size(); ++k) {
            EXPECT_EQ(strings.at(k).text, QStringLiteral("G%1").arg(k + 1));
            // "Gn" is 12 pixels wide at size 12.
            EXPECT_EQ(strings.at(k).args.at(0) + 6, c.captionCentres.at(k)) << "caption " << k;
            EXPECT_EQ(strings.at(k).color, chart->titleColor);
        }
    }
}

// Slots narrower than a pixel: 2 groups of 4 bars on a plot of 10 pixels
// make 11 slots of 10/11 pixel. Each bar goes on the pixel where its slot
// starts and is one pixel wide; a caption is centred between the edges of
// its group's first slot and its gap slot.
TEST_F(BarChartTest, SlotsNarrowerThanAPixelArePlacedByTheirIndex)
{
    struct Case
    {
        const char *name;
        int marginLeft;
        bool leftLegend;
        int shift;
    };
    const std::vector<Case> cases = {
        {"left margin", 20, false, 20},
        {"left margin and a legend at the left", 20, true, 100},
    };
    const QList<int> slotEdges = {0, 1, 2, 3, 5, 6, 7, 8};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setSeries({QStringLiteral("10,20,30,40"), QStringLiteral("50,60,70,80")});
        chart->marginLeft = c.marginLeft;
        chart->marginRight = 100;
        chart->legendShow = c.leftLegend;
        chart->legendLocation = 2;
        chart->legendWidth = 80;
        chart->shadowSize = 2;
        chart->labelSeries = true;
        chart->labelValues = true;
        RecordingGraphics g(10 + c.marginLeft + 100 + (c.leftLegend ? 80 : 0), 300);
        chart->barChart(g);

        const QList<RecordedCall> fills = g.calls(QStringLiteral("FillRect"));
        ASSERT_EQ(fills.size(), 16);
        for (qsizetype k = 0; k < 8; ++k) {
            const int x = c.shift + slotEdges.at(k);
            EXPECT_EQ(fills.at(k).args.at(0), x + 2) << "shadow " << k;
            EXPECT_EQ(fills.at(k).args.at(2), 3) << "shadow " << k;
            EXPECT_EQ(fills.at(8 + k).args.at(0), x) << "bar " << k;
            EXPECT_EQ(fills.at(8 + k).args.at(2), 1) << "bar " << k;
            EXPECT_EQ(chart->valueLabels.at(k).PointX, x) << "label " << k;
        }

        const QList<RecordedCall> strings = g.calls(QStringLiteral("DrawString"));
        ASSERT_GE(strings.size(), 2);
        EXPECT_EQ(strings.at(0).text, QStringLiteral("G1"));
        EXPECT_EQ(strings.at(0).args.at(0) + 6, c.shift + 2);
        EXPECT_EQ(strings.at(1).text, QStringLiteral("G2"));
        EXPECT_EQ(strings.at(1).args.at(0) + 6, c.shift + 7);
    }
}

// The most the example window's count sliders reach: 26 series of 26 values
// make 703 slots on a plot of 650 pixels.
TEST_F(BarChartTest, EveryBarOfA26By26ChartShowsOnARealImage)
{
    setSeries(QStringList(26, repeated(QStringLiteral("50"), 26)));
    QImage image(650, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        PainterGraphics g(&image);
        chart->barChart(g);
    }

    // Every bar covers rows 100 to 199 of the column where its slot starts.
    const double bw = 650.0 / 703;
    for (int i = 0; i < 26; ++i) {
        for (int j = 0; j < 26; ++j) {
            const int x = int((1 + i * 27 + j) * bw);
            EXPECT_NE(image.pixelColor(x, 150), QColor(Qt::white)) << "group " << i << ", bar " << j;
        }
    }
    // The last gap slot starts on the last column.
    EXPECT_EQ(image.pixelColor(649, 150), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(325, 99), QColor(Qt::white));
}

struct BarCase
{
    const char *name;
    double value;
    int shadowSize;
    bool shadow;
    QList<int> rect;
    int labelY; // 0: no label is recorded
};

// yzero 200 on a plot of 200 rows from 0 to 100: a value of 20 is 40 rows.
TEST_F(BarChartTest, BarAndShadowRectanglesAndTheirLabels)
{
    const std::vector<BarCase> cases = {
        {"positive bar", 20, 2, false, {100, 160, 50, 40}, 175},
        {"positive shadow starts lower and ends at the bar's bottom", 20, 2, true, {102, 162, 52, 38}, 0},
        {"negative bar hangs below the zero row", -20, 2, false, {100, 201, 50, 40}, 239},
        {"negative shadow reaches lower", -20, 2, true, {102, 201, 52, 42}, 0},
        {"bar no taller than the shadow offset", 1, 2, true, {102, 200, 52, 0}, 0},
        {"bar shorter than the shadow offset", 0.5, 2, true, {102, 201, 52, 0}, 0},
        {"shadow of size 0 lies under the bar", 20, 0, true, {100, 160, 50, 40}, 0},
        {"zero value is labelled at the zero row", 0, 2, false, {100, 200, 50, 0}, 198},
    };

    for (const BarCase &c : cases) {
        SCOPED_TRACE(c.name);
        chart->chartHeight = 200;
        chart->yzero = 200;
        chart->shadowSize = c.shadowSize;
        chart->labelValues = true;
        chart->labelValueLocation = 1;
        chart->valueLabels.clear();
        const QColor colour(10, 20, 30);
        RecordingGraphics g(900, 300);
        chart->barChartBar(g, 100, c.value, 50, colour, c.shadow);

        const QList<RecordedCall> fills = g.calls(QStringLiteral("FillRect"));
        ASSERT_EQ(fills.size(), 1);
        EXPECT_EQ(fills.at(0).args, c.rect);
        EXPECT_EQ(fills.at(0).color, colour);
        if (c.labelY == 0) {
            EXPECT_TRUE(chart->valueLabels.isEmpty());
        } else {
            ASSERT_EQ(chart->valueLabels.size(), 1);
            EXPECT_EQ(chart->valueLabels.at(0).Value, c.value);
            EXPECT_EQ(chart->valueLabels.at(0).PointX, 125);
            EXPECT_EQ(chart->valueLabels.at(0).PointY, c.labelY);
        }
    }
}

TEST_F(BarChartTest, ShadowsThenBarsWithEachCaptionAfterItsGroupThenValueLabels)
{
    chart->addSeries(QStringLiteral("North"), QStringLiteral("10,20"));
    chart->addSeries(QStringLiteral("South"), QStringLiteral("-30,40"));
    chart->labelSeries = true;
    chart->labelValues = true;
    chart->shadowSize = 1;
    RecordingGraphics g(900, 300);
    chart->barChart(g);

    QString order;
    for (const RecordedCall &call : g.calls()) {
        if (call.op == QLatin1String("FillRect"))
            order += call.color == chart->shadowColor ? QLatin1Char('S') : QLatin1Char('B');
        else if (call.op == QLatin1String("DrawString"))
            order += call.text.at(0).isLetter() ? QLatin1Char('C') : QLatin1Char('L');
    }
    EXPECT_EQ(order, QStringLiteral("SSSSBBCBBCLLLL"));
    EXPECT_EQ(g.strings().mid(2), (QStringList{"10", "20", "-30", "40"}));
}

TEST_F(BarChartTest, LabelAndCaptionSwitches)
{
    struct Case
    {
        bool labelValues;
        bool labelSeries;
        qsizetype records;
        bool captions;
    };
    const std::vector<Case> cases = {{true, true, 3, true}, {false, true, 0, true}, {true, false, 3, false},
                                     {false, false, 0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "labelValues " << c.labelValues << ", labelSeries " << c.labelSeries);
        setSeries({QStringLiteral("10,0,-20")});
        chart->labelValues = c.labelValues;
        chart->labelSeries = c.labelSeries;
        RecordingGraphics g(900, 300);
        chart->barChart(g);
        EXPECT_EQ(chart->valueLabels.size(), c.records);
        EXPECT_EQ(g.strings().contains(QStringLiteral("G1")), c.captions);
    }
}

TEST_F(BarChartTest, BarPixelsOnARealImage)
{
    setSeries({QStringLiteral("50")});
    chart->shadowSize = 3;
    QImage image(300, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        PainterGraphics g(&image);
        chart->barChart(g);
    }
    // The bar covers x 100..199 and rows 100..199; its shadow shows right of
    // it from x 200 to 205.
    EXPECT_EQ(image.pixelColor(150, 150), chart->getPaletteColor(1));
    EXPECT_EQ(image.pixelColor(100, 199), chart->getPaletteColor(1));
    EXPECT_EQ(image.pixelColor(203, 150), chart->shadowColor);
    EXPECT_EQ(image.pixelColor(150, 99), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(207, 150), QColor(Qt::white));
}

// max equal to min has no scale: every bar is flat on the zero row, which
// keeps the value the last real scale gave it.
TEST_F(BarChartTest, EqualMaxAndMinDrawsFlatBarsOnTheZeroRow)
{
    setSeries({QStringLiteral("10,-20,0")});
    chart->max = chart->min = 5;
    chart->yzero = 123;
    RecordingGraphics g(900, 300);
    chart->barChart(g);

    const QList<RecordedCall> fills = g.calls(QStringLiteral("FillRect"));
    ASSERT_EQ(fills.size(), 6);
    const QList<int> tops = {123, 124, 123};
    for (qsizetype k = 0; k < 3; ++k) {
        EXPECT_EQ(fills.at(3 + k).args.at(1), tops.at(k)) << "bar " << k;
        EXPECT_EQ(fills.at(3 + k).args.at(3), 0) << "bar " << k;
    }
}

TEST_F(BarChartTest, HugeValuesAndSizesSaturate)
{
    // 400 digits read as the largest double.
    const QString huge(400, QLatin1Char('9'));
    setSeries({huge + QLatin1Char(',') + QLatin1Char('-') + huge, QStringLiteral("2147483647")});
    chart->shadowSize = INT_MAX;
    chart->marginLeft = INT_MAX;
    chart->labelValues = true;
    chart->labelSeries = true;
    RecordingGraphics g(900, 300);
    chart->barChart(g);

    const QList<RecordedCall> fills = g.calls(QStringLiteral("FillRect"));
    ASSERT_EQ(fills.size(), 6);
    EXPECT_EQ(fills.at(3).args.at(3), INT_MAX);
    EXPECT_EQ(fills.at(4).args.at(3), INT_MAX);
    EXPECT_EQ(chart->valueLabels.size(), 3);
}

} // namespace
