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

namespace {

constexpr int kChartTypes[] = {ChartType::bar, ChartType::pie, ChartType::line, ChartType::stackedBar, 0, 99};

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
    chart.seriesValues = true;
    chart.showMargins = true;
}

void setSeries(TestChart &chart, const QStringList &texts)
{
    chart.clearValues();
    for (const QString &text : texts)
        chart.addSeries(QStringLiteral("S"), text);
    chart.addLegend(QStringLiteral("a,b,c"));
}

struct BadInput
{
    const char *name;
    std::function<void(TestChart &)> spoil;
};

const QString kHugeDigits = QString(400, QLatin1Char('9'));

const std::vector<BadInput> &badInputs()
{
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
             c.labelSeriesLocation = c.labelValueLocation = c.seriesValueLocation = c.legendLocation = INT_MIN;
         }},
        {"location codes far high",
         [](TestChart &c) {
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
        SCOPED_TRACE(type);
        chart.chartType = type;
        RecordingGraphics recorder(chart.width(), chart.height());
        chart.drawToGraphics(recorder);

        QImage picture(qMax(chart.width(), 1), qMax(chart.height(), 1), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        {
            PainterGraphics g(&picture);
            chart.drawToGraphics(g);
        }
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
    auto chart = makeOpenChart();
    loadSales(*chart);
    GetParam().spoil(*chart);

    LogCapture log;
    QElapsedTimer timer;
    timer.start();
    drawEverywhere(*chart);
    // A hang guard, not a speed test: generous enough for a sanitizer build
    // of the 100,000-value cases, while a walk that never ends would still
    // hit it long before the test runner's own timeout.
    EXPECT_LT(timer.elapsed(), 300000);
}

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
constexpr qint64 kDrawLimitMs = 1000;
#endif

const QString kUnbreakableWord(20000, QLatin1Char('W'));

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
    const QSize sizes[] = {{0, 0}, {1, 1}, {15, 12}, {0, 300}, {728, 0}};
    for (const QSize size : sizes) {
        for (const BadInput &input : badInputs()) {
            if (QString::fromLatin1(input.name).contains(QLatin1String("100,000")))
                continue;
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " " << input.name);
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
