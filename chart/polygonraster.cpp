/*
 * Turns a polygon into sorted coverage cells for one pixel row at a time. prepare clips the
 * outline and stores its edges by first row. For a row, segmentsOf has advance pick the edges
 * reaching it and segment cut each to that row, with cross supplying the border crossings.
 * rowExtent and collectCells both read those pieces, and collectCells leaves its result in cells_
 * for coverRow to sum. Edge list, active list and cached row are shared state, so prepare must
 * have returned true before a row is asked for.
 */
#include "polygonraster.h"

#include <algorithm>
#include <cstdlib>

namespace {

int pixelOf(qint64 position)
{
    // The shift rounds down for negative positions too: -1 lies in pixel -1, where a division by
    // 256 would put it in pixel 0.
    return int(position >> 8);
}

qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    // Division truncates towards zero, so a negative inexact quotient comes out one too high: -7 /
    // 2 gives -3, and as -6 > -7 it becomes -4. This holds only for a positive b; callers pass
    // rise, which is above zero because level edges are skipped.
    return q * b > a ? q - 1 : q;
}

} // namespace

bool PolygonRaster::prepare(const QPoint *points, std::size_t count, int width, int height)
{
    edges_.clear();
    if (count < 2)
        return false;
    int left = points[0].x();
    int right = left;
    int top = points[0].y();
    int bottom = top;
    for (std::size_t i = 1; i < count; ++i) {
        left = std::min(left, points[i].x());
        right = std::max(right, points[i].x());
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    // On false the bounds and row state still belong to the previous polygon.
    if (right <= 0 || bottom <= 0 || left >= width || top >= height)
        return false;
    // The upper bounds are exclusive: a polygon from x = 3 to 10 in an image 8 wide gets columns 3
    // to 7.
    minX_ = std::max(left, 0);
    maxX_ = std::min(right, width);
    minY_ = std::max(top, 0);
    maxY_ = std::min(bottom, height);

    for (std::size_t i = 0; i < count; ++i) {
        const QPoint a = points[i];
        const QPoint b = points[i + 1 < count ? i + 1 : 0];
        // A level edge sweeps down no pixel, so it adds nothing to any cell.
        if (a.y() == b.y())
            continue;
        Edge edge;
        edge.x1 = qint64(a.x()) << kPixelBits;
        edge.x2 = qint64(b.x()) << kPixelBits;
        const qint64 y1 = qint64(a.y()) << kPixelBits;
        const qint64 y2 = qint64(b.y()) << kPixelBits;
        edge.row1 = pixelOf(y1);
        edge.row2 = pixelOf(y2);
        edge.fy1 = int(y1 - (qint64(edge.row1) << kPixelBits));
        edge.fy2 = int(y2 - (qint64(edge.row2) << kPixelBits));
        const qint64 dx = edge.x2 - edge.x1;
        edge.down = y2 > y1;
        // Numerator of the x offset at the first border met. For an edge from (0, 0) to (1, 3), dx
        // is 256 and rise 768, so start and step are 65536, lift is 85 and rem 256. The crossings
        // then lie at 85, 170 and 256, the third gaining one as the remainders add up to 768.
        edge.start = edge.down ? (kOnePixel - edge.fy1) * dx : edge.fy1 * dx;
        edge.step = kOnePixel * dx;
        edge.rise = edge.down ? y2 - y1 : y1 - y2;
        edge.lift = floorDiv(edge.step, edge.rise);
        edge.rem = edge.step - edge.lift * edge.rise;
        // No crossing is known yet. The first one asked for is 0 or more, so -2 is neither equal
        // nor next to it and cross divides in full; -1 would make 0 look like a successor and step
        // from unset quotients.
        edge.k = -2;
        edge.firstRow = std::min(edge.row1, edge.row2);
        edge.lastRow = std::max(edge.row1, edge.row2);
        if (edge.lastRow < minY_ || edge.firstRow >= maxY_)
            continue;
        edges_.push_back(edge);
    }
    // advance takes edges with an index that only moves forward, and active_ holds positions in
    // this order, so the sort must come before any row is read.
    std::sort(edges_.begin(), edges_.end(), [](const Edge &a, const Edge &b) { return a.firstRow < b.firstRow; });
    if (edges_.size() > kManyEdges) {
        // One column more than the clip, for what gathers left of it. The cells must start at
        // zero, since collectCells adds to them and clears only what it used.
        const std::size_t columns = std::size_t(maxX_ - minX_) + 1;
        rowCells_.assign(columns, Cell{});
        if (cells_.size() < columns)
            cells_.resize(columns);
    }
    restart();
    return true;
}

void PolygonRaster::restart()
{
    // The row above the clip matches no row that is asked for, so neither the cached pieces nor
    // lastRow_ can be mistaken for current ones after a new polygon.
    segmentsRow_ = minY_ - 1;
    nextEdge_ = 0;
    active_.clear();
    lastRow_ = minY_ - 1;
    activeUntil_ = lastRow_;
}

void PolygonRaster::advance(int y)
{
    if (y == lastRow_)
        return;
    // Edges that ended have left the active list, so going back up means collecting again from the
    // top. The crossings kept in the edges stay valid, as they depend on the ends alone.
    if (y < lastRow_)
        restart();
    lastRow_ = y;
    // Edges leave the active ones only once some edge among them has ended.
    if (y > activeUntil_) {
        activeUntil_ = maxY_;
        std::size_t kept = 0;
        for (const std::size_t e : active_) {
            if (edges_[e].lastRow >= y) {
                // Compacts in place: kept never overtakes the element being read.
                active_[kept++] = e;
                activeUntil_ = std::min(activeUntil_, edges_[e].lastRow);
            }
        }
        active_.resize(kept);
    }
    // A first row further down may skip edges that ended above it.
    for (; nextEdge_ < edges_.size() && edges_[nextEdge_].firstRow <= y; ++nextEdge_) {
        if (edges_[nextEdge_].lastRow >= y) {
            activeUntil_ = std::min(activeUntil_, edges_[nextEdge_].lastRow);
            active_.push_back(nextEdge_);
        }
    }
}

inline void PolygonRaster::cross(Edge &edge, int k) const
{
    if (k == edge.k)
        return;
    if (k == edge.k + 1) {
        edge.before = edge.quotient;
        edge.beforeRemainder = edge.remainder;
        edge.quotient += edge.lift;
        edge.remainder += edge.rem;
        // Both remainders are below rise, so their sum is below twice rise and one carry is
        // enough.
        if (edge.remainder >= edge.rise) {
            edge.remainder -= edge.rise;
            ++edge.quotient;
        }
    } else if (k == edge.k - 1) {
        // An upward edge read top to bottom needs falling k, and takes this branch. It undoes the
        // forward step, borrowing from the quotient when the remainder drops below zero.
        edge.quotient = edge.before;
        edge.remainder = edge.beforeRemainder;
        edge.before -= edge.lift;
        edge.beforeRemainder -= edge.rem;
        if (edge.beforeRemainder < 0) {
            edge.beforeRemainder += edge.rise;
            --edge.before;
        }
    } else {
        const qint64 previous = edge.start + (k - 1) * edge.step;
        edge.before = floorDiv(previous, edge.rise);
        edge.beforeRemainder = previous - edge.before * edge.rise;
        const qint64 numerator = previous + edge.step;
        edge.quotient = floorDiv(numerator, edge.rise);
        edge.remainder = numerator - edge.quotient * edge.rise;
    }
    edge.k = k;
}

inline void PolygonRaster::segment(Edge &edge, int y, qint64 &x1, int &y1, qint64 &x2, int &y2) const
{
    if (edge.row1 == edge.row2) {
        x1 = edge.x1;
        y1 = edge.fy1;
        x2 = edge.x2;
        y2 = edge.fy2;
        return;
    }
    // k counts the borders crossed since row1, so the edge enters this row at crossing k - 1 and
    // leaves at k. A downward edge enters at the top, 0, an upward one at the bottom, 256.
    const int k = edge.down ? y - edge.row1 : edge.row1 - y;
    const int entry = edge.down ? 0 : int(kOnePixel);
    const bool last = y == edge.row2;
    if (!last)
        cross(edge, k);
    else if (k > 0)
        cross(edge, k - 1);
    // The crossing k - 1 is the quotient when the edge's last row is
    // reached, and the one before otherwise.
    x1 = k == 0 ? edge.x1 : edge.x1 + (last ? edge.quotient : edge.before);
    y1 = k == 0 ? edge.fy1 : entry;
    x2 = last ? edge.x2 : edge.x1 + edge.quotient;
    y2 = last ? edge.fy2 : int(kOnePixel) - entry;
}

const std::vector<PolygonRaster::Segment> &PolygonRaster::segmentsOf(int y)
{
    if (segmentsRow_ == y)
        return segments_;
    advance(y);
    segments_.resize(active_.size());
    std::size_t count = 0;
    for (const std::size_t e : active_) {
        Segment &piece = segments_[count];
        segment(edges_[e], y, piece.x1, piece.y1, piece.x2, piece.y2);
        // A piece that sweeps nothing is overwritten by the next. Points lie on whole pixels, so
        // an edge's lower end always leaves such a piece in the row beneath it.
        if (piece.y1 != piece.y2)
            ++count;
    }
    segments_.resize(count);
    segmentsRow_ = y;
    return segments_;
}

bool PolygonRaster::rowExtent(int y, int &first, int &last)
{
    const std::vector<Segment> &pieces = segmentsOf(y);
    if (pieces.empty())
        return false;
    qint64 lo = std::min(pieces.front().x1, pieces.front().x2);
    qint64 hi = std::max(pieces.front().x1, pieces.front().x2);
    for (const Segment &piece : pieces) {
        lo = std::min({lo, piece.x1, piece.x2});
        hi = std::max({hi, piece.x1, piece.x2});
    }
    // Clamping keeps a row whose edges all lie left of the clip: it yields the first column, since
    // their cover still counts there.
    first = std::clamp(pixelOf(lo), minX_, maxX_ - 1);
    last = std::clamp(pixelOf(hi), minX_, maxX_ - 1);
    return true;
}

// The part of an edge within one row, from (x1, y1) to (x2, y2), split at
// the pixel borders as Qt splits it, each crossing rounded down: add gets
// each piece's pixel, area and cover.
template <typename Add>
void walkSegment(qint64 x1, int y1, qint64 x2, int y2, Add &&add)
{
    constexpr qint64 onePixel = 256;
    int ex1 = pixelOf(x1);
    const int ex2 = pixelOf(x2);
    const qint64 fx1 = x1 - qint64(ex1) * onePixel;
    const qint64 fx2 = x2 - qint64(ex2) * onePixel;
    if (ex1 == ex2) {
        // Area is doubled to stay whole: an upright edge through the middle of a pixel gives (128
        // + 128) * 256 = 65536, half of a full pixel's 131072.
        add(ex1, (fx1 + fx2) * (y2 - y1), y2 - y1);
        return;
    }
    qint64 dx = x2 - x1;
    // p / dx is the height gained up to the first pixel border; first is that border's x within
    // the pixel, 256 going right and 0 going left. dx cannot be zero here, as the ends lie in
    // different pixels.
    qint64 p = (onePixel - fx1) * (y2 - y1);
    qint64 first = onePixel;
    int incr = 1;
    if (dx < 0) {
        p = fx1 * (y2 - y1);
        first = 0;
        incr = -1;
        dx = -dx;
    }
    qint64 delta = p / dx;
    qint64 mod = p % dx;
    if (mod < 0) {
        --delta;
        mod += dx;
    }
    add(ex1, (fx1 + first) * delta, delta);
    ex1 += incr;
    qint64 reached = y1 + delta;
    if (ex1 != ex2) {
        p = onePixel * (y2 - y1);
        qint64 lift = p / dx;
        qint64 rem = p % dx;
        if (rem < 0) {
            --lift;
            rem += dx;
        }
        // Shifting the remainder down by dx turns the carry test into a sign test.
        mod -= dx;
        while (ex1 != ex2) {
            delta = lift;
            mod += rem;
            if (mod >= 0) {
                mod -= dx;
                ++delta;
            }
            add(ex1, onePixel * delta, delta);
            reached += delta;
            ex1 += incr;
        }
    }
    // The last pixel takes whatever height is left, so the covers add up to y2 - y1 despite
    // rounding. From x = 128 to 640 over a full row they are 64, 128 and 64.
    add(ex2, (fx2 + onePixel - first) * (y2 - reached), y2 - reached);
}

void PolygonRaster::collectCells(int y, int first, int last)
{
    const std::vector<Segment> &pieces = segmentsOf(y);
    // Cells left of the clip gather in the column just left of it, as do
    // those left of the columns asked for; those right of either are
    // dropped. Where they gather only their cover counts.
    const int limit = last + 1;
    const auto column = [first](int x) { return x < first ? first - 1 : x; };

    // A row that many edges cross has many cells: they are summed in a row
    // of columns, which comes out sorted, instead of being sorted.
    if (pieces.size() > kManyEdges) {
        // Shifts the base so that row can be indexed by device column, with minX_ - 1 at the start
        // of rowCells_. This needs first >= minX_ and last < maxX_.
        Cell *row = rowCells_.data() - (minX_ - 1);
        int lowest = limit;
        int highest = first - 1;
        for (const Segment &piece : pieces) {
            const qint64 x1 = piece.x1;
            const qint64 x2 = piece.x2;
            const int y1 = piece.y1;
            const int y2 = piece.y2;
            if (pixelOf(std::min(x1, x2)) >= limit)
                continue;
            if (pixelOf(std::max(x1, x2)) < first) {
                row[first - 1].cover += y2 - y1;
                lowest = std::min(lowest, first - 1);
                highest = std::max(highest, first - 1);
                continue;
            }
            walkSegment(x1, y1, x2, y2, [&](int x, qint64 area, qint64 cover) {
                x = column(x);
                if (x >= limit)
                    return;
                row[x].area += area;
                row[x].cover += int(cover);
                lowest = std::min(lowest, x);
                highest = std::max(highest, x);
            });
        }
        cellCount_ = 0;
        for (int x = lowest; x <= highest; ++x) {
            if (row[x].area != 0 || row[x].cover != 0) {
                cells_[cellCount_++] = {x, row[x].cover, row[x].area};
                // Cleared as it is read, so the next row finds zeros without wiping every column.
                row[x] = Cell{};
            }
        }
        return;
    }

    // Every piece of an edge within the row adds to one cell for each pixel
    // it passes through; room for all of them is made before they come.
    std::size_t room = 0;
    for (const Segment &piece : pieces)
        room += std::size_t(std::abs(pixelOf(piece.x2) - pixelOf(piece.x1))) + 1;
    if (cells_.size() < room)
        cells_.resize(room + 16);
    // Taken after the resize, which may move the storage.
    Cell *cells = cells_.data();
    std::size_t count = 0;
    for (const Segment &piece : pieces) {
        const int ex1 = pixelOf(piece.x1);
        const int ex2 = pixelOf(piece.x2);
        const int swept = piece.y2 - piece.y1;
        // Most pieces lie within one pixel.
        if (ex1 == ex2) {
            if (ex1 < limit) {
                // Both offsets within the pixel at once: the sum of the positions less twice the
                // pixel's left border.
                const qint64 fx = piece.x1 + piece.x2 - (qint64(ex1) << (kPixelBits + 1));
                cells[count++] = {column(ex1), swept, fx * swept};
            }
            continue;
        }
        if (std::min(ex1, ex2) >= limit)
            continue;
        if (std::max(ex1, ex2) < first) {
            cells[count++] = {first - 1, swept, 0};
            continue;
        }
        walkSegment(piece.x1, piece.y1, piece.x2, piece.y2, [&](int x, qint64 area, qint64 cover) {
            x = column(x);
            if (x >= limit)
                return;
            // Joining neighbours in the same column, such as those gathered left of first, leaves
            // fewer cells to sort.
            if (count > 0 && cells[count - 1].x == x) {
                cells[count - 1].area += area;
                cells[count - 1].cover += int(cover);
                return;
            }
            cells[count++] = {x, int(cover), area};
        });
    }
    cellCount_ = count;
    const auto byColumn = [](const Cell &a, const Cell &b) { return a.x < b.x; };
    // Short lists use the insertion sort below. Cells of the same column may end up in any order,
    // since coverRow adds them together.
    if (count > 16) {
        std::sort(cells, cells + count, byColumn);
        return;
    }
    for (std::size_t i = 1; i < count; ++i) {
        const Cell cell = cells[i];
        std::size_t j = i;
        for (; j > 0 && cells[j - 1].x > cell.x; --j)
            cells[j] = cells[j - 1];
        cells[j] = cell;
    }
}
