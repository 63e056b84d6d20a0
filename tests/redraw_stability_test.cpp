// Every redraw of an unchanged chart gives the pixels of its first draw,
// whatever its texts hold and whatever the device pixel ratio: the measures
// and layouts kept from one draw to the next may make a redraw cheaper, never
// different.

#include "chartfixture.h"
#include "controlsurface.h"
#include "paintergraphics.h"

#include <QFontDatabase>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <vector>

namespace {

struct Texts
{
    const char *name;
    std::function<void(TestChart &)> apply;
};

const std::vector<Texts> &textCases()
{
    static const std::vector<Texts> cases = {
        {"plain Latin", [](TestChart &) {}},
        {"Chinese title and legend",
         [](TestChart &c) {
             c.title = QStringLiteral("销售 2024 年");
             c.addLegend(QStringLiteral("一季度,二季度,Q3,Q4"));
         }},
        {"Devanagari title and captions",
         [](TestChart &c) {
             c.title = QStringLiteral("बिक्री का सार");
             c.captions[1] = QStringLiteral("उत्तर");
         }},
        {"full-width digits",
         [](TestChart &c) {
             c.title = QStringLiteral("Ｓａｌｅｓ １２３４");
             c.captions[2] = QStringLiteral("５６");
         }},
        {"line and paragraph separators",
         [](TestChart &c) {
             c.title = QStringLiteral("Sales\u2028by quarter");
             c.captions[1] = QStringLiteral("North\u2029East");
             c.addLegend(QStringLiteral("Q1\u2028first,Q2,Q3,Q4"));
         }},
        {"large labels", [](TestChart &c) { c.labelTextSize = c.titleTextSize = c.legendTextSize = 90; }},
        {"a pie winding back on itself",
         [](TestChart &c) {
             c.clearValues();
             c.addSeries(QStringLiteral("Winding"),
                         repeated(QStringLiteral("10"), 16) + QStringLiteral(",-160,4,-2"));
             c.chartType = ChartType::pie;
         }},
    };
    return cases;
}

// Chart types a set of texts is drawn as: all, unless it sets its own.
bool drawnAs(const Texts &texts, int type)
{
    return QString::fromLatin1(texts.name) != QLatin1String("a pie winding back on itself") || type == ChartType::pie;
}

constexpr qreal kRatios[] = {1, 1.25, 1.5, 2};

// Draws the chart onto one target, a new one or the same one each time.
using Target = std::function<QImage(TestChart &)>;

Target picture(qreal ratio)
{
    return [ratio](TestChart &chart) {
        QImage image = filledImage(chart.size(), ratio);
        PainterGraphics g(&image);
        chart.drawToGraphics(g);
        return image;
    };
}

// The own surface at the ratio, its settings kept from one draw to the next.
Target ownSurface(qreal ratio)
{
    auto surface = std::make_shared<ControlSurface>();
    return [surface, ratio](TestChart &chart) {
        surface->resize(chart.size(), ratio);
        const auto g = surface->open();
        chart.drawToGraphics(*g);
        return surface->image().copy();
    };
}

TEST(RedrawStability, TheSecondAndThirdDrawsGiveTheFirstDrawsPixels)
{
    if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        std::cout << "No font with Chinese characters is installed: the fallback-font cases draw boxes.\n";
    for (const Texts &texts : textCases()) {
        for (const int type : kPlotTypes) {
            if (!drawnAs(texts, type))
                continue;
            for (const qreal ratio : kRatios) {
                const std::pair<const char *, Target> targets[] = {{"picture", picture(ratio)},
                                                                   {"own surface", ownSurface(ratio)}};
                for (const auto &[where, draw] : targets) {
                    SCOPED_TRACE(testing::Message() << texts.name << ", chart type " << type << ", ratio " << ratio
                                                    << ", " << where);
                    // A chart of its own for each target, so that its first
                    // draw is the first time its texts are seen.
                    auto chart = makeOpenChart(728, 315);
                    loadSampleChart(*chart, type);
                    texts.apply(*chart);
                    const QImage first = draw(*chart);
                    const QImage second = draw(*chart);
                    const QImage third = draw(*chart);
                    EXPECT_TRUE(second == first) << "second draw";
                    EXPECT_TRUE(third == first) << "third draw";
                }
            }
        }
    }
}

} // namespace
