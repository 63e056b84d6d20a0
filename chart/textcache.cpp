#include "textcache.h"

#include "boundedcache.h"
#include "perthread.h"

#include <QFontMetrics>
#include <QImage>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Bounds on what one font's measures keep, and on the fonts kept. A draw of
// all different texts clears a table and starts it again rather than
// growing it without end. Widths take little room, so the labels of a chart
// of 100,000 values are measured once, not again at every use.
constexpr qsizetype kMaxWidths = 32768;
constexpr qsizetype kMaxLaidOut = 1024;
constexpr qsizetype kMaxWrapped = 256;
constexpr qsizetype kMaxGlyphLines = 32768;
// Longer lines are drawn as they are, not glyph by glyph.
constexpr qsizetype kMaxGlyphLineLength = 256;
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
    : cache_(cache), id_(++cache.lastId_), font_(font), metrics_(device ? QFontMetricsF(font, device) : QFontMetricsF(font))
{
    const QFontMetrics whole = device ? QFontMetrics(font, device) : QFontMetrics(font);
    ascent_ = whole.ascent();
    descent_ = whole.descent();
    widestCharacter_ = std::max(metrics_.maxWidth(), kWidestCharacterInEms * std::max(1, font.pixelSize()));
    // The raw font is the font's own, without its fallbacks. Controls, the
    // soft hyphen and the C1 range are left out: layouts treat them
    // differently from a direct draw.
    own_ = QRawFont::fromFont(font);
    for (char16_t c = 0x20; c < 0x100; ++c) {
        if ((c < 0x7f || c >= 0xa0) && c != 0xad)
            plainCharacters_[c] = own_.supportsCharacter(QChar(c));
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
    const auto found = laidOut_.find(line);
    if (found == laidOut_.end()) {
        // A line seen for the first time is only marked. Once the table is
        // full, further lines are drawn directly until the next draw starts
        // it again: laid out, they would be of use once at most.
        if (laidOut_.size() < kMaxLaidOut)
            laidOut_.insert(line, QStaticText());
        return nullptr;
    }
    QStaticText *text = &*found;
    if (text->text().isEmpty()) {
        text->setText(line);
        text->setTextFormat(Qt::PlainText);
        text->prepare(QTransform(), font_);
        cache_.countShaping();
    }
    return text;
}

void FontMeasures::makeRoom()
{
    if (laidOut_.size() >= kMaxLaidOut)
        laidOut_.clear();
}

GlyphLine FontMeasures::glyphLine(const QString &line, const QPaintDevice *device)
{
    const auto found = glyphLines_.constFind(line);
    if (found != glyphLines_.constEnd())
        return *found;
    boundedcache::makeRoom(glyphLines_, kMaxGlyphLines);
    GlyphLine &glyphs = *glyphLines_.insert(line, GlyphLine());
    if (!isPlain(line) || line.size() > kMaxGlyphLineLength)
        return {};
    cache_.countShaping();
    // The layout shapes a line as a direct draw of it does; a plain line is
    // one run of the font's own glyphs.
    QTextLayout layout(line, font_, device);
    layout.beginLayout();
    const QTextLine first = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.first().rawFont() != own_)
        return {};
    const QList<quint32> indexes = runs.first().glyphIndexes();
    const QList<QPointF> positions = runs.first().positions();
    glyphs.glyphs.reserve(indexes.size());
    int reached = std::numeric_limits<int>::min();
    glyphs.apart = true;
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        GlyphLine::Glyph glyph;
        glyph.index = indexes.at(i);
        glyph.position = positions.at(i) - QPointF(0, first.ascent());
        const qint64 x64 = qRound64(glyph.position.x() * 64);
        const qint64 y64 = qRound64(glyph.position.y() * 64);
        glyph.whole = QPoint(int(x64 >> 6), int(y64 >> 6));
        glyph.phaseX = int(x64 & 63);
        glyph.phaseY = int(y64 & 63);
        glyph.box = glyphBox(glyph.index, glyph.position);
        glyphs.apart = glyphs.apart && glyph.box.left() >= reached;
        reached = std::max(reached, glyph.box.right() + 1);
        glyphs.glyphs.append(glyph);
    }
    glyphs.font = own_;
    return glyphs;
}

QRect FontMeasures::glyphBox(quint32 glyph, const QPointF &position)
{
    auto found = glyphBounds_.constFind(glyph);
    if (found == glyphBounds_.constEnd())
        found = glyphBounds_.insert(glyph, own_.pathForGlyph(glyph).controlPointRect());
    // The pixel to spare covers the rounding of the outline's coordinates.
    const QRectF bounds = found->translated(position).adjusted(-1, -1, 1, 1);
    const int left = int(std::floor(bounds.left()));
    const int top = int(std::floor(bounds.top()));
    return QRect(QPoint(left, top), QPoint(int(std::ceil(bounds.right())) - 1, int(std::ceil(bounds.bottom())) - 1));
}

std::shared_ptr<TextCache> TextCache::forThisThread()
{
    return perThread<TextCache>();
}

void TextCache::makeRoom()
{
    for (const Entry &entry : entries_)
        entry.measures->makeRoom();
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
