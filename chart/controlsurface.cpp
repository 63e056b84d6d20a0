#include "controlsurface.h"

#include <QPainter>

void ControlSurface::resize(const QSize &size)
{
    if (size == image_.size())
        return;
    QImage grown;
    if (!size.isEmpty()) {
        grown = QImage(size, QImage::Format_ARGB32_Premultiplied);
        grown.fill(Qt::transparent);
        if (!image_.isNull()) {
            QPainter painter(&grown);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, image_);
        }
    }
    image_ = grown;
}

std::unique_ptr<PainterGraphics> ControlSurface::open()
{
    if (image_.isNull())
        return nullptr;
    return std::make_unique<PainterGraphics>(&image_, &state_);
}
