#include "shapecache.h"

#include "boundedcache.h"
#include "perthread.h"

#include <QPainter>
#include <QRect>

namespace {

// Bounds on what the cache keeps. A draw of more different shapes than this
// starts the table again rather than growing it; its shapes are then filled
// directly, as they were seen only once.
constexpr qsizetype kMaxShapes = 512;
constexpr qint64 kMaxBytes = qint64(32) << 20;

} // namespace

std::shared_ptr<ShapeCache> ShapeCache::forThisThread()
{
    return perThread<ShapeCache>();
}

const QImage *ShapeCache::patch(const QList<int> &key, const QRect &area, qreal ratio,
                                const std::function<void(QPainter &)> &fill)
{
    QImage *patch = boundedcache::seenBefore(patches_, kMaxShapes, key, [this] { bytes_ = 0; });
    if (!patch)
        return nullptr;
    if (patch->isNull()) {
        const QSize pixels = area.size() * ratio;
        // Four bytes a pixel and no padding: what the patch takes, known
        // before anything is allocated for it.
        const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4;
        if (bytes_ + bytes > kMaxBytes)
            return nullptr;
        QImage made(pixels, QImage::Format_ARGB32_Premultiplied);
        if (made.isNull())
            return nullptr;
        made.setDevicePixelRatio(ratio);
        made.fill(Qt::transparent);
        {
            QPainter painter(&made);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            fill(painter);
        }
        bytes_ += bytes;
        *patch = std::move(made);
    }
    return patch;
}
