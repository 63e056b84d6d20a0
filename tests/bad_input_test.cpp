// Every draw must come back, promptly and without undefined behaviour, whatever
// the data and the properties hold. Each case below spoils one thing in an
// otherwise ordinary chart and is drawn as every chart type, onto a recorder,
// onto a real picture and onto the control's own surface. The suite runs
// under AddressSanitizer and UndefinedBehaviorSanitizer too.

#include "chartfixture.h"
#include "paintergraphics.h"
#include "recordinggraphics.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>

namespace {

// The four named chart types, followed by two bare numbers. The type is a plain int property, so a
// draw can also meet a number such as 99 and has to return for that as well.
constexpr int kChartTypes[] = {ChartType::bar, ChartType::pie, ChartType::line, ChartType::stackedBar, 0, 99};

// The ordinary chart each case starts from: five series of five values with mixed signs. It runs
// before the spoiler, so a case that sets one property keeps everything else drawable.
void loadSales(TestChart &chart)
{
    chart.clearValues();
    chart.addSeries(QStringLiteral("North"), QStringLiteral("12,-40,77,5,100"));
    chart.addSeries(QStringLiteral("South"), QStringLiteral("-100,3,56,-7,20"));
    chart.addSeries(QStringLiteral("East"), QStringLiteral("45,45,-12,0,88"));
    chart.addSeries(QStringLiteral("West"), QStringLiteral("9,-66,31,72,-1"));
    chart.addSeries(QStringLiteral("Central"), QStringLiteral("60,18,-93,24,37"));
    chart.addLegend(QStringLiteral("Q1,Q2,Q3,Q4,Q5"));
    chart.title = QStringLiteral("Sales");
    // Switched on so that the drawing of values and margins is exercised too.
    chart.seriesValues = true;
    chart.showMargins = true;
}

// Replaces only the data and the legend names; the title and the switches set by loadSales stay.
// The legend gets three names whatever the series hold, so a series of nine values has more values
// than names and a series of one has fewer.
void setSeries(TestChart &chart, const QStringList &texts)
{
    chart.clearValues();
    for (const QString &text : texts)
        chart.addSeries(QStringLiteral("S"), text);
    chart.addLegend(QStringLiteral("a,b,c"));
}

// A named change to an otherwise ordinary chart. The name also forms the test's name, so it must
// stay unique once punctuation is replaced by underscores, and the tiny-control test picks out the
// slow cases by the text "100,000" in it.
struct BadInput
{
    const char *name;
    std::function<void(TestChart &)> spoil;
};

// A number of about 1e400, beyond the largest double of roughly 1.8e308, so it cannot be converted
// to a finite value.
const QString kHugeDigits = QString(400, QLatin1Char('9'));

const std::vector<BadInput> &badInputs()
{
    // Built once, on the first call, and shared by the parameterized suite and the tiny-control
    // test. The spoilers only run inside tests, when the strings defined at file level already
    // exist.
    static const std::vector<BadInput> cases = {
        {"every value zero", [](TestChart &c) { setSeries(c, {"0,0,0", "0,0"}); }},
        {"max equals min, fixed scale", [](TestChart &c) { c.autoScale = false; c.max = 5; c.min = 5; }},
        {"step of zero, fixed scale", [](TestChart &c) { c.autoScale = false; c.max = -5; c.min = 0; }},
        {"max below min, fixed scale", [](TestChart &c) { c.autoScale = false; c.max = -50; c.min = 50; }},
        {"tiny fixed range", [](TestChart &c) { c.autoScale = false; c.max = 1e-300; c.min = 0; }},
        {"huge fixed range", [](TestChart &c) { c.autoScale = false; c.max = 1e308; c.min = -1e308; }},
        {"negative margins", [](TestChart &c) { c.marginLeft = c.marginRight = c.marginTop = c.marginBottom = -500; }},
        {"zero margins", [](TestChart &c) { c.marginLeft = c.marginRight = c.marginTop = c.marginBottom = 0; }},
        {"huge margins", [](TestChart &c) { c.marginLeft = c.marginRight = c.marginTop = c.marginBottom = INT_MAX; }},
        {"most negative margins", [](TestChart &c) { c.marginLeft = c.marginRight = c.marginTop = c.marginBottom = INT_MIN; }},
        {"zero pen width", [](TestChart &c) { c.chartLineWidth = 0; }},
        {"negative pen width", [](TestChart &c) { c.chartLineWidth = -7; }},
        {"huge pen width", [](TestChart &c) { c.chartLineWidth = INT_MAX; }},
        {"most negative pen width", [](TestChart &c) { c.chartLineWidth = INT_MIN; }},
        {"zero text sizes", [](TestChart &c) { c.labelTextSize = c.titleTextSize = c.legendTextSize = 0; }},
        {"negative text sizes", [](TestChart &c) { c.labelTextSize = c.titleTextSize = c.legendTextSize = -12; }},
        {"huge text sizes", [](TestChart &c) { c.labelTextSize = c.titleTextSize = c.legendTextSize = INT_MAX; }},
        {"huge node sizes", [](TestChart &c) { c.nodeSize = c.legendNodeSize = INT_MAX; }},
        {"most negative node sizes", [](TestChart &c) { c.nodeSize = c.legendNodeSize = INT_MIN; }},
        {"huge shadow", [](TestChart &c) { c.shadowSize = INT_MAX; }},
        {"most negative shadow", [](TestChart &c) { c.shadowSize = INT_MIN; }},
        {"huge legend spacing", [](TestChart &c) { c.legendPadding = c.legendLineSpacing = INT_MAX; }},
        {"negative legend spacing", [](TestChart &c) { c.legendPadding = c.legendLineSpacing = INT_MIN; }},
        {"location codes far low",
         [](TestChart &c) {
             // Negating the lowest int, or subtracting one from it, overflows.
             // UndefinedBehaviorSanitizer reports that if a draw calculates with a code before
             // checking its range.
             c.labelSeriesLocation = c.labelValueLocation = c.seriesValueLocation = c.legendLocation = INT_MIN;
         }},
        {"location codes far high",
         [](TestChart &c) {
             // The other end of the range, where adding one is enough to overflow.
             c.labelSeriesLocation = c.labelValueLocation = c.seriesValueLocation = c.legendLocation = INT_MAX;
         }},
        {"every location code 3", [](TestChart &c) {
             c.labelSeriesLocation = c.labelValueLocation = c.seriesValueLocation = c.legendLocation = 3;
         }},
        {"rules across, many", [](TestChart &c) { c.rules = INT_MAX; }},
        {"rules negative", [](TestChart &c) { c.rules = -1; }},
        {"words and odd numbers",
         [](TestChart &c) { setSeries(c, {"abc,1e999,nan,--5", " 5,,", ",,", "-,.,-.", "inf,-inf,+5"}); }},
        {"numbers too large for a double", [](TestChart &c) { setSeries(c, {kHugeDigits + ",-" + kHugeDigits, "1,2"}); }},
        {"huge positive values only", [](TestChart &c) { setSeries(c, {kHugeDigits + "," + kHugeDigits, kHugeDigits}); }},
        {"sums beyond 32 bits", [](TestChart &c) { setSeries(c, {"2000000000,2000000000,2000000000", "-2000000000,-2000000000"}); }},
        {"fractions below one", [](TestChart &c) { setSeries(c, {"0.5,0.25,0.1", "0.3"}); }},
        {"negative values only", [](TestChart &c) { setSeries(c, {"-5,-10,-1", "-3"}); }},
        {"pie total of zero", [](TestChart &c) { setSeries(c, {"5,-5", "1"}); }},
        {"later series longer than the first", [](TestChart &c) { setSeries(c, {"1", "1,2,3,4,5,6,7,8,9"}); }},
        {"empty later series", [](TestChart &c) { setSeries(c, {"1,2,3", "", ""}); }},
        {"empty caption and title", [](TestChart &c) { c.captions[1].clear(); c.title.clear(); }},
        {"captions with many carriage returns",
         [](TestChart &c) {
             // Starts at 1 because slot 0 of the captions belongs to no series.
             for (int i = 1; i < c.captions.size(); ++i)
                 c.captions[i] = repeated(QStringLiteral("x"), 5000, QChar(13));
             c.title = repeated(QStringLiteral("T"), 5000, QChar(13));
         }},
        {"legend names with carriage returns and many names",
         [](TestChart &c) { c.addLegend(repeated(QStringLiteral("a\rb"), 5000)); }},
        {"autoScaleLegend off, no names", [](TestChart &c) { c.autoScaleLegend = false; c.addLegend(QString()); }},
        {"zero values hidden", [](TestChart &c) { c.showZeroValues = false; setSeries(c, {"0,5,0", "0,0,7"}); }},
        {"plain pie with spokes", [](TestChart &c) { c.useColoredValues = false; }},
        {"26 series of 26 values",
         [](TestChart &c) {
             // Drops the sales data first, so that the chart holds exactly the series A to Z: 26
             // times 26 values, 676 in all.
             c.clearValues();
             for (int i = 0; i < 26; ++i)
                 c.addSeries(QString(QChar('A' + i)), counting(26));
         }},
        {"one series of 100,000 values", [](TestChart &c) { setSeries(c, {counting(100000)}); c.labelValues = false; }},
        {"one series of 100,000 labelled values", [](TestChart &c) { setSeries(c, {counting(100000)}); }},
    };
    return cases;
}

// Draws the chart as every chart type onto a recorder, a real picture and
// the control's own surface.
void drawEverywhere(TestChart &chart)
{
    for (const int type : kChartTypes) {
        // Names the chart type in a failure message, since every type passes through the same
        // lines.
        SCOPED_TRACE(type);
        chart.chartType = type;
        RecordingGraphics recorder(chart.width(), chart.height());
        chart.drawToGraphics(recorder);

        // A QImage with a side of zero is a null image that cannot be painted on, so each side is
        // at least 1. The chart keeps its own size: a control of 0 x 300 is drawn on a picture of
        // 1 x 300.
        QImage picture(qMax(chart.width(), 1), qMax(chart.height(), 1), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        {
            // The inner block ends the painting object while the picture still exists and before
            // the chart turns to its own surface.
            PainterGraphics g(&picture);
            chart.drawToGraphics(g);
        }
        // Uses the control's own surface, then clears it and draws the legend alone. The legend
        // thus also runs outside a full draw, with the same spoiled properties.
        chart.redraw();
        chart.clearChart();
        chart.drawLegend();
    }
}

class BadInputTest : public ::testing::TestWithParam<BadInput>
{
};

TEST_P(BadInputTest, EveryChartTypeDrawsAndReturns)
{
    // The order matters: the chart is opened and filled before it is spoiled, because several
    // spoilers change captions that only exist once series were added.
    auto chart = makeOpenChart();
    loadSales(*chart);
    GetParam().spoil(*chart);

    LogCapture log;
    QElapsedTimer timer;
    timer.start();
    // No picture is compared. A case passes when all draws return, within the guard below, without
    // a crash or a sanitizer report.
    drawEverywhere(*chart);
    // A hang guard, not a speed test: generous enough for a sanitizer build
    // of the 100,000-value cases, while a walk that never ends would still
    // hit it long before the test runner's own timeout.
    EXPECT_LT(timer.elapsed(), 300000);
}

// GoogleTest accepts only letters, digits and underscores in these names. Each other character is
// replaced on its own, so "max equals min, fixed scale" becomes max_equals_min__fixed_scale, with
// two underscores for the comma and the space. Two names that end up equal are rejected.
INSTANTIATE_TEST_SUITE_P(Cases, BadInputTest, ::testing::ValuesIn(badInputs()),
                         [](const ::testing::TestParamInfo<BadInput> &info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
                             return name.toStdString();
                         });

// Inputs that once made a single draw take seconds. Each draw of each chart
// type must come back within the limit, which leaves a sanitizer build room
// but still catches a draw that hangs for seconds.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kDrawLimitMs = 8000;
#else
// Applies to one draw, not to a whole case: each chart type is measured twice, once on a picture
// and once on the control's surface.
constexpr qint64 kDrawLimitMs = 1000;
#endif

// 20,000 letters without a space, so wrapping finds no word boundary to break at.
const QString kUnbreakableWord(20000, QLatin1Char('W'));

// Puts the long word in the title, in every caption and in the third legend name, all at the same
// text size. The legend's first two names stay short, so short and long names meet in one legend.
void longWordEverywhere(TestChart &c, int textSize)
{
    c.titleTextSize = c.labelTextSize = c.legendTextSize = textSize;
    c.title = kUnbreakableWord;
    for (int i = 1; i < c.captions.size(); ++i)
        c.captions[i] = kUnbreakableWord;
    c.addLegend(QStringLiteral("Q1,Q2,") + kUnbreakableWord);
}

// Draws the chart as every chart type onto a picture and onto its own
// surface, each draw within the limit.
void expectEveryDrawWithinTheLimit(TestChart &chart)
{
    LogCapture log;
    for (const int type : kChartTypes) {
        SCOPED_TRACE(testing::Message() << "chart type " << type);
        chart.chartType = type;
        QImage picture(chart.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        QElapsedTimer timer;
        timer.start();
        {
            PainterGraphics g(&picture);
            chart.drawToGraphics(g);
        }
        EXPECT_LT(timer.elapsed(), kDrawLimitMs) << "onto a picture";
        timer.restart();
        chart.redraw();
        EXPECT_LT(timer.elapsed(), kDrawLimitMs) << "onto the own surface";
    }
}

TEST(BadInputDrawTime, EveryDrawReturnsWithinTheLimit)
{
    const std::vector<BadInput> cases = {
        {"caption row far above the surface",
         [](TestChart &c) {
             c.marginTop = -20000000;
             c.labelTextSize = 300;
             for (int i = 1; i < c.captions.size(); ++i)
                 c.captions[i] = kUnbreakableWord;
         }},
        {"caption row at the most negative margin", [](TestChart &c) {
             c.marginTop = INT_MIN;
             c.labelTextSize = c.titleTextSize = INT_MAX;
             for (int i = 1; i < c.captions.size(); ++i)
                 c.captions[i] = kUnbreakableWord;
         }},
        {"long word at text size 300", [](TestChart &c) { longWordEverywhere(c, 300); }},
        {"long word at text size 2000", [](TestChart &c) { longWordEverywhere(c, 2000); }},
        {"pie values that cancel out", [](TestChart &c) {
             setSeries(c, {QStringLiteral("1000000000,-1000000000,999999999,-999999999")});
         }},
        {"many pie values that nearly cancel out", [](TestChart &c) {
             setSeries(c, {repeated(QStringLiteral("1000000000,-999999999"), 1000) + QStringLiteral(",1")});
             c.labelValues = false;
         }},
        {"100,000 values winding a pie round hundreds of times", [](TestChart &c) {
             setSeries(c, {counting(100000)});
             c.labelValues = false;
         }},
    };
    for (const BadInput &input : cases) {
        SCOPED_TRACE(input.name);
        auto chart = makeOpenChart();
        loadSales(*chart);
        input.spoil(*chart);
        expectEveryDrawWithinTheLimit(*chart);
    }
}

// The smallest controls: no pixels at all, one pixel, and a plot too small
// for a pie. The cheap bad inputs are drawn on each as well.
TEST(BadInputTinyControl, EveryCaseDrawsOnTinyControls)
{
    // Zero in both directions and in only one: with 0 x 300 the height looks usable while no pixel
    // exists, and 728 x 0 is the reverse.
    const QSize sizes[] = {{0, 0}, {1, 1}, {15, 12}, {0, 300}, {728, 0}};
    for (const QSize size : sizes) {
        for (const BadInput &input : badInputs()) {
            // Leaves out the two cases with 100,000 values, which would be repeated for five sizes
            // and six types. The choice hangs on the text of the name, so renaming such a case
            // would bring it back in.
            if (QString::fromLatin1(input.name).contains(QLatin1String("100,000")))
                continue;
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " " << input.name);
            // Built anew for every pair of size and case, because a spoiler's changes are never
            // undone.
            auto chart = makeOpenChart(size.width(), size.height());
            loadSales(*chart);
            input.spoil(*chart);
            LogCapture log;
            drawEverywhere(*chart);
        }
    }
}

// Lines wider than Qt's fixed-point text positions hold (about 17,000 'W'
// at text size 2000) once measured negative, so they were taken to fit and
// drawn unwrapped at every line-chart node. Measured as they are, they wrap,
// or lie wholly off the surface and are skipped, in every place text goes.
TEST(BadInputWideText, LinesBeyondQtsFixedPointDrawWithinTheLimit)
{
    const QString wide(30000, QLatin1Char('W'));
    auto chart = makeOpenChart();
    loadSales(*chart);
    chart->clearValues();
    for (int i = 0; i < 26; ++i)
        chart->addSeries(QString(QChar('A' + i)), counting(26));
    chart->labelTextSize = chart->titleTextSize = chart->legendTextSize = 2000;
    chart->title = wide;
    for (int i = 1; i < chart->captions.size(); ++i)
        chart->captions[i] = wide;
    chart->addLegend(QStringLiteral("Q1,") + wide);
    expectEveryDrawWithinTheLimit(*chart);
}

} // namespace

// ---------------------------------------------------------------------------
// Large pies. Every draw of up to 100,000 values, or of a series text of up
// to 1 MB, at text sizes up to 200 and on controls up to 2000 x 2000, comes
// back within the draw limit, onto a picture and onto the own surface; a pie
// of 26 values within a tenth of it.
namespace {

// Random numbers from low to high with the given decimals, of a fixed seed
// so that every run draws the same.
QString randomValues(int count, double low, double high, int decimals)
{
    std::mt19937 random(9);
    std::uniform_real_distribution<double> value(low, high);
    QStringList fields;
    fields.reserve(count);
    for (int i = 0; i < count; ++i)
        fields.append(QString::number(value(random), 'f', decimals));
    return fields.join(QLatin1Char(','));
}

// item joined by commas up to a text of 1 MB.
QString megabyteOf(const QString &item)
{
    return repeated(item, (1 << 20) / int(item.size() + 1));
}

#if defined(__SANITIZE_ADDRESS__)
// Unoptimised and instrumented, filling and shaping take many times longer
// than the draw limit allows for; a draw that hangs still shows.
constexpr qint64 kLargePieLimitMs = 40000;
#else
constexpr qint64 kLargePieLimitMs = kDrawLimitMs;
#endif

// Values from -100 to 100 adding up to 2: each slice winds round the disc
// dozens of times.
const QString kMixed26 = QStringLiteral("46,33,99,92,8,30,80,-73,11,30,-67,-83,-80,45,-13,-49,44,-76,-48,-19,23,"
                                        "-15,-86,86,28,-44");

struct LargePie
{
    const char *name;
    QString values;
    QSize control;
    int textSize;
    qint64 limitMs;
};

void expectPieDrawsWithin(const LargePie &pie)
{
    SCOPED_TRACE(pie.name);
    auto chart = makeOpenChart(pie.control.width(), pie.control.height());
    chart->clearValues();
    chart->addSeries(QStringLiteral("S"), pie.values);
    chart->chartType = ChartType::pie;
    chart->labelTextSize = pie.textSize;
    LogCapture log;
    QImage picture(chart->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QElapsedTimer timer;
    timer.start();
    {
        PainterGraphics g(&picture);
        chart->drawToGraphics(g);
    }
    EXPECT_LT(timer.elapsed(), pie.limitMs) << "onto a picture";
    // On a screen of pixel ratio r the own surface has r * r times the
    // pixels of the control.
    const qreal ratio = chart->devicePixelRatioF();
    timer.restart();
    chart->redraw();
    EXPECT_LT(timer.elapsed(), pie.limitMs * ratio * ratio) << "onto the own surface";
}

} // namespace

TEST(BadInputPieDrawTime, LargePiesDrawWithinTheLimit)
{
    const std::vector<LargePie> cases = {
        {"100,000 random floats", randomValues(100000, -100, 100, 3), {728, 315}, 12, kLargePieLimitMs},
        {"100,000 random floats at text size 200", randomValues(100000, 0, 100, 3), {2000, 2000}, 200,
         kLargePieLimitMs},
        {"100,000 values winding the pie round hundreds of times", counting(100000), {2000, 2000}, 12,
         kLargePieLimitMs},
        {"8,000 positive slices", randomValues(8000, 1, 100, 0), {2000, 2000}, 12, kLargePieLimitMs},
        {"1 MB of commas", QString(1 << 20, QLatin1Char(',')), {728, 315}, 12, kLargePieLimitMs},
        {"1 MB of 1,-1,", megabyteOf(QStringLiteral("1,-1")), {728, 315}, 12, kLargePieLimitMs},
        {"1 MB of ones", megabyteOf(QStringLiteral("1")), {728, 315}, 12, kLargePieLimitMs},
        {"1 MB of ones at text size 200", megabyteOf(QStringLiteral("1")), {2000, 2000}, 200, kLargePieLimitMs},
        {"26 mixed values adding up to 2 on a large control", kMixed26, {2000, 2000}, 12, kLargePieLimitMs},
    };
    for (const LargePie &pie : cases)
        expectPieDrawsWithin(pie);
}

TEST(BadInputPieDrawTime, PiesOf26ValuesDrawInATenthOfTheLimit)
{
    const std::vector<LargePie> cases = {
        {"26 mixed values adding up to 2", kMixed26, {728, 315}, 12, kDrawLimitMs / 10},
        {"26 mixed values adding up to 3", QStringLiteral("-35,-85,-74,97,26,45,67,-28,35,-53,-38,-74,-39,93,-37,69,"
                                                          "-10,92,17,-96,-72,4,83,84,-3,-65"),
         {728, 315}, 12, kDrawLimitMs / 10},
        {"26 positive values at text size 200", randomValues(26, 1, 100, 2), {728, 315}, 200, kDrawLimitMs / 10},
    };
    for (const LargePie &pie : cases)
        expectPieDrawsWithin(pie);
}
