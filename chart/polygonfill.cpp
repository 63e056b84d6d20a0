#include "polygonfill.h"

#include <QColor>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdlib>

namespace {

// QPainter clips an outline itself once it reaches beyond about 2^15
// device pixels, and cuts span positions to 16 bits: beyond these bounds its
// fills are its own.
constexpr int kMaxReach = 16000;
constexpr int kMaxImageSide = 32000;

// Fills the testing shapes onto two copies of one picture, one with QPainter
// and one here, and tells whether they came out the same.
bool matchesQPainter()
{
    QImage picture(61, 47, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qPremultiply(qRgba(x * 4, y * 5, (x * y) % 256, x % 7 == 0 ? 90 : 255)));
    }
    const QList<QPolygon> shapes = {
        // A star winding round its middle twice, reaching past three edges.
        QPolygon({{30, 23}, {70, 5}, {4, 40}, {50, -9}, {20, 60}, {-8, 2}, {58, 44}}),
        // A sliver from the middle to the rim, and one along a row.
        QPolygon({{30, 23}, {33, 46}, {34, 46}}),
        QPolygon({{2, 20}, {59, 21}, {59, 22}}),
        // A pixel's worth, straight edges on pixel borders, a shape from the
        // left beyond the picture, and a spike folded back on itself.
        QPolygon({{10, 10}, {11, 10}, {10, 11}}),
        QPolygon({{40, 30}, {48, 30}, {48, 41}, {40, 41}}),
        QPolygon({{-30, 5}, {25, 12}, {-4, 33}}),
        QPolygon({{15, 35}, {45, 37}, {15, 35}, {45, 36}}),
    };
    QImage theirs = picture.copy();
    QImage ours = picture.copy();
    PolygonFill fill;
    QPainter painter(&theirs);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < shapes.size(); ++i) {
        const QRgb color = qRgb(int(40 * i) % 256, 255 - int(30 * i), int(90 + 20 * i) % 256);
        painter.setBrush(QColor(color));
        painter.drawPolygon(shapes.at(i));
        if (!fill.fill(ours, shapes.at(i).constData(), shapes.at(i).size(), color))
            return false;
    }
    painter.end();
    return theirs == ours;
}

} // namespace

bool PolygonFill::supports(const QImage &image)
{
    static const bool sameAsQPainter = matchesQPainter();
    const QImage::Format format = image.format();
    return sameAsQPainter && (format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32)
           && image.width() <= kMaxImageSide && image.height() <= kMaxImageSide;
}

bool PolygonFill::withinReach(const QPoint *points, qsizetype count)
{
    return std::all_of(points, points + count,
                       [](QPoint p) { return std::abs(p.x()) <= kMaxReach && std::abs(p.y()) <= kMaxReach; });
}

bool PolygonFill::fill(QImage &image, const QPoint *points, qsizetype count, QRgb opaqueColor)
{
    if (!withinReach(points, count))
        return false;
    if (!raster_.prepare(points, std::size_t(count), image.width(), image.height()))
        return true;
    for (int y = raster_.top(); y < raster_.bottom(); ++y) {
        QRgb *line = scanLine(image, y);
        raster_.coverRow(y, [&](int x, int length, int coverage) { blend(line + x, length, coverage, opaqueColor); });
    }
    return true;
}

QRgb *PolygonFill::scanLine(QImage &image, int y)
{
    return reinterpret_cast<QRgb *>(const_cast<uchar *>(image.constScanLine(y)));
}
