// Filled shapes that draws repeat, blended from kept patches: the pixels must
// be those of filling the shape afresh.

#include "chartfixture.h"
#include "paintergraphics.h"
#include "shapecache.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QColor kPaper(250, 240, 200);

// Shapes in several colours, overlapping, some reaching past the edges.
void drawShapes(Graphics &g)
{
    g.ForeColor(QColor(200, 30, 30));
    g.FillOval(10, 12, 150, 90);
    g.ForeColor(QColor(20, 140, 60));
    g.FillPolygon({0, 80, 60, 230, 10, 190, 130, 60, 110});
    g.ForeColor(QColor(40, 40, 180));
    g.FillOval(-30, 70, 90, 90);
    g.FillPolygon({0, 150, 50, 260, 80, 150, 140, 250, 20});
    g.ForeColor(QColor(90, 90, 90));
    g.FillOval(170, -20, 80, 60);
}

TEST(ShapeCache, RepeatedShapesDrawTheSamePixelsAsFreshFills)
{
    struct Case
    {
        const char *name;
        qreal ratio;
        QImage::Format format;
    };
    const std::vector<Case> cases = {
        {"ratio 1", 1, QImage::Format_ARGB32_Premultiplied},
        {"ratio 2", 2, QImage::Format_ARGB32_Premultiplied},
        {"32-bit opaque", 1, QImage::Format_RGB32},
        {"16-bit, always filled", 1, QImage::Format_RGB16},
        {"ratio 1.5, always filled", 1.5, QImage::Format_ARGB32_Premultiplied},
    };
    const auto chart = makeOpenChart(240, 150); // holds the thread's caches
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QImage> draws;
        for (int i = 0; i < 3; ++i) {
            QImage image = filledImage(QSize(240, 150), c.ratio, c.format, kPaper);
            {
                // The block destroys g before the image is stored, so each copy is taken after
                // painting has ended.
                PainterGraphics g(&image);
                drawShapes(g);
            }
            draws.push_back(image);
        }
        // As the next test checks on the cache itself, a shape is filled directly at first sight,
        // gets a patch at the second and reuses it at the third. Draw 1 therefore covers making a
        // patch and draw 2 reusing it, wherever patches are kept.
        EXPECT_EQ(draws[1], draws[0]);
        EXPECT_EQ(draws[2], draws[0]);
    }

    // A whole pie, redrawn.
    for (const qreal ratio : {1.0, 2.0}) {
        // The chart made at the top of the test is still alive here, so the caches it holds
        // outlast each pie.
        auto pie = makeOpenChart(300, 200);
        pie->clearValues();
        pie->addSeries(QStringLiteral("P"), QStringLiteral("31,12,88,45,7"));
        pie->addLegend(QStringLiteral("a,b,c,d,e"));
        pie->chartType = ChartType::pie;
        std::vector<QImage> draws;
        for (int i = 0; i < 3; ++i) {
            QImage image = filledImage(QSize(300, 200), ratio, QImage::Format_ARGB32_Premultiplied, kPaper);
            {
                PainterGraphics g(&image);
                pie->drawToGraphics(g);
            }
            draws.push_back(image);
        }
        EXPECT_EQ(draws[2], draws[0]) << "pie at ratio " << ratio;
    }
}

TEST(ShapeCache, AShapeSeenAgainGetsAPatchOfItsFill)
{
    ShapeCache cache;
    const QRect area(5, 5, 40, 30);
    int fills = 0;
    // The painter works in the patch's own coordinates: the ellipse spans 1 to 39 by 1 to 29
    // inside the 40 by 30 patch, although area starts at (5, 5).
    const auto fill = [&](QPainter &painter) {
        ++fills;
        painter.setBrush(QColor(0, 0, 255));
        painter.drawEllipse(1, 1, 38, 28);
    };
    EXPECT_EQ(cache.patch({1, 2, 3}, area, 1, fill), nullptr) << "seen once: filled directly";
    const QImage *patch = cache.patch({1, 2, 3}, area, 1, fill);
    ASSERT_NE(patch, nullptr);
    // The same pointer, not just equal pixels, shows that the kept patch is handed out; the count
    // below shows that three calls painted once.
    EXPECT_EQ(cache.patch({1, 2, 3}, area, 1, fill), patch);
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(patch->size(), area.size());
    // The corner lies outside the ellipse and must stay transparent, or blending the patch would
    // cover what is behind it. Pixel (20, 15) is the ellipse's centre.
    EXPECT_EQ(qAlpha(patch->pixel(0, 0)), 0);
    EXPECT_EQ(patch->pixel(20, 15), qRgb(0, 0, 255));
    EXPECT_EQ(cache.patch({1, 2, 4}, area, 1, fill), nullptr) << "another shape";
}

} // namespace
