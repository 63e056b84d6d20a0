#include "shapecache.h"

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
    auto found = patches_.find(key);
    if (found == patches_.end()) {
        if (patches_.size() >= kMaxShapes) {
            patches_.clear();
            bytes_ = 0;
        }
        // An empty patch marks a shape seen once.
        patches_.insert(key, QImage());
        return nullptr;
    }
    if (found->isNull()) {
        QImage made(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        if (made.isNull() || bytes_ + made.sizeInBytes() > kMaxBytes)
            return nullptr;
        made.setDevicePixelRatio(ratio);
        made.fill(Qt::transparent);
        {
            QPainter painter(&made);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            fill(painter);
        }
        bytes_ += made.sizeInBytes();
        *found = std::move(made);
    }
    return &*found;
}
