#include "polygonstack.h"

#include "polygonfill.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Bands of rows and the tiles they are cut into, in device pixels. A band
// holds no more rows than a blend can name.
constexpr int kBandRows = 16;
constexpr int kTileWidth = 16;
// The most partial blends a pixel gathers, a power of two.
constexpr int kMostBlends = 1024;

} // namespace

bool PolygonStack::pays(const QList<QList<int>> &polygons, int width, int height)
{
    // Drawn one by one, a few polygons, or polygons whose areas add up to
    // little more than the area they span, are filled about as fast, and a
    // redraw finds them in the shape cache.
    constexpr qsizetype kStackedPolygons = 32;
    constexpr double kStackedOverlap = 2;
    if (polygons.size() <= kStackedPolygons)
        return false;
    double area = 0;
    qint64 left = std::numeric_limits<int>::max();
    qint64 top = left;
    qint64 right = std::numeric_limits<int>::min();
    qint64 bottom = right;
    for (const QList<int> &points : polygons) {
        const qsizetype vertices = (points.size() - 1) / 2;
        double twice = 0;
        for (qsizetype i = 0; i < vertices; ++i) {
            const qsizetype j = i + 1 < vertices ? i + 1 : 0;
            const qint64 x = points[1 + 2 * i];
            const qint64 y = points[2 + 2 * i];
            twice += double(x) * points[2 + 2 * j] - double(points[1 + 2 * j]) * double(y);
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        area += std::fabs(twice) / 2;
    }
    const qint64 columns = std::min<qint64>(right, width) - std::max<qint64>(left, 0);
    const qint64 rows = std::min<qint64>(bottom, height) - std::max<qint64>(top, 0);
    return columns > 0 && rows > 0 && area > kStackedOverlap * double(columns) * double(rows);
}

void PolygonStack::add(const QPoint *points, qsizetype count, QRgb opaqueColor)
{
    if (count < 3)
        return;
    int top = points[0].y();
    int bottom = top;
    for (qsizetype i = 1; i < count; ++i) {
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    int left = points[0].x();
    int right = left;
    for (qsizetype i = 1; i < count; ++i) {
        left = std::min(left, points[i].x());
        right = std::max(right, points[i].x());
    }
    if (polygons_.empty()) {
        bounds_ = {left, top, right, bottom};
    } else {
        bounds_ = {std::min(bounds_[0], left), std::min(bounds_[1], top), std::max(bounds_[2], right),
                   std::max(bounds_[3], bottom)};
    }
    polygons_.push_back({points_.size(), std::size_t(count), opaqueColor, top, bottom});
    points_.insert(points_.end(), points, points + count);
}

void PolygonStack::fill(QImage &image)
{
    // Only the columns and rows the polygons span can change.
    const int height = image.height();
    left_ = std::max(bounds_[0], 0);
    span_ = std::min(bounds_[2], image.width()) - left_;
    const int firstRow = std::max(bounds_[1], 0);
    const int lastRow = std::min(bounds_[3], height);
    if (span_ <= 0 || firstRow >= lastRow) {
        points_.clear();
        polygons_.clear();
        return;
    }
    const int bands = (lastRow - firstRow + kBandRows - 1) / kBandRows;
    // The polygons reaching each band, first to last.
    std::vector<std::uint32_t> starts(std::size_t(bands) + 1, 0);
    const auto bandsOf = [&](const Polygon &polygon, int &first, int &last) {
        first = (std::max(polygon.top, firstRow) - firstRow) / kBandRows;
        last = (std::min(polygon.bottom, lastRow) - 1 - firstRow) / kBandRows;
        return polygon.bottom > firstRow && polygon.top < lastRow && first <= last;
    };
    for (const Polygon &polygon : polygons_) {
        int first, last;
        if (bandsOf(polygon, first, last)) {
            for (int band = first; band <= last; ++band)
                ++starts[std::size_t(band) + 1];
        }
    }
    for (int band = 0; band < bands; ++band)
        starts[std::size_t(band) + 1] += starts[std::size_t(band)];
    std::vector<std::uint32_t> reaching(starts.back());
    {
        std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
        for (std::size_t i = 0; i < polygons_.size(); ++i) {
            int first, last;
            if (bandsOf(polygons_[i], first, last)) {
                for (int band = first; band <= last; ++band)
                    reaching[next[std::size_t(band)]++] = std::uint32_t(i);
            }
        }
    }
    std::vector<std::uint32_t> inBand;
    for (int band = 0; band < bands; ++band) {
        inBand.assign(reaching.begin() + starts[std::size_t(band)], reaching.begin() + starts[std::size_t(band) + 1]);
        if (!inBand.empty()) {
            const int top = firstRow + band * kBandRows;
            fillBand(image, top, std::min(kBandRows, lastRow - top), inBand);
        }
    }
    points_.clear();
    polygons_.clear();
}

void PolygonStack::fillBand(QImage &image, int top, int rows, const std::vector<std::uint32_t> &polygons)
{
    const int stride = span_ + 1;
    next_.resize(std::size_t(rows) * std::size_t(stride));
    previous_.resize(std::size_t(rows) * std::size_t(stride));
    for (int row = 0; row < rows; ++row) {
        int *next = next_.data() + std::size_t(row) * std::size_t(stride);
        int *previous = previous_.data() + std::size_t(row) * std::size_t(stride);
        for (int x = 0; x <= span_; ++x) {
            next[x] = x;
            previous[x] = x;
        }
    }
    const int tiles = (span_ + kTileWidth - 1) / kTileWidth;
    openInTile_.assign(std::size_t(tiles), kTileWidth * rows);
    openInTile_.back() = (span_ - (tiles - 1) * kTileWidth) * rows;
    nextOpenTile_.resize(std::size_t(tiles) + 1);
    for (int tile = 0; tile <= tiles; ++tile)
        nextOpenTile_[std::size_t(tile)] = tile;
    gathered_.assign(std::size_t(rows) * std::size_t(span_), Gathered());
    blends_.assign(1, Blend{0, 0, 0});

    for (auto it = polygons.rbegin(); it != polygons.rend(); ++it) {
        const Polygon &polygon = polygons_[*it];
        int reachFirst, reachLast;
        if (!reachesOpenPixels(polygon, top, rows, reachFirst, reachLast))
            continue;
        if (!raster_.prepare(points_.data() + polygon.first, polygon.count, image.width(), image.height()))
            continue;
        const int from = std::max(top, raster_.top());
        const int to = std::min(top + rows, raster_.bottom());
        for (int y = from; y < to; ++y) {
            const int row = y - top;
            int first, last;
            if (nextOpen(row, reachFirst) > reachLast || !raster_.rowExtent(y, first, last))
                continue;
            // Only the columns from the first to the last pixel still open
            // count.
            first = nextOpen(row, first);
            if (first > last)
                continue;
            last = previousOpen(row, last);
            QRgb *line = PolygonFill::scanLine(image, y);
            raster_.coverRow(y, first, last, [&](int x, int length, int coverage) {
                if (coverage == 255) {
                    cover(line, row, x, x + length, polygon.color);
                    return;
                }
                for (int open = nextOpen(row, x); open < x + length; open = nextOpen(row, open + 1))
                    gather(line, row, open, polygon.color, coverage);
            });
        }
    }

    // What is still open gets its blends on what lies below, first to last.
    for (int row = 0; row < rows; ++row) {
        QRgb *line = PolygonFill::scanLine(image, top + row);
        const Gathered *gathered = gathered_.data() + std::size_t(row) * std::size_t(span_);
        for (int x = nextOpen(row, left_); x < left_ + span_; x = nextOpen(row, x + 1)) {
            for (int b = gathered[x - left_].first; b > 0; b = blends_[std::size_t(b)].next)
                PolygonFill::blend(line + x, 1, blends_[std::size_t(b)].coverage, blends_[std::size_t(b)].color);
        }
    }
}

void PolygonStack::cover(QRgb *line, int row, int from, int to, QRgb color)
{
    int *next = next_.data() + std::size_t(row) * std::size_t(span_ + 1);
    int *previous = previous_.data() + std::size_t(row) * std::size_t(span_ + 1);
    const Gathered *gathered = gathered_.data() + std::size_t(row) * std::size_t(span_);
    for (int x = nextOpen(row, from); x < to; x = nextOpen(row, x)) {
        // A stretch of pixels not settled yet, all settled at once: each
        // takes the colour, with the blends it gathered on top, and points
        // past the stretch.
        int end = x;
        while (end < to && next[end - left_] == end - left_)
            ++end;
        for (int at = x - left_; at < end - left_; ++at) {
            QRgb value = color;
            for (int b = gathered[at].first; b > 0; b = blends_[std::size_t(b)].next)
                PolygonFill::blend(&value, 1, blends_[std::size_t(b)].coverage, blends_[std::size_t(b)].color);
            line[at + left_] = value;
            next[at] = end - left_;
            previous[at + 1] = x - left_;
            closeIn(at / kTileWidth);
        }
        x = end;
    }
}

void PolygonStack::gather(QRgb *line, int row, int x, QRgb color, int coverage)
{
    const std::size_t at = std::size_t(row) * std::size_t(span_) + std::size_t(x - left_);
    Gathered &gathered = gathered_[at];
    blends_.push_back({color, gathered.first, coverage});
    gathered.first = int(blends_.size() - 1);
    // Whether the pixel is settled is asked each time its count of blends
    // doubles, so that asking costs no more than gathering; a blend or two
    // that cover it partly cannot settle it.
    const int count = ++gathered.count;
    if (count < 4 || (count & (count - 1)) != 0)
        return;
    QRgb darkest = 0;
    QRgb lightest = 0xffffffff;
    for (int b = gathered.first; b > 0; b = blends_[std::size_t(b)].next) {
        PolygonFill::blend(&darkest, 1, blends_[std::size_t(b)].coverage, blends_[std::size_t(b)].color);
        PolygonFill::blend(&lightest, 1, blends_[std::size_t(b)].coverage, blends_[std::size_t(b)].color);
    }
    if (darkest == lightest) {
        line[x] = darkest;
        settle(row, x);
        return;
    }
    // Blends that cover a pixel barely move it by a rounding step or none,
    // and need not ever settle it. Only when a thousand polygons share an
    // edge through it can so many reach one pixel: it then takes the last
    // of them on what lay below, and earlier ones are left out.
    if (count == kMostBlends) {
        QRgb value = line[x];
        for (int b = gathered.first; b > 0; b = blends_[std::size_t(b)].next)
            PolygonFill::blend(&value, 1, blends_[std::size_t(b)].coverage, blends_[std::size_t(b)].color);
        line[x] = value;
        settle(row, x);
    }
}

bool PolygonStack::reachesOpenPixels(const Polygon &polygon, int top, int rows, int &first, int &last)
{
    // The part of the polygon within the band lies between the leftmost and
    // the rightmost point its edges have there; a pixel's margin covers the
    // cells those points fall into.
    const double y0 = top;
    const double y1 = top + rows;
    double low = 0;
    double high = 0;
    bool any = false;
    const QPoint *points = points_.data() + polygon.first;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const QPoint a = points[i];
        const QPoint b = points[i + 1 < polygon.count ? i + 1 : 0];
        if (std::max(a.y(), b.y()) < y0 || std::min(a.y(), b.y()) > y1)
            continue;
        double xa = a.x();
        double xb = b.x();
        if (a.y() != b.y()) {
            const auto at = [&](double y) {
                const double t = std::clamp((y - a.y()) / double(b.y() - a.y()), 0.0, 1.0);
                return a.x() + t * (b.x() - a.x());
            };
            xa = at(y0);
            xb = at(y1);
        }
        const double lo = std::min(xa, xb);
        const double hi = std::max(xa, xb);
        low = any ? std::min(low, lo) : lo;
        high = any ? std::max(high, hi) : hi;
        any = true;
    }
    if (!any)
        return false;
    first = int(std::clamp(std::floor(low) - 1 - left_, 0.0, double(span_ - 1)));
    last = int(std::clamp(std::ceil(high) + 1 - left_, 0.0, double(span_ - 1)));
    int tile = first / kTileWidth;
    while (nextOpenTile_[std::size_t(tile)] != tile) {
        nextOpenTile_[std::size_t(tile)] = nextOpenTile_[std::size_t(nextOpenTile_[std::size_t(tile)])];
        tile = nextOpenTile_[std::size_t(tile)];
    }
    first = left_ + std::max(first, tile * kTileWidth);
    last += left_;
    return first <= last;
}

void PolygonStack::closeIn(int tile)
{
    if (--openInTile_[std::size_t(tile)] == 0)
        nextOpenTile_[std::size_t(tile)] = tile + 1;
}

int PolygonStack::nextOpen(int row, int x)
{
    int *next = next_.data() + std::size_t(row) * std::size_t(span_ + 1);
    int at = x - left_;
    while (next[at] != at) {
        next[at] = next[next[at]];
        at = next[at];
    }
    return left_ + at;
}

int PolygonStack::previousOpen(int row, int x)
{
    // Column c of previous_ stands for pixel c - 1, so that column 0 marks
    // that there is none.
    int *previous = previous_.data() + std::size_t(row) * std::size_t(span_ + 1);
    int at = x - left_ + 1;
    while (previous[at] != at) {
        previous[at] = previous[previous[at]];
        at = previous[at];
    }
    return left_ + at - 1;
}

void PolygonStack::settle(int row, int x)
{
    const int at = x - left_;
    const std::size_t line = std::size_t(row) * std::size_t(span_ + 1);
    next_[line + std::size_t(at)] = at + 1;
    previous_[line + std::size_t(at) + 1] = at;
    closeIn(at / kTileWidth);
}
