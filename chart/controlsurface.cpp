#include "controlsurface.h"

#include <QPainter>
#include <QRect>

#include <cmath>

namespace {

// Pixels of the image that hold size logical pixels at ratio.
QSize pixelsFor(const QSize &size, qreal ratio)
{
    return QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
}

} // namespace

bool ControlSurface::resize(const QSize &size, qreal ratio)
{
    if (size == size_ && ratio == ratio_)
        return false;
    // The view points into the image that may now be replaced.
    view_ = QImage();
    const QSize extent = extent_.expandedTo(size);
    if (ratio != ratio_ || extent != extent_) {
        QImage grown;
        if (!extent.isEmpty()) {
            grown = QImage(pixelsFor(extent, ratio), QImage::Format_ARGB32_Premultiplied);
            grown.setDevicePixelRatio(ratio);
            grown.fill(Qt::transparent);
            if (!image_.isNull()) {
                QPainter painter(&grown);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                // Both images carry their ratio, so this keeps the logical
                // size and only rescales when the ratio changed.
                painter.drawImage(QPointF(0, 0), image_);
            }
        }
        image_ = grown;
        extent_ = image_.isNull() ? QSize() : extent;
    }
    size_ = size;
    ratio_ = ratio;
    return true;
}

std::unique_ptr<PainterGraphics> ControlSurface::open()
{
    if (size_.isEmpty() || image_.isNull())
        return nullptr;
    const QSize pixels = pixelsFor(size_, ratio_);
    // A view of the top-left part of the image: drawing through it cannot
    // touch what lies beyond the control.
    view_ = QImage(image_.bits(), pixels.width(), pixels.height(), image_.bytesPerLine(), image_.format());
    view_.setDevicePixelRatio(ratio_);
    return std::make_unique<PainterGraphics>(&view_, &state_);
}

void ControlSurface::show(QPainter &painter, const QRect &area) const
{
    if (image_.isNull())
        return;
    const QRectF source(area.x() * ratio_, area.y() * ratio_, area.width() * ratio_, area.height() * ratio_);
    painter.drawImage(QRectF(area), image_, source);
}
