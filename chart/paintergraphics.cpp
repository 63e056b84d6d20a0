#include "paintergraphics.h"

#include "conversions.h"
#include "polygonfill.h"
#include "polygonstack.h"
#include "shapeclipping.h"

#include <QImage>
#include <QPaintDevice>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Qt's rasterizer works in fixed point. Geometry that stays within this
// distance of the device is well inside its range and goes to QPainter as it
// is; anything reaching further is clipped first.
constexpr double kSafeReach = 1 << 14;
// Antialiasing only looks at geometry inside a pixel, so clipping this far
// outside the device leaves every device pixel as it would have been.
constexpr double kClipMargin = 4;
qint64 penSize(int pixels)
{
    return std::max(pixels, 1);
}

} // namespace

PainterGraphics::PainterGraphics(QPaintDevice *device, GraphicsState *sharedState)
    : device_(device), state_(sharedState ? sharedState : &ownState_), texts_(TextCache::forThisThread())
{
    // A device without pixels (a null image of a 0 x 0 control) cannot take a
    // painter; the context then only measures.
    if (device_ && device_->width() > 0 && device_->height() > 0) {
        // QPainter draws in logical pixels, so the context is that size.
        const qreal ratio = device_->devicePixelRatio();
        width_ = int(device_->width() / ratio);
        height_ = int(device_->height() / ratio);
        if (width_ > 0 && height_ > 0)
            drawing_ = painter_.begin(device_);
        else
            width_ = height_ = 0;
        ratio_ = ratio;
    }
    // A patch lands on whole device pixels only at a whole ratio, and blends
    // as a fill does only onto 32-bit images; a kept text layout too gives a
    // direct draw's pixels only on images at a whole ratio.
    layoutsDrawAlike_ = drawing_ && device_->devType() == QInternal::Image && ratio_ == std::floor(ratio_);
    if (layoutsDrawAlike_) {
        const QImage::Format format = static_cast<const QImage *>(device_)->format();
        patchable_ = format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
    }
    if (patchable_) {
        shapes_ = ShapeCache::forThisThread();
        if (PolygonFill::supports(*static_cast<const QImage *>(device_)))
            polygonFill_ = std::make_unique<PolygonFill>();
    }
    if (drawing_)
        texts_->makeRoom();
}

PainterGraphics::~PainterGraphics()
{
    flushTexts();
}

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

void PainterGraphics::DrawLine(int x1, int y1, int x2, int y2)
{
    if (!drawing_)
        return;
    flushTexts();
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
    if (!shapeclip::clipSegment(a, b, QRectF(0, 0, width_, height_).adjusted(-reach, -reach, reach, reach)))
        return;
    useLinePen(width);
    painter_.drawLine(a, b);
}

void PainterGraphics::DrawRect(int x, int y, int width, int height)
{
    if (!drawing_ || width <= 0 || height <= 0)
        return;
    flushTexts();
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
    flushTexts();
    if (drawing_)
        fillClipped(x, y, width, height);
}

void PainterGraphics::FillOval(int x, int y, int width, int height)
{
    if (!drawing_ || width <= 0 || height <= 0)
        return;
    flushTexts();
    const QRectF box(x, y, width, height);
    const QRectF device(0, 0, width_, height_);
    if (!box.intersects(device))
        return;
    if (device.adjusted(-kSafeReach, -kSafeReach, kSafeReach, kSafeReach).contains(box)) {
        if (fillRepeated({1, x, y, width, height}, QRect(x, y, width, height), [&](QPainter &painter, QPoint offset) {
                painter.drawEllipse(x + offset.x(), y + offset.y(), width, height);
            }))
            return;
        useShapeFill();
        // Qt's integer shapes take a much faster road than its float ones.
        painter_.drawEllipse(x, y, width, height);
        return;
    }
    QPolygonF outline;
    shapeclip::appendArc(outline, box.center(), QPointF(box.width() / 2, 0), QPointF(0, box.height() / 2), 0,
                         2 * std::numbers::pi, device.adjusted(-kClipMargin, -kClipMargin, kClipMargin, kClipMargin));
    fillFar(std::move(outline));
}

void PainterGraphics::FillPolygon(const QList<int> &points)
{
    flushTexts();
    QPolygon shape;
    bool near = false;
    if (!polygonShape(points, shape, near))
        return;
    if (!near) {
        fillFar(QPolygonF(shape));
        return;
    }
    // A polygon seen before is blended from its patch, even where the fast
    // fill could take it: copying the patch costs less still.
    QList<int> key(points.begin() + 1, points.begin() + 1 + 2 * shape.size());
    key.prepend(2);
    if (fillRepeated(std::move(key), shape.boundingRect(), [&](QPainter &painter, QPoint offset) {
            const QPolygon onPatch = shape.translated(offset);
            auto *patch = static_cast<QImage *>(painter.device());
            if (polygonFill_ && PolygonFill::supports(*patch)) {
                const QPolygon points = onDevice(onPatch);
                if (polygonFill_->fill(*patch, points.constData(), points.size(), state_->foreColor.rgba()))
                    return;
            }
            painter.drawPolygon(onPatch);
        }))
        return;
    if (fillExactly(shape))
        return;
    useShapeFill();
    // Qt's integer polygons take a much faster road than its float ones.
    painter_.drawPolygon(shape);
}

void PainterGraphics::FillPolygons(const QList<QList<int>> &polygons, const QList<QColor> &colors)
{
    if (!polygonFill_ || !PolygonStack::pays(polygons, width_, height_)) {
        Graphics::FillPolygons(polygons, colors);
        return;
    }
    flushTexts();
    // Polygons that the fast fill takes go onto one stack, which leaves out
    // what later ones cover; any other is filled in its turn, after the
    // stack below it.
    PolygonStack stack;
    auto *image = static_cast<QImage *>(device_);
    for (qsizetype i = 0; i < polygons.size(); ++i) {
        ForeColor(colors.at(i));
        QPolygon shape;
        bool near = false;
        if (!polygonShape(polygons.at(i), shape, near))
            continue;
        if (near && state_->foreColor.alpha() == 255) {
            const QPolygon points = onDevice(shape);
            if (PolygonFill::withinReach(points.constData(), points.size())) {
                stack.add(points.constData(), points.size(), state_->foreColor.rgba());
                continue;
            }
        }
        if (!stack.isEmpty())
            stack.fill(*image);
        FillPolygon(polygons.at(i));
    }
    if (!stack.isEmpty())
        stack.fill(*image);
}

int PainterGraphics::Width() const
{
    return width_;
}

int PainterGraphics::Height() const
{
    return height_;
}

bool PainterGraphics::fillRepeated(QList<int> key, const QRect &bounds,
                                   const std::function<void(QPainter &, QPoint)> &fill)
{
    if (!patchable_ || state_->foreColor.alpha() != 255)
        return false;
    // Antialiasing reaches no further than the pixels the bounds touch; the
    // patch holds only what can show.
    const QRect area = bounds.adjusted(-1, -1, 1, 1).intersected(QRect(0, 0, width_, height_));
    if (area.isEmpty())
        return false;
    const QColor color = state_->foreColor;
    key << int(color.rgba()) << int(ratio_) << area.x() << area.y() << area.width() << area.height();
    const QImage *patch = shapes_->patch(key, area, ratio_, [&](QPainter &painter) {
        painter.setBrush(color);
        fill(painter, -area.topLeft());
    });
    if (!patch)
        return false;
    painter_.drawImage(area.topLeft(), *patch);
    return true;
}

bool PainterGraphics::polygonShape(const QList<int> &points, QPolygon &shape, bool &near) const
{
    if (!drawing_)
        return false;
    // Element 0 is unused; a trailing odd coordinate has no partner.
    const qsizetype vertices = (points.size() - 1) / 2;
    if (vertices < 3)
        return false;
    if (shapeclip::coversNothing(points, vertices))
        return false;
    shape.clear();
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
        return false;
    const auto reach = qint64(kSafeReach);
    near = left >= -reach && top >= -reach && right <= width_ + reach && bottom <= height_ + reach;
    return true;
}

QPolygon PainterGraphics::onDevice(const QPolygon &shape) const
{
    const int ratio = int(ratio_);
    QPolygon points = shape;
    if (ratio != 1) {
        for (QPoint &p : points)
            p *= ratio;
    }
    return points;
}

bool PainterGraphics::fillExactly(const QPolygon &shape)
{
    if (!polygonFill_ || state_->foreColor.alpha() != 255)
        return false;
    const QPolygon points = onDevice(shape);
    return polygonFill_->fill(*static_cast<QImage *>(device_), points.constData(), points.size(),
                              state_->foreColor.rgba());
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

void PainterGraphics::fillFar(QPolygonF shape)
{
    shape = shapeclip::clipToRect(std::move(shape), QRectF(0, 0, width_, height_).adjusted(-kClipMargin, -kClipMargin,
                                                                                          kClipMargin, kClipMargin));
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

void PainterGraphics::usePen(const QPen &pen)
{
    if (pen_ && *pen_ == pen)
        return;
    painter_.setPen(pen);
    pen_ = pen;
}

void PainterGraphics::useLinePen(double width)
{
    usePen(QPen(state_->foreColor, width, Qt::SolidLine, Qt::SquareCap));
    useAntialiasing(true);
}

void PainterGraphics::useShapeFill()
{
    usePen(QPen(Qt::NoPen));
    if (!brush_ || *brush_ != state_->foreColor) {
        painter_.setBrush(state_->foreColor);
        brush_ = state_->foreColor;
    }
    useAntialiasing(true);
}
