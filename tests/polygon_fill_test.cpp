// The fast polygon fill must give the pixels QPainter gives, to the bit: on
// every kind of outline the chart makes and some it never makes, over
// opaque, transparent and 24-bit backgrounds, at device pixel ratios 1 and 2.

#include "polygonfill.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

// A background of every colour, partly transparent where the format has an
// alpha channel.
QImage noise(QSize size, QImage::Format format, std::mt19937 &random)
{
    QImage image(size, format);
    const bool alpha = format == QImage::Format_ARGB32_Premultiplied;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // The picture is cut into tiles of 16 by 16 pixels, and tiles whose column and row add
            // up to a multiple of 3 get a random alpha in each pixel. Pixel (20, 5) lies in tile
            // (1, 0), sum 1, and stays opaque; pixel (20, 40) lies in tile (1, 2), sum 3, and
            // varies.
            const int a = alpha && (x / 16 + y / 16) % 3 == 0 ? int(random() % 256) : 255;
            // setPixel stores the value as given, so it must already be premultiplied to be valid
            // in that format; at alpha 255 this changes nothing.
            image.setPixel(x, y, qPremultiply(qRgba(int(random() % 256), int(random() % 256), int(random() % 256), a)));
        }
    }
    return image;
}

using Outline = std::function<QPolygon(std::mt19937 &, QSize)>;

QPoint anywhere(std::mt19937 &random, QSize size, int beyond)
{
    const int w = size.width() + 2 * beyond;
    const int h = size.height() + 2 * beyond;
    // The remainder is made an int before beyond is taken off, as unsigned arithmetic would wrap
    // instead of going below zero. A width of 100 with 10 beyond gives x from -10 to 109.
    return {int(random() % w) - beyond, int(random() % h) - beyond};
}

// A pie slice as the chart samples it: the centre, points on the circle and
// the slice's end, the samples wide apart or winding round many times.
QPolygon slice(std::mt19937 &random, QSize size, double turns, int samples)
{
    const QPoint centre(size.width() / 2, size.height() / 2);
    const double radius = std::min(size.width(), size.height()) / 2.0 - 3;
    const double start = (random() % 1000) / 1000.0 * 6.283;
    QPolygon shape{centre};
    for (int i = 0; i <= samples; ++i) {
        const double a = start + turns * 6.283 * i / samples;
        // The cut to whole pixels can put neighbouring samples on the same point: a quarter turn
        // in 60 steps at radius 27 moves about 0.7 pixels a step. The fill thus meets repeated
        // vertices too.
        shape << QPoint(int(centre.x() + std::sin(a) * radius), int(centre.y() + std::cos(a) * radius));
    }
    return shape;
}

TEST(PolygonFill, GivesQPaintersPixels)
{
    struct Case
    {
        const char *name;
        Outline outline;
    };
    const std::vector<Case> cases = {
        {"triangles and quads inside",
         [](std::mt19937 &r, QSize s) {
             QPolygon p;
             for (int i = 0, n = 3 + int(r() % 2); i < n; ++i)
                 p << anywhere(r, s, 0);
             return p;
         }},
        {"many vertices reaching past every edge",
         [](std::mt19937 &r, QSize s) {
             QPolygon p;
             // With a width of 100 the points run from -200 to 299 across, so edges cross the
             // borders and one another and may lie wholly outside.
             for (int i = 0, n = 5 + int(r() % 40); i < n; ++i)
                 p << anywhere(r, s, 2 * s.width());
             return p;
         }},
        {"thin slices", [](std::mt19937 &r, QSize s) { return slice(r, s, 0.002 * (r() % 10), 1 + int(r() % 3)); }},
        {"slices of a quarter turn", [](std::mt19937 &r, QSize s) { return slice(r, s, 0.25, 60); }},
        {"slices winding round many times",
         [](std::mt19937 &r, QSize s) { return slice(r, s, 3 + r() % 40, 17 + int(r() % 200)); }},
        {"specks around one point",
         [](std::mt19937 &r, QSize s) {
             QPolygon p;
             for (int i = 0; i < 4; ++i)
                 p << QPoint(s.width() / 2, s.height() / 2) + QPoint(int(r() % 5) - 2, int(r() % 5) - 2);
             return p;
         }},
        {"rectangles and points on one line",
         [](std::mt19937 &r, QSize s) {
             const QPoint a = anywhere(r, s, 10);
             const QPoint b = anywhere(r, s, 10);
             // The third point lies twice as far from a as b does, so the points stay on one line
             // and enclose nothing.
             return r() % 2 ? QPolygon(QRect(a, b)) : QPolygon({a, b, a + 2 * (b - a), a});
         }},
    };
    struct Target
    {
        const char *name;
        QImage::Format format;
        int ratio;
    };
    const std::vector<Target> targets = {
        {"premultiplied", QImage::Format_ARGB32_Premultiplied, 1},
        {"premultiplied at ratio 2", QImage::Format_ARGB32_Premultiplied, 2},
        {"RGB32", QImage::Format_RGB32, 1},
    };
    // The fixed seed makes a failure repeatable. One generator serves every case, so a case put in
    // or changed shifts the shapes of those that follow.
    std::mt19937 random(11);
    for (const Case &c : cases) {
        for (const Target &t : targets) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << t.name);
            const QSize size(40 + int(random() % 200), 30 + int(random() % 150));
            QImage theirs = noise(size * t.ratio, t.format, random);
            theirs.setDevicePixelRatio(t.ratio);
            QImage ours = theirs.copy();
            QPainter painter(&theirs);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            // One fill object and one pair of pictures serve all 25 shapes, so anything left over
            // from an earlier shape can show in a later one.
            PolygonFill fill;
            for (int k = 0; k < 25; ++k) {
                const QPolygon shape = c.outline(random, size);
                const QRgb color = qRgb(int(random() % 256), int(random() % 256), int(random() % 256));
                painter.setBrush(QColor(color));
                painter.drawPolygon(shape);
                // QPainter scales logical points by the picture's ratio itself, while the fill
                // takes device pixels: (10, 7) becomes (20, 14) at ratio 2.
                QPolygon onDevice = shape;
                for (QPoint &p : onDevice)
                    p *= t.ratio;
                ASSERT_TRUE(fill.fill(ours, onDevice.constData(), onDevice.size(), color));
            }
            painter.end();
            ASSERT_TRUE(theirs == ours);
        }
    }
}

TEST(PolygonFill, LeavesShapesReachingFarToQPainter)
{
    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QImage before = image.copy();
    const QPolygon far({{10, 10}, {40, 20}, {30000, 40}});
    PolygonFill fill;
    // A refusal must come before the first pixel is written, so that the caller can hand the same
    // shape to QPainter over an intact picture.
    EXPECT_FALSE(fill.fill(image, far.constData(), far.size(), qRgb(1, 2, 3)));
    EXPECT_TRUE(image == before);
}

TEST(PolygonFill, TakesOnlyThirtyTwoBitImages)
{
    // Format_ARGB32 has 32 bits as well but is refused: its colours are not premultiplied.
    const std::vector<std::pair<QImage::Format, bool>> cases = {
        {QImage::Format_ARGB32_Premultiplied, true},
        {QImage::Format_RGB32, true},
        {QImage::Format_ARGB32, false},
        {QImage::Format_RGB16, false},
        {QImage::Format_RGB888, false},
    };
    for (const auto &[format, taken] : cases)
        EXPECT_EQ(PolygonFill::supports(QImage(8, 8, format)), taken) << format;
}

} // namespace
