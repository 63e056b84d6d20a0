#pragma once

#include "paintergraphics.h"

#include <QImage>
#include <QSize>

#include <memory>

// The control's own drawing surface: an image the size of the control that
// keeps what was drawn on it until it is drawn over, whatever happens to the
// window, and drawing settings that carry over from one use to the next. The
// widget only shows this image; it never draws the chart in its paint event.
class ControlSurface
{
public:
    // Follows the control's size. Content that still fits keeps its place at
    // the top-left; uncovered area is transparent.
    void resize(const QSize &size);

    // A drawing context on the image, or nullptr while the control has no
    // pixels. Only one context may be open at a time.
    std::unique_ptr<PainterGraphics> open();

    const QImage &image() const { return image_; }

private:
    QImage image_;
    GraphicsState state_;
};
