#include "textcache.h"

#include "boundedcache.h"
#include "perthread.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QRawFont>

#include <algorithm>

namespace {

// Bounds on what one font's measures keep, and on the fonts kept. A draw of
// all different texts clears a table and starts it again rather than
// growing it without end.
constexpr qsizetype kMaxWidths = 2048;
constexpr qsizetype kMaxLaidOut = 1024;
constexpr qsizetype kMaxWrapped = 256;
constexpr std::size_t kMaxFonts = 16;

// Qt adds advances in 26.6 fixed point, so a line wider than this many pixels
// comes back negative or wrapped round.
constexpr double kFixedPointReach = double(1 << 25);
// How wide a piece of a long line may be, safely inside that reach, and how
// far the sum of the pieces may stray from the width of the whole line:
// kerning across the ends of the pieces moves it by a few pixels at most.
constexpr double kPieceWidth = double(1 << 23);
constexpr double kPieceSlack = double(1 << 20);
// No glyph of the font or its fallbacks advances further than this many
// times the text size.
constexpr double kWidestCharacterInEms = 4;

} // namespace

FontMeasures::FontMeasures(TextCache &cache, const QFont &font, const QPaintDevice *device)
    : cache_(cache), font_(font), metrics_(device ? QFontMetricsF(font, device) : QFontMetricsF(font))
{
    const QFontMetrics whole = device ? QFontMetrics(font, device) : QFontMetrics(font);
    ascent_ = whole.ascent();
    descent_ = whole.descent();
    widestCharacter_ = std::max(metrics_.maxWidth(), kWidestCharacterInEms * std::max(1, font.pixelSize()));
    // The raw font is the font's own, without its fallbacks. Controls, the
    // soft hyphen and the C1 range are left out: layouts treat them
    // differently from a direct draw.
    const QRawFont own = QRawFont::fromFont(font);
    for (char16_t c = 0x20; c < 0x100; ++c) {
        if ((c < 0x7f || c >= 0xa0) && c != 0xad)
            plainCharacters_[c] = own.supportsCharacter(QChar(c));
    }
}

double FontMeasures::advance(const QString &line)
{
    const auto found = widths_.constFind(line);
    if (found != widths_.constEnd())
        return *found;
    boundedcache::makeRoom(widths_, kMaxWidths);
    cache_.countShaping();
    return *widths_.insert(line, measure(line));
}

bool FontMeasures::beyondFixedPoint(double width)
{
    return width >= kFixedPointReach - kPieceSlack;
}

QList<TextPiece> FontMeasures::fixedPointPieces(const QString &line) const
{
    const qsizetype most = std::max<qsizetype>(2, qsizetype(kPieceWidth / widestCharacter_));
    QList<TextPiece> pieces;
    qsizetype start = 0;
    while (start < line.size()) {
        qsizetype end = std::min(line.size(), start + most);
        if (end < line.size()) {
            // A piece ends after a space where one is near, so that no word
            // is shaped in two; and never inside a surrogate pair or before
            // a mark, which shape with the character before them.
            const qsizetype space = line.lastIndexOf(QLatin1Char(' '), end - 1);
            if (space >= start + most * 3 / 4)
                end = space + 1;
            while (end > start + 1 && (line.at(end).isLowSurrogate() || line.at(end).isMark()))
                --end;
        }
        pieces.append(TextPiece{start, end - start});
        start = end;
    }
    return pieces;
}

double FontMeasures::measure(const QString &line) const
{
    if (double(line.size()) * widestCharacter_ < kFixedPointReach)
        return metrics_.horizontalAdvance(line);
    double sum = 0;
    for (const TextPiece &piece : fixedPointPieces(line))
        sum += metrics_.horizontalAdvance(line.mid(piece.start, piece.length));
    // A line the pieces show to be well within reach is measured whole, so
    // that its width is exactly Qt's.
    return beyondFixedPoint(sum) ? sum : metrics_.horizontalAdvance(line);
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

bool FontMeasures::isPlain(const QString &line) const
{
    return std::all_of(line.cbegin(), line.cend(),
                       [this](QChar c) { return c.unicode() < 0x100 && plainCharacters_[c.unicode()]; });
}

const QStaticText *FontMeasures::laidOut(const QString &line)
{
    if (!isPlain(line))
        return nullptr;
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
