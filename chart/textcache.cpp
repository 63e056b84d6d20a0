#include "textcache.h"

#include "boundedcache.h"
#include "perthread.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>

#include <algorithm>

namespace {

// Bounds on what one font's measures keep, and on the fonts kept. A draw of
// all different texts clears a table and starts it again rather than
// growing it without end.
constexpr qsizetype kMaxWidths = 2048;
constexpr qsizetype kMaxLaidOut = 1024;
constexpr qsizetype kMaxWrapped = 256;
constexpr std::size_t kMaxFonts = 16;

} // namespace

FontMeasures::FontMeasures(TextCache &cache, const QFont &font, const QPaintDevice *device)
    : cache_(cache), font_(font), metrics_(device ? QFontMetricsF(font, device) : QFontMetricsF(font))
{
    const QFontMetrics whole = device ? QFontMetrics(font, device) : QFontMetrics(font);
    ascent_ = whole.ascent();
    descent_ = whole.descent();
}

double FontMeasures::advance(const QString &line)
{
    const auto found = widths_.constFind(line);
    if (found != widths_.constEnd())
        return *found;
    boundedcache::makeRoom(widths_, kMaxWidths);
    cache_.countShaping();
    return *widths_.insert(line, metrics_.horizontalAdvance(line));
}

bool FontMeasures::surelyFits(const QString &line, int wrapWidth) const
{
    // The widest glyph's width bounds every glyph of the font's own, taken
    // here to cover Latin-1.
    if (double(line.size()) * metrics_.maxWidth() > wrapWidth)
        return false;
    return std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c.unicode() < 0x100; });
}

const QList<TextPiece> &FontMeasures::wrapped(const QString &line, int wrapWidth, const QPaintDevice *device)
{
    WrapKey key{line, wrapWidth};
    const auto found = wrapped_.constFind(key);
    if (found != wrapped_.constEnd())
        return *found;
    boundedcache::makeRoom(wrapped_, kMaxWrapped);
    cache_.countShaping();
    return *wrapped_.insert(std::move(key), textwrap::wrap(line, font_, device, wrapWidth));
}

const QStaticText *FontMeasures::laidOut(const QString &line)
{
    QStaticText *text = boundedcache::seenBefore(laidOut_, kMaxLaidOut, line);
    if (text && text->text().isEmpty()) {
        text->setText(line);
        text->setTextFormat(Qt::PlainText);
        text->prepare(QTransform(), font_);
        cache_.countShaping();
    }
    return text;
}

std::shared_ptr<TextCache> TextCache::forThisThread()
{
    return perThread<TextCache>();
}

std::shared_ptr<FontMeasures> TextCache::measures(const QFont &font, const QPaintDevice *device)
{
    if (!device && defaultDpiX_ == 0) {
        // Measuring without a device uses the default resolution, which is
        // the one a new image has.
        const QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
        defaultDpiX_ = probe.logicalDpiX();
        defaultDpiY_ = probe.logicalDpiY();
    }
    const int dpiX = device ? device->logicalDpiX() : defaultDpiX_;
    const int dpiY = device ? device->logicalDpiY() : defaultDpiY_;
    const qreal ratio = device ? device->devicePixelRatio() : 1.0;
    for (const Entry &entry : entries_) {
        if (entry.dpiX == dpiX && entry.dpiY == dpiY && entry.ratio == ratio && entry.font == font)
            return entry.measures;
    }
    // Contexts keep the measures they use, so dropping them here is safe.
    boundedcache::makeRoom(entries_, kMaxFonts);
    entries_.push_back(Entry{font, dpiX, dpiY, ratio, std::make_shared<FontMeasures>(*this, font, device)});
    return entries_.back().measures;
}
