#include "glyphpatches.h"

#include <QPainter>

namespace {

// Bounds on what each table keeps: once one is full, further glyphs are
// filled directly until the next run of texts starts the table again. A
// glyph larger than a patch may be is always filled.
constexpr qsizetype kMaxPatches = 4096;
constexpr qint64 kMaxBytes = qint64(32) << 20;
constexpr qint64 kMaxPatchBytes = qint64(4) << 20;

QSize pixelsOf(const QRect &area, qreal ratio)
{
    return area.size() * ratio;
}

// Four bytes a pixel and no padding: what a patch takes, known before
// anything is allocated for it.
qint64 bytesOf(const QRect &area, qreal ratio)
{
    const QSize pixels = pixelsOf(area, ratio);
    return qint64(pixels.width()) * pixels.height() * 4;
}

QList<GlyphPatch::Run> solidRuns(const QImage &image)
{
    QList<GlyphPatch::Run> runs;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int x = 0;
        while (x < width) {
            while (x < width && qAlpha(row[x]) != 255)
                ++x;
            const int left = x;
            while (x < width && qAlpha(row[x]) == 255)
                ++x;
            if (x > left)
                runs.append(GlyphPatch::Run{y, left, x});
        }
    }
    return runs;
}

} // namespace

bool GlyphPatches::fits(const QRect &area, qreal ratio)
{
    return !area.isEmpty() && bytesOf(area, ratio) <= kMaxPatchBytes;
}

void GlyphPatches::makeRoom()
{
    for (Table *table : {&floating_, &pinned_}) {
        if (table->patches.size() >= kMaxPatches || table->bytes >= kMaxBytes - kMaxPatchBytes) {
            table->patches.clear();
            table->bytes = 0;
        }
    }
}

const GlyphPatch *GlyphPatches::patch(const GlyphKey &key, const QRect &area, const QPoint &offset, qreal ratio,
                                      const std::function<void(QPainter &)> &fill)
{
    Table &table = key.pinned ? pinned_ : floating_;
    const auto found = table.patches.constFind(key);
    if (found != table.patches.constEnd())
        return &*found;
    if (!fits(area, ratio) || table.patches.size() >= kMaxPatches || table.bytes + bytesOf(area, ratio) > kMaxBytes)
        return nullptr;
    QImage image(pixelsOf(area, ratio), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return nullptr;
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    fill(painter);
    painter.end();
    table.bytes += bytesOf(area, ratio);
    return &*table.patches.insert(key, GlyphPatch{image, offset, solidRuns(image)});
}
