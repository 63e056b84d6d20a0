// The pie chart: its layout from the control's own size and the legend's
// side, the shadow and plain discs, slices sampled along the arc, spokes,
// the label of every slice, and that pies without a usable total, scale or
// diameter, or with values far beyond the pixels, draw little and promptly.

#include "chartfixture.h"
#include "conversions.h"
#include "paintergraphics.h"
#include "recordinggraphics.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A 400 by 300 control without margins or legend: d 280 around (200, 150).
class PieChartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        chart = makeBareChart(400, 300);
        chart->chartType = ChartType::pie;
        chart->legendWidth = 60;
        chart->legendHeight = 40;
        chart->shadowSize = 1;
        chart->chartLineWidth = 3;
        chart->useColoredValues = true;
        chart->labelValues = true;
        chart->titleColor = QColor(1, 2, 3);
    }

    void setValues(const QString &values)
    {
        chart->clearValues();
        chart->legendWidth = 60;
        chart->legendHeight = 40;
        chart->addSeries(QStringLiteral("S"), values);
    }

    RecordingGraphics draw(int width = 400, int height = 300)
    {
        RecordingGraphics g(width, height);
        chart->valueLabels.clear();
        chart->pieChart(g);
        return g;
    }

    std::unique_ptr<TestChart> chart;
};

QList<QPoint> vertices(const RecordedCall &polygon)
{
    QList<QPoint> points;
    for (qsizetype k = 1; k + 1 < polygon.args.size(); k += 2)
        points.append(QPoint(polygon.args.at(k), polygon.args.at(k + 1)));
    return points;
}

// The slices as the sampling rule gives them point by point, one sample per
// unit of the arc scale. From a total of about 2πk on, samples may be taken
// more sparsely as long as they land on the same pixels, so only pies with a
// smaller total are compared with it.
QList<QList<QPoint>> sampledSlices(const QList<double> &values, int cx, int cy, int d)
{
    const double pi2 = 3.1415926 * 2;
    int total = 0;
    double vmax = 0;
    for (const double v : values) {
        vmax = std::max(vmax, v);
        total = conv::toPixel(total + v);
    }
    const double scale = double(d) / conv::toPixel(vmax);
    const auto point = [&](double p) {
        const double a = pi2 * p / total;
        return QPoint(conv::toPixel(cx + std::sin(a) * d / 2), conv::toPixel(cy + std::cos(a) * d / 2));
    };

    QList<QList<QPoint>> slices;
    int cum = 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const double v = values.at(i);
        QList<QPoint> slice{QPoint(cx, cy)};
        QPoint last(-1, -1);
        for (int t = conv::toPixel(cum * scale); t <= conv::toPixel((cum + v) * scale); ++t) {
            const QPoint p = point(t / scale);
            if (p != last)
                slice.append(p);
            last = p;
        }
        slice.append(i + 1 == values.size() ? QPoint(cx, conv::toPixel(cy + d / 2.0)) : point(cum + v));
        slices.append(slice);
        cum = conv::toPixel(cum + v);
    }
    return slices;
}

TEST_F(PieChartTest, LayoutFollowsTheControlTheMarginsAndTheLegendSide)
{
    struct Case
    {
        const char *name;
        QSize control;
        QSize surface;
        QList<int> margins; // left, right, top, bottom
        bool legendShow;
        int legendLocation;
        QSize plot;
        QList<int> disc; // x, y, diameter
        QPoint centre;
    };
    const std::vector<Case> cases = {
        {"no legend", {400, 300}, {400, 300}, {0, 0, 0, 0}, false, 1, {400, 300}, {60, 10, 280}, {200, 150}},
        {"legend at the left", {400, 300}, {400, 300}, {0, 0, 0, 0}, true, 2, {340, 300}, {90, 10, 280}, {230, 150}},
        {"legend at the top", {400, 300}, {400, 300}, {0, 0, 0, 0}, true, 4, {400, 260}, {80, 50, 240}, {200, 170}},
        {"legend at the bottom", {400, 300}, {400, 300}, {0, 0, 0, 0}, true, 3, {400, 260}, {80, 10, 240}, {200, 130}},
        {"legend at the right", {400, 300}, {400, 300}, {0, 0, 0, 0}, true, 1, {340, 300}, {30, 10, 280}, {170, 150}},
        {"unknown legend side", {400, 300}, {400, 300}, {0, 0, 0, 0}, true, 7, {400, 300}, {60, 10, 280}, {200, 150}},
        {"hidden legend", {400, 300}, {400, 300}, {0, 0, 0, 0}, false, 2, {400, 300}, {60, 10, 280}, {200, 150}},
        {"margins", {400, 300}, {400, 300}, {10, 30, 20, 0}, false, 1, {360, 280}, {60, 30, 260}, {190, 160}},
        // Halves of an odd plot and diameter are kept until the conversion.
        {"odd sizes", {401, 301}, {401, 301}, {0, 0, 0, 0}, false, 1, {401, 301}, {59, 9, 281}, {200, 150}},
        {"larger surface", {400, 300}, {800, 600}, {0, 0, 0, 0}, false, 1, {400, 300}, {60, 10, 280}, {200, 150}},
        {"smaller surface", {400, 300}, {200, 100}, {0, 0, 0, 0}, false, 1, {400, 300}, {60, 10, 280}, {200, 150}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        chart->resize(c.control);
        setValues(QStringLiteral("1,1,2"));
        chart->marginLeft = c.margins.at(0);
        chart->marginRight = c.margins.at(1);
        chart->marginTop = c.margins.at(2);
        chart->marginBottom = c.margins.at(3);
        chart->legendShow = c.legendShow;
        chart->legendLocation = c.legendLocation;
        chart->useColoredValues = false;
        const RecordingGraphics g = draw(c.surface.width(), c.surface.height());

        EXPECT_EQ(chart->chartWidth, c.plot.width());
        EXPECT_EQ(chart->chartHeight, c.plot.height());
        const int x = c.disc.at(0);
        const int y = c.disc.at(1);
        const int d = c.disc.at(2);
        const QList<RecordedCall> ovals = g.calls(QStringLiteral("FillOval"));
        ASSERT_EQ(ovals.size(), 2);
        EXPECT_EQ(ovals.at(0).args, (QList<int>{x + 1, y + 1, d, d}));
        EXPECT_EQ(ovals.at(0).color, chart->shadowColor);
        EXPECT_EQ(ovals.at(1).args, (QList<int>{x, y, d, d}));
        EXPECT_EQ(ovals.at(1).color, chart->chartColor);
        const QList<RecordedCall> spokes = g.calls(QStringLiteral("DrawLine"));
        ASSERT_EQ(spokes.size(), 3);
        for (const RecordedCall &spoke : spokes)
            EXPECT_EQ(QPoint(spoke.args.at(0), spoke.args.at(1)), c.centre);
    }
}

TEST_F(PieChartTest, SlicesAreSampledAlongTheArc)
{
    struct Case
    {
        const char *values;
        QList<QPoint> ends; // each slice's closing vertex
    };
    const std::vector<Case> cases = {
        // Slice 1 from the bottom to the right edge, 2 to the top, 3 over the
        // left edge back to the bottom.
        {"1,1,2", {{339, 150}, {200, 10}, {200, 290}}},
        // The negative slice has no arc: the centre and its end only.
        {"2,-1,3", {{200, 10}, {339, 150}, {200, 290}}},
        // The sums are whole after every addition: total 3, so slice 1 ends
        // half way round and slice 2 at 2.5 of 3.
        {"1.5,1.5,1", {{200, 10}, {78, 219}, {200, 290}}},
        {"5", {{200, 290}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.values);
        setValues(QString::fromLatin1(c.values));
        chart->shadowSize = 0;
        const RecordingGraphics g = draw();

        EXPECT_TRUE(g.calls(QStringLiteral("FillOval")).isEmpty());
        EXPECT_TRUE(g.calls(QStringLiteral("DrawLine")).isEmpty());
        const QList<RecordedCall> polygons = g.calls(QStringLiteral("FillPolygon"));
        const QList<QList<QPoint>> expected = sampledSlices(conv::numbers(chart->series.at(1)), 200, 150, 280);
        ASSERT_EQ(polygons.size(), expected.size());
        for (qsizetype i = 0; i < polygons.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "slice " << i + 1);
            const QList<QPoint> points = vertices(polygons.at(i));
            EXPECT_EQ(polygons.at(i).color, chart->getPaletteColor(int(i) + 1));
            EXPECT_EQ(points.size(), expected.at(i).size());
            for (qsizetype k = 0; k < std::min(points.size(), expected.at(i).size()); ++k) {
                if (points.at(k) != expected.at(i).at(k)) {
                    ADD_FAILURE() << "vertex " << k << ": " << points.at(k).x() << "," << points.at(k).y()
                                  << " instead of " << expected.at(i).at(k).x() << "," << expected.at(i).at(k).y();
                    break;
                }
            }
            ASSERT_FALSE(points.isEmpty());
            EXPECT_EQ(points.first(), QPoint(200, 150));
            EXPECT_EQ(points.last(), c.ends.at(i));
        }
    }

    // The first arc point of 1,1,2 is the bottom of the circle; the last one
    // falls a hair short of it, so the closing vertex is a pixel away.
    setValues(QStringLiteral("1,1,2"));
    const QList<RecordedCall> polygons = draw().calls(QStringLiteral("FillPolygon"));
    ASSERT_EQ(polygons.size(), 3);
    EXPECT_EQ(vertices(polygons.at(0)).at(1), QPoint(200, 290));
    const QList<QPoint> last = vertices(polygons.at(2));
    EXPECT_EQ(last.at(last.size() - 2), QPoint(199, 289));
}

TEST_F(PieChartTest, EverySliceIsLabelledAtAThirdOfTheDiameterOnItsMiddle)
{
    struct Label
    {
        double value;
        int x;
        int y;
    };
    struct Case
    {
        const char *values;
        std::vector<Label> labels;
    };
    // The label of slice 1 of 1,1,2 lies at (265.997, 215.997 + 7.5).
    const std::vector<Case> cases = {
        {"1,1,2", {{1, 265, 223}, {1, 265, 91}, {2, 106, 157}}},
        {"2,-1,3", {{2, 293, 157}, {-1, 265, 91}, {3, 134, 91}}},
        {"1.5,1.5,1", {{1.5, 293, 157}, {1.5, 153, 76}, {1, 119, 204}}},
    };
    for (const Case &c : cases) {
        for (const bool labelValues : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.values << (labelValues ? "" : " without labelValues"));
            setValues(QString::fromLatin1(c.values));
            chart->labelValues = labelValues;
            draw();

            ASSERT_EQ(chart->valueLabels.size(), qsizetype(c.labels.size()));
            for (size_t k = 0; k < c.labels.size(); ++k) {
                EXPECT_EQ(chart->valueLabels.at(k).Value, c.labels.at(k).value) << "label " << k;
                EXPECT_EQ(chart->valueLabels.at(k).PointX, c.labels.at(k).x) << "label " << k;
                EXPECT_EQ(chart->valueLabels.at(k).PointY, c.labels.at(k).y) << "label " << k;
            }
        }
    }
}

TEST_F(PieChartTest, DiscsThenSlicesOrSpokesThenEveryLabel)
{
    struct Case
    {
        bool useColoredValues;
        const char *order;
    };
    const std::vector<Case> cases = {{true, "OPPPTTT"}, {false, "OOSSSTTT"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.useColoredValues ? "coloured slices" : "plain disc");
        setValues(QStringLiteral("1,1.5,2"));
        chart->useColoredValues = c.useColoredValues;
        chart->labelValues = false;
        const RecordingGraphics g = draw();

        QString order;
        for (const RecordedCall &call : g.calls())
            order += call.op == QLatin1String("FillOval")      ? QLatin1Char('O')
                     : call.op == QLatin1String("FillPolygon") ? QLatin1Char('P')
                     : call.op == QLatin1String("DrawLine")    ? QLatin1Char('S')
                                                               : QLatin1Char('T');
        EXPECT_EQ(order, QString::fromLatin1(c.order));
        EXPECT_EQ(g.strings(), (QStringList{"1", "1.5", "2"}));
    }
}

TEST_F(PieChartTest, APlainPieHasAGreyDiscAndASpokeAtTheEndOfEverySlice)
{
    setValues(QStringLiteral("1,1,2"));
    chart->useColoredValues = false;
    const RecordingGraphics g = draw();

    const QList<RecordedCall> ovals = g.calls(QStringLiteral("FillOval"));
    ASSERT_EQ(ovals.size(), 2);
    EXPECT_EQ(ovals.at(1).color, QColor(128, 128, 128));
    EXPECT_TRUE(g.calls(QStringLiteral("FillPolygon")).isEmpty());

    // To the right edge, the top and (a hair short of a full turn) down.
    const QList<QList<int>> expected = {{200, 150, 339, 150}, {200, 150, 200, 10}, {200, 150, 199, 289}};
    const QList<RecordedCall> spokes = g.calls(QStringLiteral("DrawLine"));
    ASSERT_EQ(spokes.size(), expected.size());
    for (qsizetype k = 0; k < spokes.size(); ++k) {
        EXPECT_EQ(spokes.at(k).args, expected.at(k)) << "spoke " << k;
        EXPECT_EQ(spokes.at(k).color, chart->titleColor) << "spoke " << k;
        EXPECT_EQ(spokes.at(k).penWidth, 3) << "spoke " << k;
        EXPECT_EQ(spokes.at(k).penHeight, 3) << "spoke " << k;
    }
}

TEST_F(PieChartTest, ShadowDiscBySize)
{
    struct Case
    {
        int shadowSize;
        QList<QList<int>> ovals;
    };
    const std::vector<Case> cases = {
        {-3, {}},
        {0, {}},
        {1, {{61, 11, 280, 280}}},
        {5, {{65, 15, 280, 280}}},
        {INT_MAX, {{INT_MAX, INT_MAX, 280, 280}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "shadowSize " << c.shadowSize);
        setValues(QStringLiteral("1,1,2"));
        chart->shadowSize = c.shadowSize;
        const RecordingGraphics g = draw();

        QList<QList<int>> ovals;
        for (const RecordedCall &oval : g.calls(QStringLiteral("FillOval"))) {
            ovals.append(oval.args);
            EXPECT_EQ(oval.color, chart->shadowColor);
        }
        EXPECT_EQ(ovals, c.ovals);
    }
}

// The pie has its own layout: it neither computes nor uses a value scale and
// draws no rules.
TEST_F(PieChartTest, LeavesTheValueScaleAlone)
{
    setValues(QStringLiteral("10,20,35"));
    chart->autoScale = true;
    chart->rules = 2;
    chart->max = 7;
    chart->min = 3;
    chart->yzero = 55;
    const LogCapture log;
    const RecordingGraphics g = draw();

    EXPECT_EQ(chart->max, 7);
    EXPECT_EQ(chart->min, 3);
    EXPECT_EQ(chart->yzero, 55);
    EXPECT_TRUE(g.calls(QStringLiteral("DrawLine")).isEmpty());
    for (const QString &line : log.lines())
        EXPECT_FALSE(line.contains(QLatin1String("yZero"))) << line.toStdString();
}

// Without a usable total, largest value or diameter there is no angle, arc
// scale or circle to draw on: the discs that apply are drawn and nothing else.
TEST_F(PieChartTest, PiesWithoutTotalScaleOrDiameterDrawOnlyTheirDiscs)
{
    struct Case
    {
        const char *name;
        QSize control;
        const char *values;
        bool useColoredValues;
        int ovals;
    };
    const std::vector<Case> cases = {
        {"total of zero", {400, 300}, "5,-5", true, 1},
        {"total of zero, plain disc", {400, 300}, "5,-5", false, 2},
        {"every value zero", {400, 300}, "0,0,0", true, 1},
        {"negative values only", {400, 300}, "-1,-2", false, 2},
        {"largest value under one", {400, 300}, "-5,0.5", true, 1},
        {"plot under 20 pixels wide", {15, 300}, "1,1,2", false, 0},
        {"plot of exactly 20 pixels", {400, 20}, "1,1,2", false, 0},
        {"no pixels", {0, 0}, "1,1,2", true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        chart->resize(c.control);
        setValues(QString::fromLatin1(c.values));
        chart->useColoredValues = c.useColoredValues;
        const RecordingGraphics g = draw();

        EXPECT_EQ(chart->chartWidth, c.control.width());
        EXPECT_EQ(chart->chartHeight, c.control.height());
        EXPECT_EQ(g.calls(QStringLiteral("FillOval")).size(), c.ovals);
        EXPECT_TRUE(g.calls(QStringLiteral("FillPolygon")).isEmpty());
        EXPECT_TRUE(g.calls(QStringLiteral("DrawLine")).isEmpty());
        EXPECT_TRUE(g.strings().isEmpty());
        EXPECT_TRUE(chart->valueLabels.isEmpty());
    }
}

// However large the values, or however many, the arc is sampled no finer
// than the circle's pixels and every vertex and label stays on the pie.
TEST_F(PieChartTest, ArcSamplesAreBoundedByTheCirclesPixels)
{
    const QString huge(400, QLatin1Char('9'));
    const auto ones = [](int count) {
        QStringList items;
        for (int i = 0; i < count; ++i)
            items.append(QStringLiteral("1"));
        return items.join(QLatin1Char(','));
    };
    struct Case
    {
        const char *name;
        QString values;
        qsizetype slices;
        int gap; // the most pixels between neighbouring arc vertices; 0: any
    };
    const std::vector<Case> cases = {
        // Slices far larger than the saturated total wind round the circle
        // many times over, so their samples may lie anywhere on it.
        {"a value beyond the 32-bit range", huge + QStringLiteral(",1"), 2, 0},
        {"sums beyond the 32-bit range", QStringLiteral("2147483647,2147483647,5"), 3, 0},
        {"saturated sums brought back down", QStringLiteral("2147483647,2147483647,5,-2147483648"), 4, 0},
        // Here a step of the arc scale is a tenth of a pixel: striding over
        // such steps must still leave the samples about a pixel apart.
        {"26 equal slices", ones(26), 26, 2},
        {"10,000 equal slices", ones(10000), 10000, 2},
    };
    const auto onThePie = [](QPoint p) { return std::abs(p.x() - 200) <= 140 && std::abs(p.y() - 150) <= 140; };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setValues(c.values);
        chart->shadowSize = 0;
        QElapsedTimer timer;
        timer.start();
        const RecordingGraphics g = draw();
        EXPECT_LT(timer.elapsed(), 10000);

        const QList<RecordedCall> polygons = g.calls(QStringLiteral("FillPolygon"));
        ASSERT_EQ(polygons.size(), c.slices);
        qsizetype total = 0;
        qsizetype misplaced = 0;
        qsizetype gaps = 0;
        for (const RecordedCall &polygon : polygons) {
            const QList<QPoint> points = vertices(polygon);
            total += points.size();
            ASSERT_GE(points.size(), 2);
            EXPECT_EQ(points.first(), QPoint(200, 150));
            for (qsizetype k = 1; k < points.size(); ++k) {
                const QPoint p = points.at(k);
                if (!onThePie(p)) {
                    if (misplaced++ == 0)
                        ADD_FAILURE() << "vertex " << k << " at " << p.x() << "," << p.y();
                }
                // Only the closing vertex of a slice may jump.
                const QPoint step = p - points.at(k - 1);
                if (c.gap > 0 && k >= 2 && k + 1 < points.size()
                    && std::max(std::abs(step.x()), std::abs(step.y())) > c.gap) {
                    if (gaps++ == 0)
                        ADD_FAILURE() << "vertex " << k << " lies " << step.x() << "," << step.y() << " from the last";
                }
            }
        }
        EXPECT_EQ(misplaced, 0);
        EXPECT_EQ(gaps, 0);
        EXPECT_LE(total, 4 * c.slices + 8 * 280);

        ASSERT_EQ(chart->valueLabels.size(), c.slices);
        for (const ValueLabel &label : chart->valueLabels)
            EXPECT_TRUE(onThePie(QPoint(label.PointX, label.PointY - 7))) << label.PointX << "," << label.PointY;
    }
}

TEST_F(PieChartTest, SlicePixelsOnARealImage)
{
    struct Case
    {
        bool useColoredValues;
        std::vector<std::pair<QPoint, QColor>> pixels;
    };
    setValues(QStringLiteral("1,1,2"));
    const QColor grey = chart->chartColor;
    const std::vector<Case> cases = {
        {true,
         {{{300, 200}, chart->getPaletteColor(1)},
          {{300, 110}, chart->getPaletteColor(2)},
          {{150, 200}, chart->getPaletteColor(3)},
          {{150, 100}, chart->getPaletteColor(3)},
          {{30, 30}, Qt::white}}},
        {false, {{{300, 200}, grey}, {{150, 100}, grey}, {{270, 150}, chart->titleColor}, {{30, 30}, Qt::white}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.useColoredValues ? "coloured slices" : "plain disc");
        chart->useColoredValues = c.useColoredValues;
        chart->shadowSize = 0;
        chart->valueLabels.clear();
        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            PainterGraphics g(&image);
            chart->pieChart(g);
        }
        for (const auto &[point, colour] : c.pixels)
            EXPECT_EQ(image.pixelColor(point), colour) << point.x() << "," << point.y();
    }
}

} // namespace
