#pragma once

#include <QHash>
#include <QImage>
#include <QList>

#include <functional>
#include <memory>

class QPainter;
class QRect;

// Filled shapes that draws repeat, kept as the pixels they cover.
//
// Antialiased filling costs Qt far more than copying the result: a pie's
// shadow disc and slices, the same at every redraw, took most of its draw.
// A shape seen again, at the same place and in the same opaque colour, is
// filled once onto a transparent patch; later draws blend the patch instead.
// Qt blends a premultiplied patch with the very arithmetic it blends a solid
// fill's coverage with, so the pixels are the same.
//
// Like the text cache, one per thread, alive while a drawing context or a
// chart on the thread holds it, and bounded in size.
class ShapeCache
{
public:
    static std::shared_ptr<ShapeCache> forThisThread();

    // The patch for the shape that key names, covering area (logical
    // pixels) at ratio, or null when the shape is seen for the first time
    // and is best filled directly. fill draws the shape, offset to the
    // patch, on an antialiased painter without a pen.
    const QImage *patch(const QList<int> &key, const QRect &area, qreal ratio,
                        const std::function<void(QPainter &)> &fill);

private:
    QHash<QList<int>, QImage> patches_;
    qint64 bytes_ = 0;
};
