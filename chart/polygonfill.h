#pragma once

#include "polygonraster.h"

#include <QImage>
#include <QPoint>
#include <QRgb>

// Antialiased polygon fills onto 32-bit images, pixel for pixel as QPainter
// fills them, in time that grows with the rows and the outline they cover.
//
// Qt's raster engine keeps the cells of a scanline in a list it searches for
// every new cell, and redoes the whole outline for every band of rows its
// small memory pool holds: a slice reaching a thousand pixels from a pie's
// centre costs it hundreds of microseconds, and a polygon winding round a
// circle many times, seconds. Here the coverage comes row by row from
// PolygonRaster, which computes it with Qt's own integer steps, and is
// blended with Qt's arithmetic for an opaque solid fill.
//
// Only odd-even fills in an opaque colour onto premultiplied ARGB32 or RGB32
// images go this way, the fills the chart makes. Before the first fill the
// result is compared with QPainter's on a few testing shapes; should a Qt
// build rasterize differently, every fill is left to QPainter.
class PolygonFill
{
public:
    // Whether fills onto image take this road.
    static bool supports(const QImage &image);

    // Fills the polygon through the points, in device pixels of image, as
    // QPainter::drawPolygon() with antialiasing, no pen and the odd-even rule
    // would. False, with nothing drawn, when the points reach too far for
    // QPainter to take them as they are; the caller then leaves them to it.
    bool fill(QImage &image, const QPoint *points, qsizetype count, QRgb opaqueColor);

    // Whether points lie near enough to the image for fill() to take them.
    static bool withinReach(const QPoint *points, qsizetype count);

    // Blends a run of one coverage (1 to 255) of an opaque colour onto
    // pixels, as Qt blends a solid fill.
    static void blend(QRgb *pixels, int length, int coverage, QRgb opaqueColor)
    {
        if (coverage == 255) {
            for (int i = 0; i < length; ++i)
                pixels[i] = opaqueColor;
            return;
        }
        const QRgb share = byteMul(opaqueColor, uint(coverage));
        const uint rest = 255 - uint(coverage);
        for (int i = 0; i < length; ++i)
            pixels[i] = share + byteMul(pixels[i], rest);
    }

    // Where the raster engine paints: the image's own pixels, also when a
    // copy shares them, so that a fill never detaches them from under it.
    static QRgb *scanLine(QImage &image, int y);

private:
    // Qt's exact per-channel product of a premultiplied pixel and an 8-bit
    // alpha, rounded as it rounds it.
    static QRgb byteMul(QRgb x, uint a)
    {
        uint t = (x & 0xff00ff) * a;
        t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
        t &= 0xff00ff;
        x = ((x >> 8) & 0xff00ff) * a;
        x = x + ((x >> 8) & 0xff00ff) + 0x800080;
        x &= 0xff00ff00;
        return x | t;
    }

    PolygonRaster raster_;
};
