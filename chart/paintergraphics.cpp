#include "paintergraphics.h"

#include "conversions.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QRectF>
#include <QStaticText>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Text sizes come straight from integer properties; outside this range a font
// is useless or costly to build, so drawing and measuring use the nearest
// size within it.
constexpr int kMinTextSize = 1;
constexpr int kMaxTextSize = 2000;

// Qt's rasterizer works in fixed point. Geometry that stays within this
// distance of the device is well inside its range and goes to QPainter as it
// is; anything reaching further is clipped first.
constexpr double kSafeReach = 1 << 14;
// Antialiasing only looks at geometry inside a pixel, so clipping this far
// outside the device leaves every device pixel as it would have been.
constexpr double kClipMargin = 4;
// Text placed further left than this would need millions of pixels of glyphs
// to reach the device; it is skipped rather than handed to Qt's fixed-point
// text positions.
constexpr qint64 kFarLeftText = qint64(1) << 22;

// A huge arc is walked in this many coarse steps, and only the steps near the
// device are refined, up to this many points each.
constexpr int kCoarseArcSteps = 64;
constexpr int kMaxFineArcSteps = 4096;

qint64 penSize(int pixels)
{
    return std::max(pixels, 1);
}

// Appends the points of c + cos(a)·e1 + sin(a)·e2 for a from `from` to `to`,
// with e1 and e2 at right angles, within a quarter pixel of the curve wherever
// the curve comes near `visible`. Far from it the coarse chords are enough:
// they are clipped away.
void appendArc(QPolygonF &out, QPointF c, QPointF e1, QPointF e2, double from, double to,
               const QRectF &visible)
{
    const double radius = std::max(std::hypot(e1.x(), e1.y()), std::hypot(e2.x(), e2.y()));
    // A chord over an angle d lies within radius·d²/8 of its arc.
    const double perRadian = std::sqrt(radius / 2.0);
    const double needed = std::ceil(std::abs(to - from) * perRadian);
    const int coarse = int(std::clamp(needed, 2.0, double(kCoarseArcSteps)));
    const double step = (to - from) / coarse;
    const double sagitta = radius * step * step / 8.0;
    const int fine = int(std::clamp(std::ceil(std::abs(step) * perRadian), 1.0, double(kMaxFineArcSteps)));
    const auto at = [&](double a) { return c + std::cos(a) * e1 + std::sin(a) * e2; };

    QPointF previous = at(from);
    out.append(previous);
    for (int k = 1; k <= coarse; ++k) {
        const double start = from + (k - 1) * step;
        const QPointF next = at(k == coarse ? to : from + k * step);
        const QRectF reach = QRectF(previous, next).normalized().adjusted(-sagitta, -sagitta, sagitta, sagitta);
        if (fine > 1 && reach.intersects(visible)) {
            for (int j = 1; j < fine; ++j)
                out.append(at(start + step * j / fine));
        }
        out.append(next);
        previous = next;
    }
}

// Liang-Barsky clipping of the segment a-b to rect; false when nothing of it
// lies inside.
bool clipSegment(QPointF &a, QPointF &b, const QRectF &rect)
{
    const QPointF d = b - a;
    double enter = 0;
    double leave = 1;
    const auto edge = [&](double denominator, double numerator) {
        if (denominator == 0)
            return numerator >= 0;
        const double t = numerator / denominator;
        if (denominator > 0)
            leave = std::min(leave, t);
        else
            enter = std::max(enter, t);
        return enter <= leave;
    };
    if (!edge(-d.x(), a.x() - rect.left()) || !edge(d.x(), rect.right() - a.x()) || !edge(-d.y(), a.y() - rect.top())
        || !edge(d.y(), rect.bottom() - a.y()))
        return false;
    const QPointF from = a;
    a = from + enter * d;
    b = from + leave * d;
    return true;
}

// Sutherland-Hodgman clipping to a rectangle. Inside the rectangle it keeps
// the winding number of every point, so the filled area there is unchanged
// whatever the fill rule; the edges it adds run along the rectangle, outside
// the device.
QPolygonF clipToRect(QPolygonF shape, const QRectF &rect)
{
    const auto clipEdge = [&shape](auto inside, auto cross) {
        QPolygonF out;
        out.reserve(shape.size() + 4);
        const qsizetype n = shape.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF &p = shape[i];
            const QPointF &q = shape[i + 1 < n ? i + 1 : 0];
            const bool pInside = inside(p);
            if (pInside)
                out.append(p);
            if (pInside != inside(q))
                out.append(cross(p, q));
        }
        shape.swap(out);
    };
    const auto atX = [](double x) {
        return [x](const QPointF &p, const QPointF &q) {
            return QPointF(x, p.y() + (x - p.x()) / (q.x() - p.x()) * (q.y() - p.y()));
        };
    };
    const auto atY = [](double y) {
        return [y](const QPointF &p, const QPointF &q) {
            return QPointF(p.x() + (y - p.y()) / (q.y() - p.y()) * (q.x() - p.x()), y);
        };
    };
    const double left = rect.left(), right = rect.right(), top = rect.top(), bottom = rect.bottom();
    clipEdge([left](const QPointF &p) { return p.x() >= left; }, atX(left));
    clipEdge([right](const QPointF &p) { return p.x() <= right; }, atX(right));
    clipEdge([top](const QPointF &p) { return p.y() >= top; }, atY(top));
    clipEdge([bottom](const QPointF &p) { return p.y() <= bottom; }, atY(bottom));
    return shape;
}

// True when the polygon of points (in FillPolygon's layout) has no area, so
// that filling it would change no pixel: a pie slice thinner than a pixel
// comes out as such a sliver, and a pie of thousands of them would otherwise
// spend its time rasterizing nothing. The shoelace sum is exact in 64 bits for
// coordinates of up to 2^25; polygons reaching further are simply filled.
bool enclosesNothing(const QList<int> &points, qsizetype vertices)
{
    constexpr qint64 kExactReach = qint64(1) << 25;
    qint64 twiceArea = 0;
    const qint64 x0 = points[1];
    const qint64 y0 = points[2];
    qint64 px = 0;
    qint64 py = 0;
    for (qsizetype i = 1; i < vertices; ++i) {
        const qint64 x = qint64(points[1 + 2 * i]) - x0;
        const qint64 y = qint64(points[2 + 2 * i]) - y0;
        if (std::abs(x) >= kExactReach || std::abs(y) >= kExactReach)
            return false;
        twiceArea += px * y - py * x;
        px = x;
        py = y;
    }
    return twiceArea == 0;
}

} // namespace

PainterGraphics::PainterGraphics(QPaintDevice *device, GraphicsState *sharedState)
    : device_(device), state_(sharedState ? sharedState : &ownState_)
{
    // A device without pixels (a null image of a 0 x 0 control) cannot take a
    // painter; the context then only measures.
    if (device_ && device_->width() > 0 && device_->height() > 0) {
        width_ = device_->width();
        height_ = device_->height();
        drawing_ = painter_.begin(device_);
    }
}

PainterGraphics::~PainterGraphics() = default;

void PainterGraphics::ForeColor(const QColor &color)
{
    state_->foreColor = color;
}

void PainterGraphics::PenWidth(int pixels)
{
    state_->penWidth = pixels;
}

void PainterGraphics::PenHeight(int pixels)
{
    state_->penHeight = pixels;
}

void PainterGraphics::TextSize(int pixels)
{
    state_->textSize = pixels;
}

int PainterGraphics::TextSize() const
{
    return state_->textSize;
}

QString PainterGraphics::TextFont() const
{
    return QFontInfo(currentFont().font).family();
}

int PainterGraphics::TextHeight() const
{
    return currentFont().lineHeight;
}

double PainterGraphics::StringWidth(const QString &text) const
{
    const FontEntry &font = currentFont();
    double widest = 0;
    forEachLine(text, 0, font, [&](const QString &line) {
        widest = std::max(widest, advance(font, line));
        return true;
    });
    return widest;
}

int PainterGraphics::StringHeight(const QString &text, int wrapWidth) const
{
    const FontEntry &font = currentFont();
    qint64 lines = 0;
    forEachLine(text, wrapWidth, font, [&lines](const QString &) {
        ++lines;
        return true;
    });
    return conv::saturate(lines * font.lineHeight);
}

// condense is not supported: the chart never asks for shortened text.
void PainterGraphics::DrawString(const QString &text, int x, int y, int wrapWidth, bool)
{
    if (!drawing_ || text.isEmpty() || x >= width_ || x < -kFarLeftText)
        return;
    const FontEntry &font = currentFont();
    // Every further line lies lower, so a first line below the device ends it.
    if (qint64(y) - font.ascent >= height_)
        return;
    useTextPen();
    useFont(font);
    qint64 baseline = y;
    forEachLine(text, wrapWidth, font, [&](const QString &line) {
        if (baseline - font.ascent >= height_)
            return false;
        if (baseline + font.descent > 0 && !line.isEmpty() && (x >= 0 || x + advance(font, line) > 0))
            painter_.drawStaticText(QPointF(x, double(baseline) - font.metrics.ascent()), laidOut(font, line));
        baseline += font.lineHeight;
        return true;
    });
}

void PainterGraphics::DrawLine(int x1, int y1, int x2, int y2)
{
    if (!drawing_)
        return;
    const qint64 penX = penSize(state_->penWidth);
    const qint64 penY = penSize(state_->penHeight);
    if (x1 == x2 || y1 == y2) {
        // The pen hangs right of and below each point it passes, so a
        // straight line covers both end points and the pixels between.
        fillClipped(std::min(x1, x2), std::min(y1, y2), std::abs(qint64(x2) - x1) + penX,
                    std::abs(qint64(y2) - y1) + penY);
        return;
    }
    // A slanted line runs along the centre of that hanging pen, so it meets
    // straight lines drawn with the same pen.
    QPointF a(x1 + penX / 2.0, y1 + penY / 2.0);
    QPointF b(x2 + penX / 2.0, y2 + penY / 2.0);
    const double width = double(std::max(penX, penY));
    // Clipped to the device grown by the pen, so that Qt only ever sees
    // coordinates well within its range; the cut ends lie outside the device.
    const double reach = width + kClipMargin;
    if (!clipSegment(a, b, QRectF(0, 0, width_, height_).adjusted(-reach, -reach, reach, reach)))
        return;
    useLinePen(width);
    painter_.drawLine(a, b);
}

void PainterGraphics::DrawRect(int x, int y, int width, int height)
{
    if (!drawing_ || width <= 0 || height <= 0)
        return;
    const qint64 penX = penSize(state_->penWidth);
    const qint64 penY = penSize(state_->penHeight);
    if (2 * penX >= width || 2 * penY >= height) {
        fillClipped(x, y, width, height);
        return;
    }
    fillClipped(x, y, width, penY);
    fillClipped(x, qint64(y) + height - penY, width, penY);
    fillClipped(x, qint64(y) + penY, penX, height - 2 * penY);
    fillClipped(qint64(x) + width - penX, qint64(y) + penY, penX, height - 2 * penY);
}

void PainterGraphics::FillRect(int x, int y, int width, int height)
{
    if (drawing_)
        fillClipped(x, y, width, height);
}

void PainterGraphics::FillOval(int x, int y, int width, int height)
{
    if (!drawing_ || width <= 0 || height <= 0)
        return;
    const QRectF box(x, y, width, height);
    const QRectF device(0, 0, width_, height_);
    if (!box.intersects(device))
        return;
    if (device.adjusted(-kSafeReach, -kSafeReach, kSafeReach, kSafeReach).contains(box)) {
        useShapeFill();
        // Qt's integer shapes take a much faster road than its float ones.
        painter_.drawEllipse(x, y, width, height);
        return;
    }
    QPolygonF outline;
    appendArc(outline, box.center(), QPointF(box.width() / 2, 0), QPointF(0, box.height() / 2), 0,
              2 * std::numbers::pi,
              device.adjusted(-kClipMargin, -kClipMargin, kClipMargin, kClipMargin));
    fillShape(std::move(outline), box);
}

void PainterGraphics::FillPolygon(const QList<int> &points)
{
    if (!drawing_)
        return;
    // Element 0 is unused; a trailing odd coordinate has no partner.
    const qsizetype vertices = (points.size() - 1) / 2;
    if (vertices < 3)
        return;
    if (enclosesNothing(points, vertices))
        return;
    QPolygon shape;
    shape.reserve(vertices);
    qint64 left = points[1], right = points[1], top = points[2], bottom = points[2];
    for (qsizetype i = 0; i < vertices; ++i) {
        const int x = points[1 + 2 * i];
        const int y = points[2 + 2 * i];
        shape.append(QPoint(x, y));
        left = std::min<qint64>(left, x);
        right = std::max<qint64>(right, x);
        top = std::min<qint64>(top, y);
        bottom = std::max<qint64>(bottom, y);
    }
    if (right < 0 || bottom < 0 || left >= width_ || top >= height_)
        return;
    const auto reach = qint64(kSafeReach);
    if (left >= -reach && top >= -reach && right <= width_ + reach && bottom <= height_ + reach) {
        useShapeFill();
        // Qt's integer polygons take a much faster road than its float ones.
        painter_.drawPolygon(shape);
        return;
    }
    fillShape(QPolygonF(shape), QRectF(QPointF(left, top), QPointF(right, bottom)));
}

int PainterGraphics::Width() const
{
    return width_;
}

int PainterGraphics::Height() const
{
    return height_;
}

const PainterGraphics::FontEntry &PainterGraphics::currentFont() const
{
    const int size = std::clamp(state_->textSize, kMinTextSize, kMaxTextSize);
    if (lastFont_ < fonts_.size() && fonts_[lastFont_].pixelSize == size)
        return fonts_[lastFont_];
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        if (fonts_[i].pixelSize == size) {
            lastFont_ = i;
            return fonts_[i];
        }
    }
    QFont font;
    font.setPixelSize(size);
    const QPaintDevice *device = metricsDevice();
    const QFontMetrics whole = device ? QFontMetrics(font, device) : QFontMetrics(font);
    const QFontMetricsF exact = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    fonts_.push_back(FontEntry{size, font, exact, whole.ascent() + whole.descent(), whole.ascent(), whole.descent(), {}, {}});
    lastFont_ = fonts_.size() - 1;
    return fonts_.back();
}

const QPaintDevice *PainterGraphics::metricsDevice() const
{
    return width_ > 0 ? device_ : nullptr;
}

const QStaticText &PainterGraphics::laidOut(const FontEntry &font, const QString &line) const
{
    // Laid out once, a repeated text draws several times faster. Like the
    // widths, the cache is bounded so that a draw of all different texts
    // cannot grow it without end.
    constexpr qsizetype kMaxLaidOut = 1024;
    auto found = font.laidOut.find(line);
    if (found != font.laidOut.end())
        return *found;
    if (font.laidOut.size() >= kMaxLaidOut)
        font.laidOut.clear();
    QStaticText text(line);
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), font.font);
    return *font.laidOut.insert(line, text);
}

double PainterGraphics::advance(const FontEntry &font, const QString &line) const
{
    // The chart measures a text right before it draws it, and repeats the
    // same few texts many times in a draw; measuring shapes the text, which
    // costs about as much as drawing it.
    constexpr qsizetype kMaxWidths = 1024;
    const auto found = font.widths.constFind(line);
    if (found != font.widths.constEnd())
        return *found;
    if (font.widths.size() >= kMaxWidths)
        font.widths.clear();
    return *font.widths.insert(line, font.metrics.horizontalAdvance(line));
}

template <typename Visit>
void PainterGraphics::forEachLine(const QString &text, int wrapWidth, const FontEntry &font, Visit &&visit) const
{
    const auto wrapped = [&](qsizetype start, qsizetype length) {
        const QString line = length == text.size() ? text : text.mid(start, length);
        if (wrapWidth <= 0 || line.isEmpty() || advance(font, line) <= wrapWidth)
            return visit(line);
        QTextLayout layout(line, font.font, metricsDevice());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        bool going = true;
        for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
            piece.setLineWidth(wrapWidth);
            going = visit(line.mid(piece.textStart(), piece.textLength()));
            if (!going)
                break;
        }
        layout.endLayout();
        return going;
    };

    const QChar *chars = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = chars[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        if (!wrapped(start, i - start))
            return;
        if (c == QLatin1Char('\r') && i + 1 < size && chars[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    wrapped(start, size - start);
}

void PainterGraphics::fillClipped(qint64 x, qint64 y, qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0)
        return;
    const qint64 left = std::max<qint64>(x, 0);
    const qint64 top = std::max<qint64>(y, 0);
    const qint64 right = std::min<qint64>(x + width, width_);
    const qint64 bottom = std::min<qint64>(y + height, height_);
    if (left >= right || top >= bottom)
        return;
    // Without antialiasing Qt fills whole pixels straight, rather than
    // through the rasterizer.
    useAntialiasing(false);
    painter_.fillRect(QRect(int(left), int(top), int(right - left), int(bottom - top)), state_->foreColor);
}

void PainterGraphics::fillShape(QPolygonF shape, const QRectF &bounds)
{
    const QRectF device(0, 0, width_, height_);
    if (!bounds.intersects(device))
        return;
    if (!device.adjusted(-kSafeReach, -kSafeReach, kSafeReach, kSafeReach).contains(bounds))
        shape = clipToRect(std::move(shape), device.adjusted(-kClipMargin, -kClipMargin, kClipMargin, kClipMargin));
    if (shape.size() < 3)
        return;
    useShapeFill();
    painter_.drawPolygon(shape);
}

void PainterGraphics::useAntialiasing(bool on)
{
    if (antialiased_ == on)
        return;
    painter_.setRenderHint(QPainter::Antialiasing, on);
    antialiased_ = on;
}

void PainterGraphics::useTextPen()
{
    if (penKnown_ && !penNone_ && penColor_ == state_->foreColor && penWidth_ == 1)
        return;
    painter_.setPen(state_->foreColor);
    penKnown_ = true;
    penNone_ = false;
    penColor_ = state_->foreColor;
    penWidth_ = 1;
}

void PainterGraphics::useLinePen(double width)
{
    if (!penKnown_ || penNone_ || penColor_ != state_->foreColor || penWidth_ != width) {
        painter_.setPen(QPen(state_->foreColor, width, Qt::SolidLine, Qt::SquareCap));
        penKnown_ = true;
        penNone_ = false;
        penColor_ = state_->foreColor;
        penWidth_ = width;
    }
    useAntialiasing(true);
}

void PainterGraphics::useShapeFill()
{
    if (!penKnown_ || !penNone_) {
        painter_.setPen(Qt::NoPen);
        penKnown_ = true;
        penNone_ = true;
    }
    if (!brushKnown_ || brushColor_ != state_->foreColor) {
        painter_.setBrush(state_->foreColor);
        brushKnown_ = true;
        brushColor_ = state_->foreColor;
    }
    useAntialiasing(true);
}

void PainterGraphics::useFont(const FontEntry &font)
{
    if (painterFontSize_ == font.pixelSize)
        return;
    painter_.setFont(font.font);
    painterFontSize_ = font.pixelSize;
}
