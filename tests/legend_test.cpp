// The legend's size from its names and its drawing: position, clamps, lines
// of squares, shadows and names, and the border.

#include "chartfixture.h"
#include "conversions.h"
#include "paintergraphics.h"
#include "recordinggraphics.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

// What the legend's own measuring sees: the chart's default font at the
// legend text size.
struct Metrics
{
    // Kept as a fraction, so that rounding happens only once the paddings and the square are
    // added.
    double widest = 0;
    // The height of the last name alone, not the tallest one.
    int lastHeight = 0;
};

// The list must not be empty, because last() is called on it. One pixel of image is enough, since
// nothing is drawn, but the text size has to be set before the first measure.
Metrics measure(const QStringList &names, int textSize, int wrapWidth)
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    PainterGraphics g(&image);
    g.TextSize(textSize);
    Metrics m;
    for (const QString &name : names)
        m.widest = std::max(m.widest, g.StringWidth(name));
    m.lastHeight = g.StringHeight(names.last(), wrapWidth);
    return m;
}

// Builds the whole log line that calcLegendScale is expected to write, so the test checks the
// logged numbers together with the fields.
QString legendInfo(int textHeight, int width, int height, int nodeSize)
{
    return QStringLiteral("GR :: Legend Info: legendTextHeight=%1; legendWidth=%2; legendHeight=%3; legendNodeSize=%4")
        .arg(textHeight)
        .arg(width)
        .arg(height)
        .arg(nodeSize);
}

} // namespace

TEST(LegendScale, SizesTheBoxFromTheNames)
{
    const QStringList names = {QStringLiteral("Q1"), QStringLiteral("The longest"), QStringLiteral("Q3"),
                               QStringLiteral("Q4")};
    // The wrap width has to match the width of the control made below, 728.
    const Metrics m = measure(names, 12, 728);
    // These two bounds keep the cases meaningful: a square of 4 must be lower than the text and
    // one of 20 higher, so that each case has a different winner for the line height.
    ASSERT_GT(m.lastHeight, 4);
    ASSERT_LT(m.lastHeight, 20);

    struct Case
    {
        int nodeSize;
        int textHeight;
        // With padding 10 and spacing 2 this is 10 + 4 + 2 + 10 = 26 for the small square and 10 +
        // 20 + 2 + 10 = 42 for the large one.
        int extraWidth; // padding, square, spacing and padding
    };
    // A square taller than the text sets the line height.
    const std::vector<Case> cases = {{4, m.lastHeight, 26}, {20, 20, 42}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nodeSize);
        auto chart = makeOpenChart(728, 315);
        chart->addLegend(names.join(QLatin1Char(',')));
        chart->legendTextSize = 12;
        chart->legendPadding = 10;
        chart->legendNodeSize = c.nodeSize;
        chart->legendLineSpacing = 2;
        // Capturing starts after the setup, so only what calcLegendScale writes is compared.
        LogCapture log;
        chart->calcLegendScale();

        const int width = conv::toPixel(m.widest + c.extraWidth);
        // The spacing follows the last line too. Four lines of 20 give 10 + 4 * 22 + 10 = 108.
        const int height = 10 + 4 * (c.textHeight + 2) + 10;
        EXPECT_EQ(chart->legendTextHeight, c.textHeight);
        EXPECT_EQ(chart->legendWidth, width);
        EXPECT_EQ(chart->legendHeight, height);
        EXPECT_EQ(log.lines(), QStringList{legendInfo(c.textHeight, width, height, c.nodeSize)});
    }
}

TEST(LegendScale, OnlyTheLastNameSetsTheLineHeightWrappedAtTheControlsWidth)
{
    const QString wordy = QStringLiteral("many short words that wrap on a narrow control");
    const QString brief = QStringLiteral("Q1");
    struct Case
    {
        int controlWidth;
        QStringList names;
        bool wraps;
    };
    // The second row holds the same long name as the first, but not in last place, so it must not
    // raise the line height. The third has room for it on one line.
    const std::vector<Case> cases = {
        {80, {brief, wordy}, true},
        {80, {wordy, brief}, false},
        {2000, {brief, wordy}, false},
    };
    // The reference is measured at text size 12, while the charts below keep their default legend
    // text size. The comparison counts on both giving the same height.
    const int oneLine = measure({brief}, 12, 2000).lastHeight;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.controlWidth << ": " << c.names.join(QLatin1Char('|')).toStdString());
        auto chart = makeOpenChart(c.controlWidth, 315);
        chart->addLegend(c.names.join(QLatin1Char(',')));
        // Without a square, the text alone decides the line height.
        chart->legendNodeSize = 0;
        chart->calcLegendScale();
        if (c.wraps)
            EXPECT_GT(chart->legendTextHeight, oneLine);
        else
            EXPECT_EQ(chart->legendTextHeight, oneLine);
    }
}

TEST(LegendScale, KeepsTheSizesWhenItMayNotOrCannotMeasure)
{
    struct Case
    {
        bool autoScaleLegend;
        QString names;
        QString logLine;
    };
    const std::vector<Case> cases = {
        {false, QStringLiteral("a,b"), QStringLiteral("GR :: autoScaleLegend is set to FALSE so not calculating legend size.")},
        {true, QString(), QStringLiteral("GR :: there are not any legend values so not calculating legend size.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.logLine.toStdString());
        auto chart = makeOpenChart();
        chart->autoScaleLegend = c.autoScaleLegend;
        chart->addLegend(c.names);
        // Three different values that no calculation here would give, so an overwritten or swapped
        // field shows.
        chart->legendTextHeight = 33;
        chart->legendWidth = 44;
        chart->legendHeight = 55;
        LogCapture log;
        chart->calcLegendScale();

        EXPECT_EQ(log.lines(), QStringList{c.logLine});
        EXPECT_EQ(chart->legendTextHeight, 33);
        EXPECT_EQ(chart->legendWidth, 44);
        EXPECT_EQ(chart->legendHeight, 55);

        // The legend is still drawn with the kept size.
        RecordingGraphics g(728, 315);
        chart->chartWidth = 600;
        chart->chartHeight = 250;
        chart->drawLegend(g);
        // The first case has the names a and b, the second none, and then only the border is
        // drawn.
        EXPECT_EQ(g.calls(QStringLiteral("DrawString")).size(), chart->cLegendValues.isEmpty() ? 0 : 2);
        // The kept height places the box: (250 - 55) / 2 = 97.5, cut to 97.
        EXPECT_EQ(g.calls(QStringLiteral("DrawRect")).last().args, (QList<int>{599, 97, 44, 55}));
    }
}

TEST(LegendDraw, BoxPositionWithItsClamps)
{
    struct Case
    {
        int location;
        int chartWidth, chartHeight, legendWidth, legendHeight;
        // Beside the plot, y is half of plot height less box height: (250 - 88) / 2 = 81, and 81
        // again for 251, the half cut. Code 1 gives x 599 for a plot 600 wide, code 2 gives 1, and
        // the unknown code 9 acts as 1. Both coordinates are held between 0 and 10 pixels short of
        // the surface's end, 718 and 305. Below the plot, x is 2 + 300 - 38 = 264, and y is 25 +
        // 250 = 275, pulled up to 315 - 88 = 227.
        int x, y;
    };
    // On a 728 x 315 surface, with the margins left 2 and top 25.
    const std::vector<Case> cases = {
        {1, 600, 250, 76, 88, 599, 81},
        // Below the plot, centred on it, and pulled up into the surface.
        {3, 600, 250, 76, 88, 264, 227},
        {4, 600, 250, 76, 88, 264, 227},
        {3, 600, 100, 76, 88, 264, 125},
        {3, 600, 100, 76, 400, 264, 0},
        // Wider than the surface: it starts at the surface's left edge.
        {3, 600, 100, 1000, 88, 0, 125},
        {9, 600, 250, 76, 88, 599, 81},
        {2, 600, 250, 76, 88, 1, 81},
        {1, 600, 251, 76, 88, 599, 81},
        {1, 600, 250, 76, 300, 599, 0},
        {1, 800, 250, 76, 88, 718, 81},
        {1, -50, 250, 76, 88, 0, 81},
        {1, 600, 1000, 76, 88, 599, 305},
        {2, INT_MIN, INT_MAX, 76, INT_MIN, 1, 305},
        {1, INT_MIN, INT_MIN, 76, INT_MAX, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.location << ", plot " << c.chartWidth << "x" << c.chartHeight
                                        << ", box " << c.legendWidth << "x" << c.legendHeight);
        auto chart = makeOpenChart();
        chart->addLegend(QStringLiteral("a"));
        chart->legendLocation = c.location;
        chart->chartWidth = c.chartWidth;
        chart->chartHeight = c.chartHeight;
        // The sizes are set by hand and drawLegend is called directly, so no measuring replaces
        // them, and extreme values reach the placing code.
        chart->legendHeight = c.legendHeight;
        chart->legendWidth = c.legendWidth;
        chart->legendBorder = true;
        chart->legendBorderColor = QColor(90, 0, 0);
        chart->chartLineWidth = 3;
        RecordingGraphics g(728, 315);
        chart->drawLegend(g);

        const QList<RecordedCall> rects = g.calls(QStringLiteral("DrawRect"));
        // The border is the one rectangle drawLegend draws, so its arguments give the box.
        ASSERT_EQ(rects.size(), 1);
        EXPECT_EQ(rects.at(0).args, (QList<int>{c.x, c.y, c.legendWidth, c.legendHeight}));
        EXPECT_EQ(rects.at(0).color, QColor(90, 0, 0));
        // The border takes its pen width from chartLineWidth.
        EXPECT_EQ(rects.at(0).penWidth, 3);
    }
}

// Three values with a name each on a 728 x 315 control, the legend at the
// location code with its border in a colour nothing else is drawn in.
std::unique_ptr<TestChart> makeNamedChart(int chartType, int location)
{
    auto chart = makeOpenChart(728, 315);
    chart->addSeries(QStringLiteral("S"), QStringLiteral("10,20,30"));
    chart->addLegend(QStringLiteral("North,South,East"));
    chart->chartType = chartType;
    chart->legendLocation = location;
    chart->legendBorderColor = QColor(200, 0, 200);
    return chart;
}

// The legend's box in a whole draw, against the band the plot sizing left:
// the bar, stacked-bar and line plots stay below the top margin and leave
// the band at the bottom; the pie moves down under a top legend.
TEST(LegendDraw, ABottomOrTopLegendFillsTheBandThePlotGaveUp)
{
    struct Case
    {
        int chartType;
        int location;
        // True where the plot makes room above itself. Of these cases only the pie with code 4
        // does; the other types treat code 4 like 3.
        bool above;
    };
    const std::vector<Case> cases = {
        {ChartType::bar, 3, false},  {ChartType::bar, 4, false}, {ChartType::stackedBar, 3, false},
        {ChartType::line, 4, false}, {ChartType::pie, 3, false}, {ChartType::pie, 4, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "chart type " << c.chartType << ", legend at " << c.location);
        auto chart = makeNamedChart(c.chartType, c.location);
        RecordingGraphics g(728, 315);
        // A whole draw also sizes the legend and the plot, so the fields read below are those this
        // draw used.
        chart->drawToGraphics(g);

        QList<int> box;
        // Finds the border among the recorded rectangles by its own colour. If none matches, the
        // list stays empty and the size check below stops the case.
        for (const RecordedCall &call : g.calls(QStringLiteral("DrawRect")))
            if (call.color == chart->legendBorderColor)
                box = call.args;
        ASSERT_EQ(box.size(), 4);
        EXPECT_EQ(box.at(2), chart->legendWidth);
        EXPECT_EQ(box.at(3), chart->legendHeight);
        // The plot starts at the top margin of 25, moved down by the legend's height when that
        // sits above it.
        const int plotTop = 25 + (c.above ? chart->legendHeight : 0);
        // Above, the box ends where the plot starts; below, it starts where the plot ends. Either
        // way there is no gap and no overlap.
        if (c.above)
            EXPECT_EQ(box.at(1) + box.at(3), plotTop);
        else
            EXPECT_EQ(box.at(1), plotTop + chart->chartHeight);
        // The band ends on the bottom margin; the box is centred on the plot.
        EXPECT_EQ(plotTop + chart->chartHeight + (c.above ? 0 : chart->legendHeight), 315 - 2);
        // Both centres are doubled to stay in whole numbers, and the 1 allows for a half pixel
        // cut. A box 77 wide on a plot 600 wide starts at 263, and 2 * 263 + 77 = 603 against 604.
        EXPECT_LE(std::abs(2 * box.at(0) + box.at(2) - (2 * 2 + chart->chartWidth)), 1);
    }
}

// Codes 3 and 4 drawn onto a real image: the box and its squares show inside
// the control, below the bars.
TEST(LegendDraw, ABottomOrTopLegendShowsOnARealImage)
{
    for (const int location : {3, 4}) {
        SCOPED_TRACE(location);
        auto chart = makeNamedChart(ChartType::bar, location);
        chart->labelValues = false;
        // An even size, so that half of it is exactly the 4 used below to find each square and its
        // middle.
        chart->legendNodeSize = 8;
        QImage image(728, 315, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            // The inner block destroys the painter before the pixels are read, so all painting is
            // finished by then.
            PainterGraphics g(&image);
            chart->drawToGraphics(g);
        }

        // Starts as a null rectangle, which a union ignores. Each matching pixel then widens it,
        // and the result is the outer bounds of the border.
        QRect border;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == chart->legendBorderColor)
                    border |= QRect(x, y, 1, 1);
        ASSERT_FALSE(border.isEmpty());
        EXPECT_EQ(border.size(), QSize(chart->legendWidth, chart->legendHeight));
        // The allowed area is the control without its outermost pixel on each side, so the border
        // can't touch the control's edge.
        EXPECT_TRUE(QRect(1, 1, 726, 313).contains(border));
        EXPECT_GE(border.top(), 25 + chart->chartHeight);

        // Each name's square, inside the border's padding.
        for (int i = 0; i < 3; ++i) {
            // Lines follow each other by text height plus 2, which counts on the chart's default
            // line spacing.
            const int lineTop = border.top() + chart->legendPadding + i * (chart->legendTextHeight + 2);
            const int squareTop = lineTop + chart->legendTextHeight / 2 - 4;
            // Samples the middle of the square, away from its edges. Palette numbers start at 1,
            // so name i has colour i + 1.
            EXPECT_EQ(image.pixelColor(border.left() + chart->legendPadding + 4, squareTop + 4),
                      chart->getPaletteColor(i + 1))
                << "square " << i;
        }
    }
}

TEST(LegendDraw, EachLineHasAShadowedSquareAndItsName)
{
    struct Case
    {
        int nodeSize, textHeight, shadowSize;
        QList<int> shadow, square;
        // The name starts after the square, the spacing and the shadow: 11 + 20 + 2 + 3 = 36, or
        // 33 without a shadow. Its baseline is one text height below the top of the line, 100 + 20
        // = 120. The shadow is the square moved right and down by the shadow size.
        int nameX, baseline;
    };
    // Left legend (x 1) whose box starts at y 90, so the first line starts at 100.
    const std::vector<Case> cases = {
        {20, 20, 3, {14, 103, 20, 20}, {11, 100, 20, 20}, 36, 120},
        {20, 20, 0, {11, 100, 20, 20}, {11, 100, 20, 20}, 33, 120},
        // A square smaller than the line is centred on it, the half pixel cut.
        {4, 15, 1, {12, 106, 4, 4}, {11, 105, 4, 4}, 18, 115},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.nodeSize << " / " << c.textHeight << " / " << c.shadowSize);
        auto chart = makeOpenChart();
        // The empty name in the middle must keep its line, with a square and an empty string, so
        // that cd stays third and keeps the third colour.
        chart->addLegend(QStringLiteral("ab,,cd"));
        chart->legendLocation = 2;
        chart->chartHeight = 288;
        chart->legendHeight = 108;
        chart->legendWidth = 92;
        chart->legendTextHeight = c.textHeight;
        chart->legendNodeSize = c.nodeSize;
        chart->legendPadding = 10;
        chart->legendLineSpacing = 2;
        chart->legendTextSize = 14;
        chart->shadowSize = c.shadowSize;
        chart->shadowColor = QColor(50, 50, 50);
        chart->labelColor = QColor(0, 60, 0);
        chart->legendBorder = false;
        RecordingGraphics g(728, 315);
        chart->drawLegend(g);

        const QList<RecordedCall> fills = g.calls(QStringLiteral("FillRect"));
        const QList<RecordedCall> names = g.calls(QStringLiteral("DrawString"));
        // A shadow and a square for each of three names. With a shadow size of 0 the shadow is
        // still filled, and the square covers it.
        ASSERT_EQ(fills.size(), 6);
        ASSERT_EQ(names.size(), 3);
        EXPECT_TRUE(g.calls(QStringLiteral("DrawRect")).isEmpty());
        const QStringList texts = {QStringLiteral("ab"), QString(), QStringLiteral("cd")};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // Each line lies one text height plus the spacing of 2 below the last: 0, 22 and 44
            // for a height of 20.
            const int down = i * (c.textHeight + 2);
            // Even positions are shadows and odd ones squares, because a shadow filled second
            // would cover its square.
            EXPECT_EQ(fills.at(2 * i).args,
                      (QList<int>{c.shadow[0], c.shadow[1] + down, c.shadow[2], c.shadow[3]}));
            EXPECT_EQ(fills.at(2 * i).color, QColor(50, 50, 50));
            EXPECT_EQ(fills.at(2 * i + 1).args,
                      (QList<int>{c.square[0], c.square[1] + down, c.square[2], c.square[3]}));
            EXPECT_EQ(fills.at(2 * i + 1).color, chart->getPaletteColor(i + 1));
            EXPECT_EQ(names.at(i).text, texts.at(i));
            // Names wrap at the legend's width, here 92, not at that of the surface.
            EXPECT_EQ(names.at(i).args, (QList<int>{c.nameX, c.baseline + down, 92, 0}));
            EXPECT_EQ(names.at(i).color, QColor(0, 60, 0));
            EXPECT_EQ(names.at(i).textSize, 14);
        }
    }
}

TEST(LegendDraw, WithoutNamesOnlyTheBorderOfTheKeptSizeIsDrawn)
{
    auto chart = makeOpenChart();
    // With the names gone and no size calculated, the legend's width and height are still 0.
    chart->clearValues();
    chart->legendBorder = true;
    chart->chartWidth = 600;
    chart->chartHeight = 250;
    RecordingGraphics g(728, 315);
    chart->drawLegend(g);

    ASSERT_EQ(g.calls().size(), 1);
    // An empty box is centred like any other: (250 - 0) / 2 = 125.
    EXPECT_EQ(g.calls().at(0).args, (QList<int>{599, 125, 0, 0}));
}

TEST(LegendDraw, LinesFarDownStayWithinThe32BitRange)
{
    auto chart = makeOpenChart();
    chart->addLegend(QStringLiteral("a,b,c"));
    // Even the first baseline adds two of these values. In wrapped 32-bit arithmetic INT_MAX +
    // INT_MAX is -2, which would put the text above the surface, and later lines add still more.
    chart->legendPadding = INT_MAX;
    chart->legendTextHeight = INT_MAX;
    chart->legendLineSpacing = INT_MAX;
    chart->legendNodeSize = 4;
    RecordingGraphics g(728, 315);
    chart->drawLegend(g);

    const QList<RecordedCall> names = g.calls(QStringLiteral("DrawString"));
    ASSERT_EQ(names.size(), 3);
    for (const RecordedCall &call : names)
        EXPECT_EQ(call.args.at(1), INT_MAX);
}
