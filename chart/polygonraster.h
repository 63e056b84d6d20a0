#pragma once

#include <QPoint>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// The antialiased coverage of a polygon's pixels, row by row, computed with
// the very integer steps of Qt's raster engine, so that blending it as Qt
// blends a solid fill gives QPainter's pixels to the bit.
//
// Qt keeps positions in 1/256 pixel. For every pixel an edge passes through
// it records a "cell": how far the edge sweeps down the pixel (cover) and how
// much of the pixel lies left of it (area). A pixel's coverage is the cover
// of all cells to its left in its row plus its own area, folded by the
// odd-even rule. Where an edge crosses a row border, Qt steps its x by whole
// fractions and rounds down; the crossing at any row follows from the edge's
// ends alone, so every row is computed by itself, without walking the edges
// from their start, and rows nobody asks for cost nothing.
//
// Outside the clip (the image) cells are handled as Qt handles them: those
// left of it gather just left of it, where only their cover counts, and
// those right of it or in other rows are dropped.
class PolygonRaster
{
public:
    // Takes the polygon through points (device pixels), clipped to a width
    // by height image. False when it covers no row of the image.
    bool prepare(const QPoint *points, std::size_t count, int width, int height);

    // The rows the polygon can cover, within the image. Rows may be asked
    // for in any order, each as often as needed; one after another, top to
    // bottom, they cost least.
    int top() const { return minY_; }
    int bottom() const { return maxY_; }

    // The columns that row y of the polygon can cover: from the leftmost to
    // the rightmost pixel its edges pass through there, within the image.
    // False when no edge passes through the row.
    bool rowExtent(int y, int &first, int &last);

    // Calls visit(x, length, coverage) for the runs of row y that have a
    // coverage, 1 to 255, left to right; only for the columns from first to
    // last when given. Edges wholly left of them then count only for how
    // far they sweep down, and those right of them not at all, so a narrow
    // window costs little however far the row reaches.
    template <typename Visit>
    void coverRow(int y, Visit &&visit);
    template <typename Visit>
    void coverRow(int y, int first, int last, Visit &&visit);

private:
    static constexpr int kPixelBits = 8;
    static constexpr qint64 kOnePixel = qint64(1) << kPixelBits;
    // Beyond this many edges crossing a row, its cells are summed column by
    // column rather than sorted.
    static constexpr std::size_t kManyEdges = 24;

    struct Edge
    {
        // Ends in 1/256 pixel, and the row each lies in.
        qint64 x1;
        qint64 x2;
        int fy1;
        int fy2;
        int row1;
        int row2;
        bool down;
        int firstRow;
        int lastRow;
        // The crossing with the k-th row border after row1 lies at
        // x1 + floor((start + k * step) / rise); lift and rem are step
        // divided by rise, so that the crossings follow one another exactly
        // as Qt steps through them.
        qint64 start;
        qint64 step;
        qint64 rise;
        qint64 lift;
        qint64 rem;
        // The last crossing worked out, k, and the one before it: quotients
        // and remainders of their division by rise.
        int k;
        qint64 quotient;
        qint64 remainder;
        qint64 before;
        qint64 beforeRemainder;
    };

    // Where an edge enters and leaves a row.
    struct Segment
    {
        qint64 x1;
        qint64 x2;
        int y1;
        int y2;
    };

    struct Cell
    {
        int x = 0;
        int cover = 0;
        qint64 area = 0;
    };

    // A pixel's coverage from the area the cells give it, a whole pixel
    // being 2 × 256 × 256, folded by the odd-even rule as Qt folds it.
    static int coverageOf(qint64 area)
    {
        int coverage = int(area >> (2 * kPixelBits + 1 - 8));
        if (coverage < 0)
            coverage = -coverage;
        coverage &= 511;
        if (coverage > 256)
            return 512 - coverage;
        return coverage == 256 ? 255 : coverage;
    }

    void restart();
    void advance(int y);
    // Brings the edge's last crossing to the k-th.
    void cross(Edge &edge, int k) const;
    // Where the edge enters and leaves row y, in 1/256 pixel, y measured
    // from the row's top.
    void segment(Edge &edge, int y, qint64 &x1, int &y1, qint64 &x2, int &y2) const;
    // The pieces of the edges that sweep down part of row y, worked out once
    // per row.
    const std::vector<Segment> &segmentsOf(int y);
    // The cells of row y that count for the columns from first to last,
    // sorted by column; those left of first gathered in the column before it.
    void collectCells(int y, int first, int last);

    int minX_ = 0;
    int maxX_ = 0;
    int minY_ = 0;
    int maxY_ = 0;

    // Edges by the first row they reach, and those reaching the current row.
    std::vector<Edge> edges_;
    std::size_t nextEdge_ = 0;
    std::vector<std::size_t> active_;
    int lastRow_ = 0;
    int activeUntil_ = 0;
    std::vector<Segment> segments_;
    int segmentsRow_ = 0;

    // Room for the cells of a row, the first cellCount_ of them in use, and
    // a row of columns to sum many cells in, from the one left of the clip.
    std::vector<Cell> cells_;
    std::size_t cellCount_ = 0;
    std::vector<Cell> rowCells_;
};

template <typename Visit>
void PolygonRaster::coverRow(int y, Visit &&visit)
{
    coverRow(y, minX_, maxX_ - 1, std::forward<Visit>(visit));
}

template <typename Visit>
void PolygonRaster::coverRow(int y, int first, int last, Visit &&visit)
{
    collectCells(y, first, last);
    const auto run = [&visit](int from, int length, qint64 area) {
        const int coverage = coverageOf(area);
        if (coverage != 0)
            visit(from, length, coverage);
    };
    qint64 cover = 0;
    int x = first;
    const Cell *cell = cells_.data();
    const Cell *const end = cell + cellCount_;
    while (cell != end) {
        const int cx = cell->x;
        qint64 area = cell->area;
        qint64 cellCover = cell->cover;
        for (++cell; cell != end && cell->x == cx; ++cell) {
            cellCover += cell->cover;
            area += cell->area;
        }
        if (cx > x && cover != 0)
            run(x, cx - x, cover * 2 * kOnePixel);
        cover += cellCover;
        const qint64 pixelArea = cover * 2 * kOnePixel - area;
        if (pixelArea != 0 && cx >= first)
            run(cx, 1, pixelArea);
        x = cx + 1;
    }
    if (last >= x && cover != 0)
        run(x, last + 1 - x, cover * 2 * kOnePixel);
}
