// Which slices of a winding pie show: the slices that later ones cover are
// left out once the pie fills its disc many times over, and no others.

#include "chartfixture.h"
#include "conversions.h"
#include "pieoverdraw.h"
#include "recordinggraphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

int totalOf(const QList<double> &values)
{
    int total = 0;
    for (const double v : values)
        total = conv::toPixel(double(total) + v);
    return total;
}

// Whether a later slice covers the point at position p, checked the slow way.
bool coveredLater(const QList<double> &values, qsizetype slice, double p, double turn)
{
    int cum = 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const double v = values.at(i);
        if (i > slice && v > 0) {
            if (v >= turn)
                return true;
            const double offset = std::fmod(std::fmod(p - cum, turn) + turn, turn);
            if (offset < v)
                return true;
        }
        cum = conv::toPixel(double(cum) + v);
    }
    return false;
}

TEST(PieOverdraw, PiesThatFillTheirDiscAFewTimesShowEverySlice)
{
    const QString cases[] = {
        QStringLiteral("1,1,2"),
        QStringLiteral("2,-1,3"),
        QStringLiteral("2147483647,2147483647,5,-2147483648"),
        repeated(QStringLiteral("1"), 10000),
        repeated(QStringLiteral("10,-9"), 8),
    };
    for (const QString &text : cases) {
        SCOPED_TRACE(text.left(40).toStdString());
        const QList<double> values = conv::numbers(text);
        const QList<bool> shown = pieoverdraw::shownSlices(values, totalOf(values));
        EXPECT_EQ(shown, QList<bool>(values.size(), true));
    }
}

TEST(PieOverdraw, OnlyCoveredSlicesAreLeftOut)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> value(-100, 100);
    const QString fixed[] = {
        repeated(QStringLiteral("100,-99"), 200),
        repeated(QStringLiteral("1000000000,-999999999"), 50) + QStringLiteral(",1"),
    };
    std::vector<QList<double>> cases;
    for (const QString &text : fixed)
        cases.push_back(conv::numbers(text));
    for (int n = 0; n < 20; ++n) {
        QList<double> values;
        for (int i = 0; i < 400; ++i)
            values.append(value(random));
        cases.push_back(values);
    }

    int leftOut = 0;
    for (const QList<double> &values : cases) {
        const int total = totalOf(values);
        if (total == 0)
            continue;
        const double turn = std::abs(total);
        const QList<bool> shown = pieoverdraw::shownSlices(values, total);
        ASSERT_EQ(shown.size(), values.size());
        int cum = 0;
        for (qsizetype i = 0; i < values.size(); ++i) {
            const double v = values.at(i);
            if (!shown.at(i)) {
                ++leftOut;
                ASSERT_GT(v, 0);
                // Probe the slice at many points: every one lies under a later slice.
                for (int step = 0; step < 16; ++step) {
                    const double p = cum + std::min(v, turn) * (step + 0.5) / 16;
                    ASSERT_TRUE(coveredLater(values, i, p, turn)) << "slice " << i << " at " << p;
                }
            }
            cum = conv::toPixel(double(cum) + v);
        }
        // The last slice with an arc always shows.
        for (qsizetype i = values.size() - 1; i >= 0; --i) {
            if (values.at(i) > 0) {
                EXPECT_TRUE(shown.at(i));
                break;
            }
        }
    }
    EXPECT_GT(leftOut, 0);
}

TEST(PieOverdraw, AWindingPieFillsOnlyTheSlicesOnTop)
{
    // 100,000 values from -100 to 100 leave a total of -5047: the slices wind
    // round the disc about 500 times.
    auto chart = makeBareChart(400, 300);
    chart->addSeries(QStringLiteral("S"), counting(100000));
    chart->chartType = ChartType::pie;
    chart->shadowSize = 0;

    RecordingGraphics g(400, 300);
    chart->drawToGraphics(g);
    qsizetype filled = 0;
    for (const RecordedCall &polygon : g.calls(QStringLiteral("FillPolygon")))
        filled += polygon.args.size() >= 7 ? 1 : 0;
    EXPECT_LT(filled, 1000);
    // Every slice keeps its label.
    EXPECT_EQ(chart->valueLabels.size(), 100000);
}

} // namespace
