#pragma once

#include "paintergraphics.h"

#include <QImage>
#include <QSize>

#include <memory>

class QPainter;
class QRect;

// The control's own drawing surface: an image that keeps what was drawn on it
// until it is drawn over, whatever happens to the window, and drawing
// settings that carry over from one use to the next. The widget only shows
// this image; it never draws the chart in its paint event.
//
// The image is drawn at the screen's device pixel ratio, in the control's
// logical pixels. It keeps everything drawn, also what lies beyond the
// control after it shrank, so that growing back shows it again; a drawing
// context reports and covers only the control's current size.
class ControlSurface
{
public:
    // Follows the control's size and device pixel ratio. Content keeps its
    // place at the top-left (rescaled when the ratio changes); area never
    // drawn on is transparent. True when the size or ratio changed.
    bool resize(const QSize &size, qreal ratio = 1);

    // A drawing context on the control's part of the image, or nullptr while
    // the control has no pixels. Only one context may be open at a time.
    std::unique_ptr<PainterGraphics> open();

    // Shows area (logical pixels of the control) of the drawing.
    void show(QPainter &painter, const QRect &area) const;

    // Everything the surface keeps, beyond the control's size too.
    const QImage &image() const { return image_; }

private:
    QImage image_;
    // The logical size image_ holds. Kept apart because at a fractional
    // ratio the image's pixels, rounded up, do not give it back.
    QSize extent_;
    // The control's part of image_, sharing its pixels.
    QImage view_;
    QSize size_;
    qreal ratio_ = 1;
    GraphicsState state_;
};
