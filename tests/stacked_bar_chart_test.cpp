// The stacked-bar chart: how segments stack from the zero row, their shadow
// strips, the per-series and per-segment log lines, captions, series totals,
// value-label records, the drawing order, and that degenerate scales and huge
// sums still draw.

#include "chartfixture.h"
#include "paintergraphics.h"
#include "recordinggraphics.h"

#include <QImage>

#include <gtest/gtest.h>

#include <climits>

namespace {

// A fixed scale from -10 to 40 on a plot of 250 rows that fills the surface,
// so yzero is 200 and each unit is 5 rows. No margins, legend, rules or
// labels unless a test asks for them.
class StackedBarChartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        chart = makeBareChart(500, 250);
        chart->chartType = ChartType::stackedBar;
        chart->autoScale = false;
        chart->max = 40;
        chart->min = -10;
        chart->shadowSize = 1;
        chart->labelValueLocation = 1;
        chart->titleColor = QColor(1, 2, 3);
    }

    // The width sets the bar layout: n series split the plot into 2n + 1 equal units, and bar k
    // starts after 2k - 1 of them. So 500 pixels for two series and 300 for one both give units of
    // 100, with bars at 100 and 300.
    RecordingGraphics draw(int width = 500, int height = 250)
    {
        RecordingGraphics g(width, height);
        chart->stackedBarChart(g);
        return g;
    }

    // The log lines this renderer writes, without the ones of the scale.
    static QStringList rendererLines(const LogCapture &log)
    {
        QStringList lines;
        // Matching on the prefix keeps the series headers and the segment lines in the order they
        // were written, so tests can compare the whole list.
        for (const QString &line : log.lines())
            if (line.startsWith(QLatin1String("GR :: >>> Series")) || line.startsWith(QLatin1String("GR :: Stacked")))
                lines.append(line);
        return lines;
    }

    std::unique_ptr<TestChart> chart;
};

struct Fill
{
    // In the order of the recorded FillRect arguments: left, top, width, height.
    QList<int> rect;
    QColor colour;
};

TEST_F(StackedBarChartTest, SegmentsStackFromTheZeroRowWithTheirStripsAndLogLines)
{
    // Positive and negative values stack apart. 10 takes rows 150 to 200, -5 hangs below from 202
    // to 227, and 20 continues from the top of the first segment, from 150 up to 50.
    chart->addSeries(QStringLiteral("A"), QStringLiteral("10,-5,20"));
    chart->addSeries(QStringLiteral("B"), QStringLiteral("5"));
    const LogCapture log;
    const RecordingGraphics g = draw();

    const QColor s = chart->shadowColor;
    // A right strip starts at the bar's right edge, 100 + 100 = 200. For a positive segment it
    // begins shadowSize rows below the top: 151 for the first, with 49 rows left down to 200. A
    // negative segment has its right strip at full height and a second strip under it, moved right
    // by one. Palette colours follow the segment's place in its series, so the second bar starts
    // again at colour 1.
    const std::vector<Fill> expected = {
        {{200, 151, 1, 49}, s}, {{100, 150, 100, 50}, chart->getPaletteColor(1)},
        {{200, 202, 1, 25}, s}, {{101, 227, 100, 1}, s}, {{100, 202, 100, 25}, chart->getPaletteColor(2)},
        {{200, 51, 1, 100}, s}, {{100, 50, 100, 100}, chart->getPaletteColor(3)},
        // The strip of the second bar's segment is cut on the row above yzero.
        {{400, 176, 1, 24}, s}, {{300, 175, 100, 25}, chart->getPaletteColor(1)},
    };
    const QList<RecordedCall> fills = g.calls(QStringLiteral("FillRect"));
    // A wrong count has to stop the test here, because the loop below indexes fills by the
    // expected size.
    ASSERT_EQ(fills.size(), qsizetype(expected.size()));
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(fills.at(k).args, expected.at(k).rect) << "fill " << k;
        EXPECT_EQ(fills.at(k).color, expected.at(k).colour) << "fill " << k;
    }

    EXPECT_EQ(rendererLines(log), (QStringList{
                                      "GR :: >>> Series: 1 of 2",
                                      "GR :: Stacked Bar value: 10 (150 to 200)",
                                      "GR :: Stacked Bar value: -5 (202 to 227)",
                                      "GR :: Stacked Bar value: 20 (50 to 150)",
                                      "GR :: >>> Series: 2 of 2",
                                      "GR :: Stacked Bar value: 5 (175 to 200)",
                                  }));
}

TEST_F(StackedBarChartTest, BarsCaptionsAndTotalsMoveWithTheMarginAndALeftLegend)
{
    struct Case
    {
        const char *name;
        int marginLeft;
        bool legendShow;
        int legendLocation;
        int shift;
    };
    const std::vector<Case> cases = {
        {"no offset", 0, false, 1, 0},
        {"left margin", 10, false, 1, 10},
        {"legend at the left but hidden", 0, false, 2, 0},
        {"legend shown at the left", 0, true, 2, 60},
        {"legend shown at the right", 0, true, 1, 0},
    };
    // The chart is shared by all cases, so each one clears the values and sets every field that it
    // varies.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        chart->clearValues();
        chart->addSeries(QStringLiteral("A"), QStringLiteral("10"));
        chart->addSeries(QStringLiteral("B"), QStringLiteral("20"));
        chart->marginLeft = c.marginLeft;
        chart->legendShow = c.legendShow;
        chart->legendLocation = c.legendLocation;
        chart->legendWidth = 60;
        chart->shadowSize = 0;
        chart->labelSeries = true;
        chart->seriesValues = true;
        // The surface grows by what the margin and a shown legend take away, which keeps the plot
        // at 500 pixels and the units at 100. What is left to see is the shift alone: a legend at
        // the right takes 60 pixels but moves nothing.
        const RecordingGraphics g = draw(500 + c.marginLeft + (c.legendShow ? 60 : 0));

        const QList<RecordedCall> fills = g.calls(QStringLiteral("FillRect"));
        ASSERT_EQ(fills.size(), 2);
        EXPECT_EQ(fills.at(0).args.at(0), 100 + c.shift);
        EXPECT_EQ(fills.at(1).args.at(0), 300 + c.shift);
        EXPECT_EQ(fills.at(0).args.at(2), 100);

        // Captions are one character (6 pixels) wide, totals two; totals are
        // centred one pixel right of the bar's centre.
        const QList<RecordedCall> strings = g.calls(QStringLiteral("DrawString"));
        // Both captions are drawn before both totals, which is what the indexes below rely on.
        ASSERT_EQ(strings.size(), 4);
        EXPECT_EQ(strings.at(0).text, QStringLiteral("A"));
        // The first bar runs from 100 to 200, so its centre is 150, and half of a 6-pixel caption
        // is 3.
        EXPECT_EQ(strings.at(0).args.at(0), 150 + c.shift - 3);
        EXPECT_EQ(strings.at(1).args.at(0), 350 + c.shift - 3);
        EXPECT_EQ(strings.at(2).text, QStringLiteral("10"));
        EXPECT_EQ(strings.at(2).args.at(0), 151 + c.shift - 6);
        EXPECT_EQ(strings.at(3).args.at(0), 351 + c.shift - 6);
        for (const RecordedCall &text : strings)
            EXPECT_EQ(text.color, chart->titleColor);
    }
}

// Six bars on a plot of 9 pixels make 13 units of 9/13 pixel: each bar goes
// on the pixel where its unit starts and is one pixel wide, and each caption
// and total on the pixel half a unit further.
TEST_F(StackedBarChartTest, BarsNarrowerThanAPixelArePlacedByTheirIndex)
{
    for (const char *name : {"A", "B", "C", "D", "E", "F"})
        chart->addSeries(QString::fromLatin1(name), QStringLiteral("10"));
    chart->marginLeft = 20;
    chart->marginRight = 200;
    chart->shadowSize = 0;
    chart->labelSeries = true;
    chart->seriesValues = true;
    // 229 less the margins of 20 and 200 leaves the 9 pixels of plot.
    const RecordingGraphics g = draw(229);

    // For the third bar, five units are 5 * 9 / 13 = 3.46, so it goes on pixel 20 + 3 = 23. Its
    // centre is 5.5 units, 3.81, which is still pixel 23. The fourth bar starts at 4.85 but has
    // its centre at 5.19, hence 24 and 25. Positions are cut from the exact product; adding up a
    // rounded unit would drift.
    const QList<int> bars = {20, 22, 23, 24, 26, 27};
    const QList<int> centres = {21, 22, 23, 25, 26, 27};
    const QList<RecordedCall> fills = g.calls(QStringLiteral("FillRect"));
    const QList<RecordedCall> strings = g.calls(QStringLiteral("DrawString"));
    ASSERT_EQ(fills.size(), 6);
    ASSERT_EQ(strings.size(), 12);
    for (qsizetype k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(fills.at(k).args.at(0), bars.at(k));
        EXPECT_EQ(fills.at(k).args.at(2), 1);
        // Captions are 6 pixels wide, totals 12 and one pixel right.
        EXPECT_EQ(strings.at(k).args.at(0), centres.at(k) - 3);
        // The six captions come first, so the total of bar k is at 6 + k.
        EXPECT_EQ(strings.at(6 + k).text, QStringLiteral("10"));
        EXPECT_EQ(strings.at(6 + k).args.at(0), centres.at(k) + 1 - 6);
    }
}

TEST_F(StackedBarChartTest, EveryBarOfManySeriesShowsOnARealImage)
{
    // 300 bars on 500 pixels: units of 500/601 pixel.
    for (int i = 0; i < 300; ++i)
        chart->addSeries(QStringLiteral("S"), QStringLiteral("50"));
    chart->max = 100;
    chart->min = 0;
    chart->shadowSize = 0;
    QImage image(500, 250, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        PainterGraphics g(&image);
        chart->stackedBarChart(g);
    }

    // Each segment covers rows 125 to 249.
    const double bw = 500.0 / 601;
    // Bar i is looked up on the pixel where its unit starts: bar 300 at int(599 * 500 / 601) =
    // 498. A unit is less than a pixel, so a width simply cut to a whole number would be 0 and
    // leave the column white.
    for (int i = 1; i <= 300; ++i)
        EXPECT_EQ(image.pixelColor(int((2 * i - 1) * bw), 200), chart->getPaletteColor(1)) << "bar " << i;
    EXPECT_EQ(image.pixelColor(250, 124), QColor(Qt::white));
}

TEST_F(StackedBarChartTest, TotalBaselineFollowsSeriesValueLocation)
{
    struct Case
    {
        const char *series;
        int location;
        const char *text;
        int baseline;
    };
    // The first values add up to 25, with a positive part of 30 and a negative part of -5, at 5
    // rows a unit and a text height of 15. Location 2 gives 200 - 150 = 50, and location 3 gives
    // 200 + 25 + 15 = 240. The last case shows that totals keep fractions: 30.5 * 5 = 152.5.
    const std::vector<Case> cases = {
        {"10,-5,20", 1, "25", 17},        // text height + 2
        {"10,-5,20", 2, "25", 50},        // top of the positive part (30)
        {"10,-5,20", 3, "25", 240},       // below the negative part, 225 + text height
        {"10,-5,20", 4, "25", 250},       // the plot height
        {"10,-5,20", 0, "25", 0},         // unknown codes: the top edge
        {"10,-5,20", 9, "25", 0},
        {"10,-5,20.5", 2, "25.5", 47},    // 200 - 152.5, cut towards zero
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.series << " at " << c.location);
        chart->clearValues();
        chart->addSeries(QStringLiteral("A"), QString::fromLatin1(c.series));
        chart->seriesValues = true;
        chart->seriesValueLocation = c.location;
        const RecordingGraphics g = draw(300);

        const QList<RecordedCall> strings = g.calls(QStringLiteral("DrawString"));
        ASSERT_EQ(strings.size(), 1);
        EXPECT_EQ(strings.at(0).text, QString::fromLatin1(c.text));
        EXPECT_EQ(strings.at(0).args.at(1), c.baseline);
    }
}

TEST_F(StackedBarChartTest, ValueLabelRecordsAndTheLogSuffix)
{
    struct Case
    {
        const char *name;
        bool labelValues;
        bool showZeroValues;
        int value;
        int labelY; // 0: no label is recorded
        const char *line;
    };
    // A positive segment's label sits one text height below its top, 150 + 15 = 165. For a
    // negative or zero one it is two rows above the lower end: 227 - 2 = 225 and 200 - 2 = 198.
    // Turning labels off also drops the suffix from the log line.
    const std::vector<Case> cases = {
        {"positive segment", true, false, 10, 165, "GR :: Stacked Bar value: 10 (150 to 200) : LTop: 165 w LHt: 15"},
        {"negative segment", true, false, -5, 225, "GR :: Stacked Bar value: -5 (202 to 227) : LTop: 225 w LHt: 15"},
        {"zero hidden", true, false, 0, 0, "GR :: Stacked Bar value: 0 (200 to 200): Zero value so not showing."},
        {"zero shown", true, true, 0, 198, "GR :: Stacked Bar value: 0 (200 to 200) : LTop: 198 w LHt: 15"},
        {"labels off", false, true, 10, 0, "GR :: Stacked Bar value: 10 (150 to 200)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The bar is drawn directly, without stackedBarChart having run first, so the plot height
        // and the zero row are set by hand. The records of the previous case are cleared for the
        // same reason.
        chart->chartHeight = 250;
        chart->yzero = 200;
        chart->labelValues = c.labelValues;
        chart->showZeroValues = c.showZeroValues;
        chart->valueLabels.clear();
        const LogCapture log;
        RecordingGraphics g(500, 250);
        // With 201 passed twice, one row below yzero, a positive segment ends at 200 and a
        // negative one starts at 202.
        chart->stackedBarChartBar(g, 100, c.value, 201, 201, 100, Qt::red);

        EXPECT_EQ(log.lines(), QStringList{QString::fromLatin1(c.line)});
        if (c.labelY == 0) {
            EXPECT_TRUE(chart->valueLabels.isEmpty());
        } else {
            ASSERT_EQ(chart->valueLabels.size(), 1);
            EXPECT_EQ(chart->valueLabels.at(0).Value, c.value);
            // The label is centred on the bar: 100 plus half of the width of 100.
            EXPECT_EQ(chart->valueLabels.at(0).PointX, 150);
            EXPECT_EQ(chart->valueLabels.at(0).PointY, c.labelY);
        }
    }
}

TEST_F(StackedBarChartTest, RightStripOfAPositiveSegmentByShadowSize)
{
    struct Case
    {
        int shadowSize;
        QList<QList<int>> strips;
    };
    // The strip starts at 150 + shadowSize and ends at row 200, so size 3 gives top 153 and height
    // 47. Size 300 would start at 450, past the end. Zero and negative sizes draw no strip.
    const std::vector<Case> cases = {
        {-3, {}},
        {0, {}},
        {1, {{200, 151, 1, 49}}},
        {3, {{200, 153, 3, 47}}},
        {300, {}}, // starts below the zero row, so nothing is left of it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "shadowSize " << c.shadowSize);
        chart->clearValues();
        chart->addSeries(QStringLiteral("A"), QStringLiteral("10"));
        chart->shadowSize = c.shadowSize;
        const RecordingGraphics g = draw(300);

        QList<QList<int>> strips;
        // Segments and strips are both FillRect calls, so the shadow colour is what tells them
        // apart.
        for (const RecordedCall &fill : g.calls(QStringLiteral("FillRect")))
            if (fill.color == chart->shadowColor)
                strips.append(fill.args);
        EXPECT_EQ(strips, c.strips);
    }
}

TEST_F(StackedBarChartTest, FractionsUseTheirWholePartForHeightAndTheirSignForDirection)
{
    chart->addSeries(QStringLiteral("A"), QStringLiteral("2.6,-0.4,2.6"));
    chart->labelValues = true;
    const LogCapture log;
    draw(300);

    // 2.6 counts as 2, which is 10 rows. -0.4 becomes 0, a flat segment at 190 that leaves the
    // stack where it was, so the last value runs from 190 to 180. The dropped fractions are not
    // carried over to the next segment.
    EXPECT_EQ(rendererLines(log), (QStringList{
                                      "GR :: >>> Series: 1 of 1",
                                      "GR :: Stacked Bar value: 2 (190 to 200) : LTop: 205 w LHt: 15",
                                      "GR :: Stacked Bar value: 0 (190 to 190) : LTop: 188 w LHt: 15",
                                      "GR :: Stacked Bar value: 2 (180 to 190) : LTop: 195 w LHt: 15",
                                  }));
    ASSERT_EQ(chart->valueLabels.size(), 3);
    EXPECT_EQ(chart->valueLabels.at(0).Value, 2);
    EXPECT_EQ(chart->valueLabels.at(1).Value, 0);
}

TEST_F(StackedBarChartTest, StripsBeforeEachSegmentThenCaptionsTotalsAndLabels)
{
    chart->addSeries(QStringLiteral("North"), QStringLiteral("10,-5"));
    chart->labelSeries = true;
    chart->seriesValues = true;
    chart->labelValues = true;
    const RecordingGraphics g = draw(300);

    // One letter for each call: S strip, B segment, C caption, T total, L value label. Total and
    // label are told apart by titleColor, so the labels must have another colour.
    QString order;
    for (const RecordedCall &call : g.calls()) {
        if (call.op == QLatin1String("FillRect"))
            order += call.color == chart->shadowColor ? QLatin1Char('S') : QLatin1Char('B');
        else if (call.op == QLatin1String("DrawString"))
            order += call.text == QLatin1String("North") ? QLatin1Char('C')
                     : call.color == chart->titleColor   ? QLatin1Char('T')
                                                         : QLatin1Char('L');
    }
    // 10 has one strip and -5 has two, right and bottom, each drawn before its segment so that the
    // segment lies on top. Caption and total follow, and the value labels come last, over
    // everything else.
    EXPECT_EQ(order, QStringLiteral("SBSSBCTLL"));
    EXPECT_EQ(g.strings(), (QStringList{"North", "5", "10", "-5"}));
}

TEST_F(StackedBarChartTest, SegmentPixelsOnARealImage)
{
    chart->addSeries(QStringLiteral("A"), QStringLiteral("10,-5,20"));
    QImage image(300, 250, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        PainterGraphics g(&image);
        chart->stackedBarChart(g);
    }
    // Column 150 is the middle of the bar, and each row lies well inside its segment: 175 in 150
    // to 199, 210 in 202 to 226, 100 in 50 to 149. Column 200 is the first one right of the bar,
    // where the strip is.
    EXPECT_EQ(image.pixelColor(150, 175), chart->getPaletteColor(1));
    EXPECT_EQ(image.pixelColor(150, 210), chart->getPaletteColor(2));
    EXPECT_EQ(image.pixelColor(150, 100), chart->getPaletteColor(3));
    EXPECT_EQ(image.pixelColor(200, 100), chart->shadowColor);
    // Rows 200 and 201 part the positive half from the negative one.
    EXPECT_EQ(image.pixelColor(150, 200), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(150, 201), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(150, 45), QColor(Qt::white));
}

// max equal to min has no scale: every segment is flat and the totals sit at
// the zero row, which keeps the value the last real scale gave it.
TEST_F(StackedBarChartTest, EqualMaxAndMinDrawsFlatSegmentsAndTotalsAtTheZeroRow)
{
    // Location 2 puts the baseline on the zero row itself, and location 3 one text height lower,
    // 123 + 15 = 138.
    const std::vector<std::pair<int, int>> totals = {{2, 123}, {3, 138}};
    for (const auto &[location, baseline] : totals) {
        SCOPED_TRACE(location);
        chart->clearValues();
        chart->addSeries(QStringLiteral("A"), QStringLiteral("10,-5,20"));
        chart->max = chart->min = 5;
        // The fixture's usual scale would give 200, so a baseline built on 123 proves that the
        // zero row was left alone.
        chart->yzero = 123;
        chart->seriesValues = true;
        chart->seriesValueLocation = location;
        const RecordingGraphics g = draw(300);

        // Segments have no height at all, while any strip that is still drawn is one row high.
        for (const RecordedCall &fill : g.calls(QStringLiteral("FillRect")))
            EXPECT_EQ(fill.args.at(3), fill.color == chart->shadowColor ? 1 : 0);
        const QList<RecordedCall> strings = g.calls(QStringLiteral("DrawString"));
        ASSERT_EQ(strings.size(), 1);
        EXPECT_EQ(strings.at(0).args.at(1), baseline);
    }
}

TEST_F(StackedBarChartTest, HugeValuesAndSumsSaturate)
{
    // 400 digits read as the largest double, so the last two overflow a sum.
    const QString huge(400, QLatin1Char('9'));
    // The first three values sit at the ends of the int range, so stacking them as plain ints
    // would overflow, which is undefined in C++.
    chart->addSeries(QStringLiteral("A"), QStringLiteral("2147483647,2147483647,-2147483648,") + huge
                                              + QLatin1Char(',') + huge);
    chart->max = 1;
    chart->min = 0;
    // The shadow size and the margin are added to coordinates, so at INT_MAX those sums must be
    // held within range too.
    chart->shadowSize = INT_MAX;
    chart->marginLeft = INT_MAX;
    chart->labelValues = true;
    chart->labelSeries = true;
    chart->seriesValues = true;
    const LogCapture log;
    const RecordingGraphics g = draw(300);

    // One header for the series and one line for each of its five segments: no value is skipped
    // for being too large.
    EXPECT_EQ(rendererLines(log).size(), 6);
    EXPECT_EQ(chart->valueLabels.size(), 5);
    const QStringList strings = g.strings();
    ASSERT_TRUE(strings.size() >= 2);
    // The total comes right after the single caption. Two largest doubles add up to infinity
    // unless the sum is held at the limit, and the text would then show it.
    EXPECT_FALSE(strings.at(1).contains(QLatin1String("inf"), Qt::CaseInsensitive)) << strings.at(1).toStdString();
}

} // namespace
