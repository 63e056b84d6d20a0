#include "polygonfill.h"

#include <QColor>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdlib>

namespace {

// Qt's raster engine keeps positions in 1/256 pixel.
constexpr int kPixelBits = 8;
constexpr qint64 kOnePixel = qint64(1) << kPixelBits;

// QPainter clips an outline itself once it reaches beyond about 2^15
// device pixels, and cuts span positions to 16 bits: beyond these bounds its
// fills are its own.
constexpr int kMaxReach = 16000;
constexpr int kMaxImageSide = 32000;

int pixelOf(qint64 position)
{
    return int(position >> kPixelBits);
}

// Qt's exact per-channel product of a premultiplied pixel and an 8-bit
// alpha, rounded as it rounds it.
QRgb byteMul(QRgb x, uint a)
{
    uint t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

// A run of pixels of one coverage, from the area the cells give it (a whole
// pixel being 2 × 256 × 256), folded by the odd-even rule, and blended as
// Qt blends an opaque solid fill.
void blendRun(QRgb *line, int x, int length, qint64 area, QRgb color)
{
    int coverage = int(area >> (2 * kPixelBits + 1 - 8));
    if (coverage < 0)
        coverage = -coverage;
    coverage &= 511;
    if (coverage > 256)
        coverage = 512 - coverage;
    else if (coverage == 256)
        coverage = 255;
    if (coverage == 0)
        return;
    QRgb *pixel = line + x;
    if (coverage == 255) {
        std::fill(pixel, pixel + length, color);
        return;
    }
    const QRgb share = byteMul(color, uint(coverage));
    const uint rest = 255 - uint(coverage);
    for (int i = 0; i < length; ++i)
        pixel[i] = share + byteMul(pixel[i], rest);
}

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

bool PolygonFill::fill(QImage &image, const QPoint *points, qsizetype count, QRgb opaqueColor)
{
    if (count < 2)
        return true;
    int left = points[0].x();
    int right = left;
    int top = points[0].y();
    int bottom = top;
    for (qsizetype i = 0; i < count; ++i) {
        const QPoint p = points[i];
        if (std::abs(p.x()) > kMaxReach || std::abs(p.y()) > kMaxReach)
            return false;
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    if (right <= 0 || bottom <= 0 || left >= image.width() || top >= image.height())
        return true;
    minX_ = std::max(left, 0);
    maxX_ = std::min(right, image.width());
    minY_ = std::max(top, 0);
    maxY_ = std::min(bottom, image.height());

    cells_.clear();
    x_ = qint64(points[0].x()) << kPixelBits;
    y_ = qint64(points[0].y()) << kPixelBits;
    startCell(pixelOf(x_), pixelOf(y_));
    for (qsizetype i = 1; i <= count; ++i) {
        const QPoint p = points[i < count ? i : 0];
        renderLine(qint64(p.x()) << kPixelBits, qint64(p.y()) << kPixelBits);
    }
    recordCell();
    invalid_ = true;
    sweep(image, opaqueColor);
    return true;
}

// Cells left of the clip gather in one column just left of it, where only
// their cover counts; cells right of it or outside its rows are dropped.
void PolygonFill::startCell(int ex, int ey)
{
    ex = std::clamp(ex, minX_ - 1, maxX_);
    area_ = 0;
    cover_ = 0;
    cellX_ = ex;
    cellY_ = ey;
    invalid_ = ey < minY_ || ey >= maxY_ || ex >= maxX_;
}

void PolygonFill::setCell(int ex, int ey)
{
    ex = std::clamp(ex, minX_ - 1, maxX_);
    if (ex != cellX_ || ey != cellY_) {
        recordCell();
        area_ = 0;
        cover_ = 0;
        cellX_ = ex;
        cellY_ = ey;
    }
    invalid_ = ey < minY_ || ey >= maxY_ || ex >= maxX_;
}

void PolygonFill::recordCell()
{
    if (!invalid_ && (area_ != 0 || cover_ != 0))
        cells_.push_back({cellX_, cellY_, cover_, area_});
}

// The part of an edge within the scanline ey, from (x1, y1) to (x2, y2),
// y1 and y2 measured from the scanline's top. The crossings with the pixel
// borders are rounded down exactly as Qt rounds them.
void PolygonFill::renderScanline(int ey, qint64 x1, int y1, qint64 x2, int y2)
{
    qint64 dx = x2 - x1;
    int ex1 = pixelOf(x1);
    const int ex2 = pixelOf(x2);
    const qint64 fx1 = x1 - (qint64(ex1) << kPixelBits);
    const qint64 fx2 = x2 - (qint64(ex2) << kPixelBits);

    if (y1 == y2) {
        setCell(ex2, ey);
        return;
    }
    if (ex1 == ex2) {
        const int delta = y2 - y1;
        area_ += (fx1 + fx2) * delta;
        cover_ += delta;
        return;
    }

    qint64 p = (kOnePixel - fx1) * (y2 - y1);
    qint64 first = kOnePixel;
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
    area_ += (fx1 + first) * delta;
    cover_ += int(delta);
    ex1 += incr;
    setCell(ex1, ey);
    y1 += int(delta);

    if (ex1 != ex2) {
        p = kOnePixel * (y2 - y1 + delta);
        qint64 lift = p / dx;
        qint64 rem = p % dx;
        if (rem < 0) {
            --lift;
            rem += dx;
        }
        mod -= dx;
        while (ex1 != ex2) {
            delta = lift;
            mod += rem;
            if (mod >= 0) {
                mod -= dx;
                ++delta;
            }
            area_ += kOnePixel * delta;
            cover_ += int(delta);
            y1 += int(delta);
            ex1 += incr;
            setCell(ex1, ey);
        }
    }
    delta = y2 - y1;
    area_ += (fx2 + kOnePixel - first) * delta;
    cover_ += int(delta);
}

// An edge from the current point, split at the scanline borders, each
// crossing rounded down as Qt rounds it.
void PolygonFill::renderLine(qint64 toX, qint64 toY)
{
    int ey1 = pixelOf(y_);
    const int ey2 = pixelOf(toY);
    const int fy1 = int(y_ - (qint64(ey1) << kPixelBits));
    const int fy2 = int(toY - (qint64(ey2) << kPixelBits));
    qint64 dx = toX - x_;
    qint64 dy = toY - y_;

    if (std::min(ey1, ey2) >= maxY_ || std::max(ey1, ey2) < minY_) {
        // Nothing of the edge lies in the clip's rows.
    } else if (ey1 == ey2) {
        renderScanline(ey1, x_, fy1, toX, fy2);
    } else if (dx == 0) {
        const int ex = pixelOf(x_);
        const qint64 twoFx = (x_ - (qint64(ex) << kPixelBits)) * 2;
        int first = int(kOnePixel);
        int incr = 1;
        if (dy < 0) {
            first = 0;
            incr = -1;
        }
        int delta = first - fy1;
        area_ += twoFx * delta;
        cover_ += delta;
        ey1 += incr;
        setCell(ex, ey1);
        delta = first + first - int(kOnePixel);
        const qint64 rowArea = twoFx * delta;
        while (ey1 != ey2) {
            area_ += rowArea;
            cover_ += delta;
            ey1 += incr;
            setCell(ex, ey1);
        }
        delta = fy2 - int(kOnePixel) + first;
        area_ += twoFx * delta;
        cover_ += delta;
    } else {
        qint64 p = (kOnePixel - fy1) * dx;
        qint64 first = kOnePixel;
        int incr = 1;
        if (dy < 0) {
            p = fy1 * dx;
            first = 0;
            incr = -1;
            dy = -dy;
        }
        qint64 delta = p / dy;
        qint64 mod = p % dy;
        if (mod < 0) {
            --delta;
            mod += dy;
        }
        qint64 x = x_ + delta;
        renderScanline(ey1, x_, fy1, x, int(first));
        ey1 += incr;
        setCell(pixelOf(x), ey1);
        if (ey1 != ey2) {
            p = kOnePixel * dx;
            qint64 lift = p / dy;
            qint64 rem = p % dy;
            if (rem < 0) {
                --lift;
                rem += dy;
            }
            mod -= dy;
            while (ey1 != ey2) {
                delta = lift;
                mod += rem;
                if (mod >= 0) {
                    mod -= dy;
                    ++delta;
                }
                const qint64 x2 = x + delta;
                renderScanline(ey1, x, int(kOnePixel - first), x2, int(first));
                x = x2;
                ey1 += incr;
                setCell(pixelOf(x), ey1);
            }
        }
        renderScanline(ey1, x, int(kOnePixel - first), toX, fy2);
    }
    x_ = toX;
    y_ = toY;
}

// Sorts the cells by row, then by column, and turns every row into runs of
// one coverage: the cover of the cells to a pixel's left, and its own area.
void PolygonFill::sweep(QImage &image, QRgb color)
{
    const int rows = maxY_ - minY_;
    rowStarts_.assign(std::size_t(rows) + 1, 0);
    for (const Cell &cell : cells_)
        ++rowStarts_[std::size_t(cell.y - minY_) + 1];
    for (int row = 0; row < rows; ++row)
        rowStarts_[std::size_t(row) + 1] += rowStarts_[std::size_t(row)];
    sorted_.resize(cells_.size());
    {
        std::vector<int> &next = rowStarts_;
        for (const Cell &cell : cells_)
            sorted_[std::size_t(next[std::size_t(cell.y - minY_)]++)] = cell;
    }
    // Each row's start moved on to its end, which is the next row's start.
    // The raster engine paints into the image's own pixels, also when a copy
    // shares them, so the fill writes there too and never detaches them.
    int start = 0;
    for (int row = 0; row < rows; ++row) {
        const int end = rowStarts_[std::size_t(row)];
        if (start == end)
            continue;
        const auto begin = sorted_.begin() + start;
        const auto finish = sorted_.begin() + end;
        std::sort(begin, finish, [](const Cell &a, const Cell &b) { return a.x < b.x; });
        auto *line = reinterpret_cast<QRgb *>(const_cast<uchar *>(image.constScanLine(minY_ + row)));
        qint64 cover = 0;
        int x = minX_;
        for (auto cell = begin; cell != finish;) {
            const int cx = cell->x;
            qint64 area = 0;
            qint64 cellCover = 0;
            for (; cell != finish && cell->x == cx; ++cell) {
                cellCover += cell->cover;
                area += cell->area;
            }
            if (cx > x && cover != 0)
                blendRun(line, x, cx - x, cover * 2 * kOnePixel, color);
            cover += cellCover;
            const qint64 pixelArea = cover * 2 * kOnePixel - area;
            if (pixelArea != 0 && cx >= minX_)
                blendRun(line, cx, 1, pixelArea, color);
            x = cx + 1;
        }
        if (maxX_ > x && cover != 0)
            blendRun(line, x, maxX_ - x, cover * 2 * kOnePixel, color);
        start = end;
    }
}
