// A stack of polygons must come out exactly as filling them one after
// another does, however much later polygons cover of earlier ones.

#include "polygonfill.h"
#include "polygonstack.h"

#include <QImage>
#include <QPolygon>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

struct Shape
{
    QPolygon points;
    QRgb color;
};

using Stack = std::function<std::vector<Shape>(std::mt19937 &, QSize)>;

QRgb anyColor(std::mt19937 &random)
{
    return qRgb(int(random() % 256), int(random() % 256), int(random() % 256));
}

// Slices of a pie from its centre, each a few samples of its arc, spread
// round the circle or winding round it many times over.
std::vector<Shape> slices(std::mt19937 &random, QSize size, int count, double spread, int samples)
{
    const QPoint centre(size.width() / 2, size.height() / 2);
    const double radius = std::min(size.width(), size.height()) / 2.0 - 4;
    std::vector<Shape> shapes;
    double at = 0;
    for (int i = 0; i < count; ++i) {
        // Widths run from 0.2 to just under 1.2 times spread, in radians. With a spread of 25 one
        // slice covers 5 to 30 radians, close to five turns at most, and so can overlap itself.
        const double width = spread * (0.2 + (random() % 1000) / 1000.0);
        QPolygon shape{centre};
        for (int k = 0; k <= samples; ++k) {
            const double a = at + width * k / samples;
            shape << QPoint(int(centre.x() + std::sin(a) * radius), int(centre.y() + std::cos(a) * radius));
        }
        // About one slice in three steps back by 0.7 of its width. After a slice from 0 to 1 the
        // next then starts at -0.7 and can cover part of this slice and of what was drawn before
        // it; otherwise it starts at 1, where this one ends.
        at += width * (random() % 3 == 0 ? -0.7 : 1.0);
        shapes.push_back({shape, anyColor(random)});
    }
    return shapes;
}

TEST(PolygonStack, FillsAsOneAfterAnother)
{
    struct Case
    {
        const char *name;
        Stack stack;
    };
    const std::vector<Case> cases = {
        {"a pie of a few slices", [](std::mt19937 &r, QSize s) { return slices(r, s, 7, 0.9, 12); }},
        {"slices winding round hundreds of times",
         [](std::mt19937 &r, QSize s) { return slices(r, s, 3000, 0.4, 2); }},
        {"thin slices winding round", [](std::mt19937 &r, QSize s) { return slices(r, s, 2000, 0.02, 1); }},
        {"slices winding within one another", [](std::mt19937 &r, QSize s) { return slices(r, s, 30, 25, 90); }},
        {"shapes anywhere, covering and reaching past the edges",
         [](std::mt19937 &r, QSize s) {
             std::vector<Shape> shapes;
             for (int i = 0; i < 300; ++i) {
                 QPolygon p;
                 // Points run from half a size before the picture to half a size past it: for a
                 // width of 210, from -105 to 314.
                 for (int k = 0, n = 3 + int(r() % 6); k < n; ++k)
                     p << QPoint(int(r() % (2 * s.width())) - s.width() / 2,
                                 int(r() % (2 * s.height())) - s.height() / 2);
                 shapes.push_back({p, anyColor(r)});
             }
             return shapes;
         }},
        {"rectangles covering one another",
         [](std::mt19937 &r, QSize s) {
             std::vector<Shape> shapes;
             for (int i = 0; i < 200; ++i) {
                 const QPoint a(int(r() % s.width()), int(r() % s.height()));
                 // QRect counts both corners in, so an offset of (0, 0) still gives a rectangle of
                 // one pixel.
                 shapes.push_back({QPolygon(QRect(a, a + QPoint(int(r() % 90), int(r() % 90)))), anyColor(r)});
             }
             return shapes;
         }},
    };
    const std::vector<std::pair<QSize, QImage::Format>> targets = {
        {{210, 170}, QImage::Format_ARGB32_Premultiplied},
        {{333, 91}, QImage::Format_RGB32},
        {{70, 300}, QImage::Format_ARGB32_Premultiplied},
    };
    std::mt19937 random(5);
    for (const Case &c : cases) {
        for (const auto &[size, format] : targets) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << size.width() << "x" << size.height());
            QImage expected(size, format);
            // An alpha of 120 makes the blend at smooth edges count for the alpha channel too;
            // RGB32 has none and gets 255.
            expected.fill(QColor(200, 180, 160, format == QImage::Format_RGB32 ? 255 : 120));
            QImage stacked = expected.copy();
            PolygonFill fill;
            PolygonStack stack;
            for (const Shape &shape : c.stack(random, size)) {
                ASSERT_TRUE(fill.fill(expected, shape.points.constData(), shape.points.size(), shape.color));
                // The points live in the vector this loop runs over, which is gone before
                // stack.fill, so add must take what it needs from them while it runs.
                stack.add(shape.points.constData(), shape.points.size(), shape.color);
            }
            stack.fill(stacked);
            // Filling must leave the stack empty, or a second fill would paint the same polygons
            // again.
            EXPECT_TRUE(stack.isEmpty());
            ASSERT_TRUE(stacked == expected);
        }
    }
}

} // namespace
