#pragma once

#include <QImage>
#include <QRgb>

// The number of pixels of image that have exactly the colour colour (its
// transparency byte left out).
inline int pixelCount(const QImage &image, QRgb colour)
{
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < opaque.height(); ++y) {
        for (int x = 0; x < opaque.width(); ++x)
            count += (opaque.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK);
    }
    return count;
}
