#pragma once

#include "polygonraster.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRgb>

#include <array>
#include <cstdint>
#include <vector>

// Polygons filled one after another onto a 32-bit image, with the pixels
// PolygonFill would give them, while only the blends that can still show are
// made.
//
// Every blend of an opaque fill is, channel by channel, a rising function of
// what lay below. So once the blends a pixel still gets, applied to a pixel
// of all zeros and to one of all 255s, give the same result, they give it
// whatever lay below, and no earlier polygon can change the pixel: it is
// settled. A fill that covers a pixel fully settles it at once; blends that
// each cover it partly settle it once the colour below has faded out of them
// to the last bit.
//
// The stack is therefore worked through from its last polygon back to its
// first, a band of rows at a time: each pixel gathers its blends until it is
// settled and then takes its final value, and what is left unsettled is
// blended first to last at the end. Rows, and whole bands, in which an
// earlier polygon reaches only settled pixels are not even rasterized. A pie
// whose slices wind round it hundreds of times thus costs about what its
// topmost turns cost, and its pixels are those of drawing every slice.
//
// One bound keeps the time within reach whatever the polygons: a pixel takes
// at most 1,024 partial blends, the last, on what lay below. Blends that
// barely cover a pixel move it by a rounding step or none and need never
// settle it; so many of them reach one pixel only where a thousand polygons
// share an edge through it, and they can only move it by a few steps.
class PolygonStack
{
public:
    // Whether polygons in the drawing surface's point-list layout (element 0
    // unused), in logical pixels of a width by height surface, cover one
    // another so much that stacking them pays.
    static bool pays(const QList<QList<int>> &polygons, int width, int height);

    // Adds a polygon through points (device pixels of the image to be
    // filled, within PolygonFill's reach) in an opaque colour.
    void add(const QPoint *points, qsizetype count, QRgb opaqueColor);
    bool isEmpty() const { return polygons_.empty(); }

    // Fills every polygon added, first to last, onto image, and empties the
    // stack.
    void fill(QImage &image);

private:
    struct Polygon
    {
        std::size_t first;
        std::size_t count;
        QRgb color;
        int top;
        int bottom;
    };

    // A blend a pixel still gets, and the one it gets next: of a later
    // polygon, as the polygons are worked through from the last. Blend 0
    // stands for none.
    struct Blend
    {
        QRgb color;
        int next;
        int coverage;
    };

    // What a pixel of the band has gathered: the first of its blends and how
    // many there are.
    struct Gathered
    {
        int first = 0;
        int count = 0;
    };

    void fillBand(QImage &image, int top, int rows, const std::vector<std::uint32_t> &polygons);
    // Whether the polygon can reach a pixel of the band not settled yet, and
    // the columns, first to last, within which it can.
    bool reachesOpenPixels(const Polygon &polygon, int top, int rows, int &first, int &last);
    // Whether the polygon may cover a pixel of the band not settled yet, in
    // the columns first to last: false only when it surely covers none.
    bool mayCoverOpenPixels(const Polygon &polygon, int top, int rows, int first, int last);
    // Whether the polygon may give the pixel at (x, y) any coverage: an edge
    // touches it, or it lies inside.
    bool mayCover(const Polygon &polygon, int x, int y) const;
    // Covers the pixels from one column to another of line, row of the
    // band, fully: each that is not settled yet takes its final value.
    void cover(QRgb *line, int row, int from, int to, QRgb color);
    // Gathers a blend of a partial coverage for pixel x of line, and settles
    // it once the blends gathered give it one value whatever lies below.
    void gather(QRgb *line, int row, int x, QRgb color, int coverage);
    // The first pixel not settled at or after x, and the last at or before
    // it, in row of the band.
    int nextOpen(int row, int x);
    int previousOpen(int row, int x);
    void settle(int row, int x);
    // Counts a pixel of the tile settled.
    void closeIn(int tile);

    std::vector<QPoint> points_;
    std::vector<Polygon> polygons_;
    // Left, top, right and bottom of all the points.
    std::array<int, 4> bounds_{};

    // The band being filled, across the columns from left_ that the
    // polygons span: per row, the next pixel not settled at or after each
    // column and the last at or before it (union-finds over the settled
    // ones); per tile of the band the
    // count of pixels not settled, and the next tile with any; and what each
    // pixel gathered.
    int left_ = 0;
    int span_ = 0;
    std::vector<int> next_;
    std::vector<int> previous_;
    std::vector<int> openInTile_;
    std::vector<int> nextOpenTile_;
    std::vector<Gathered> gathered_;
    std::vector<Blend> blends_;
    PolygonRaster raster_;
};
