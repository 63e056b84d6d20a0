// The text side of PainterGraphics: measuring, and drawing lines of text.
//
// A context that draws many large lines gathers them, from a point on, until
// anything else is drawn or the context ends, and then draws them in the
// order they came: that lets a long run of large texts leave out the glyphs
// that later ones hide completely.

#include "paintergraphics.h"

#include "conversions.h"

#include <QFont>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPaintDevice>
#include <QStaticText>

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// Text sizes come straight from integer properties; outside this range a font
// is useless or costly to build, so drawing and measuring use the nearest
// size within it.
constexpr int kMinTextSize = 1;
constexpr int kMaxTextSize = 2000;

// Text placed further left than this would need millions of pixels of glyphs
// to reach the device; it is skipped rather than handed to Qt's fixed-point
// text positions.
constexpr qint64 kFarLeftText = qint64(1) << 22;

// From this many lines in a run on, the glyphs that later ones hide are
// looked for.
constexpr std::size_t kHiddenGlyphsRun = 16;

// Qt fills large glyphs from outlines that FreeType hints, and what it gives
// for one glyph depends a little on what the face was asked for before. So
// the first large lines of a context are drawn as they come, each afresh, in
// the very order of every earlier release; only a context that draws more of
// them than a chart's title, captions and legend would gathers them and draws
// them glyph by glyph.
constexpr int kLargeLinesDrawnAsTheyCome = 64;

// Qt fills glyphs as outlines, rather than from its glyph cache, beyond this
// size in device pixels.
int largestCachedGlyph()
{
    static const int largest = [] {
        const int size = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return size ? size : 64;
    }();
    return largest;
}

// True when every whole number from first up to end (one past the last) has
// the same highest bit: one binade, in which Qt's outlines round alike.
bool oneBinade(int first, int end)
{
    return first >= 1 && end - 1 < int(std::bit_floor(unsigned(first))) * 2;
}

} // namespace

void PainterGraphics::TextSize(int pixels)
{
    state_->textSize = pixels;
}

int PainterGraphics::TextSize() const
{
    return state_->textSize;
}

QString PainterGraphics::TextFont() const
{
    return QFontInfo(currentFont().font()).family();
}

int PainterGraphics::TextHeight() const
{
    return currentFont().lineHeight();
}

double PainterGraphics::StringWidth(const QString &text) const
{
    FontMeasures &font = currentFont();
    double widest = 0;
    forEachLine(text, 0, font, [&](const QString &line) {
        widest = std::max(widest, font.advance(line));
        return true;
    });
    return widest;
}

int PainterGraphics::StringHeight(const QString &text, int wrapWidth) const
{
    FontMeasures &font = currentFont();
    qint64 lines = 0;
    forEachLine(text, wrapWidth, font, [&lines](const QString &) {
        ++lines;
        return true;
    });
    return conv::saturate(lines * font.lineHeight());
}

// condense is not supported: the chart never asks for shortened text.
void PainterGraphics::DrawString(const QString &text, int x, int y, int wrapWidth, bool)
{
    if (!drawing_ || text.isEmpty() || x >= width_ || x < -kFarLeftText)
        return;
    FontMeasures &font = currentFont();
    // Every further line lies lower, so a first line below the device ends it.
    if (qint64(y) - font.ascent() >= height_)
        return;
    // Every line holds at least one character, or is an empty one that a
    // carriage return ends, so a text whose last possible line still lies
    // above the device cannot reach it: it is not even wrapped.
    if (qint64(y) + (text.size() + 1) * qint64(font.lineHeight()) + font.descent() <= 0)
        return;
    const bool large = drawsGlyphByGlyph(font);
    qint64 baseline = y;
    forEachLine(text, wrapWidth, font, [&](const QString &line) {
        if (baseline - font.ascent() >= height_)
            return false;
        if (baseline + font.descent() > 0 && !line.isEmpty() && (x >= 0 || x + font.advance(line) > 0)) {
            if (large && ++largeLines_ > kLargeLinesDrawnAsTheyCome)
                gathering_ = true;
            PendingLine pending{line, x, baseline, state_->foreColor, font_, GlyphLine(), {}};
            if (!gathering_) {
                drawLine(pending);
            } else {
                if (large && state_->foreColor.alpha() == 255)
                    pending.glyphs = font.glyphLine(line, metricsDevice());
                pending_.push_back(std::move(pending));
            }
        }
        baseline += font.lineHeight();
        return true;
    });
}

FontMeasures &PainterGraphics::currentFont() const
{
    const int size = std::clamp(state_->textSize, kMinTextSize, kMaxTextSize);
    if (!font_ || font_->pixelSize() != size) {
        QFont font;
        font.setPixelSize(size);
        font_ = texts_->measures(font, metricsDevice());
    }
    return *font_;
}

const QPaintDevice *PainterGraphics::metricsDevice() const
{
    return width_ > 0 ? device_ : nullptr;
}

template <typename Visit>
void PainterGraphics::forEachLine(const QString &text, int wrapWidth, FontMeasures &font, Visit &&visit) const
{
    const auto wrapped = [&](qsizetype start, qsizetype length) {
        QString line = length == text.size() ? text : text.mid(start, length);
        // Qt would draw a line feed as nothing and glue the words around it;
        // a space keeps them apart, as the break the writer had in mind does,
        // and is where QTextLayout would wrap anyway.
        if (line.contains(QLatin1Char('\n')))
            line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (wrapWidth <= 0 || line.isEmpty() || font.surelyFits(line, wrapWidth) || font.advance(line) <= wrapWidth)
            return visit(line);
        for (const TextPiece &piece : font.wrapped(line, wrapWidth, metricsDevice())) {
            if (!visit(line.mid(piece.start, piece.length)))
                return false;
        }
        return true;
    };

    // Only carriage returns end lines; a line feed is a character of its line,
    // except after a carriage return, where the pair is one break.
    const QChar *chars = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (chars[i] != QLatin1Char('\r'))
            continue;
        if (!wrapped(start, i - start))
            return;
        if (i + 1 < size && chars[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    wrapped(start, size - start);
}

void PainterGraphics::drawInPieces(const QString &line, int x, qint64 baseline, FontMeasures &font)
{
    // Qt would place the glyphs of the whole line at fixed-point positions
    // that wrap round; each piece stays within range, and the pieces past
    // either edge of the device are not drawn at all.
    double left = x;
    for (const TextPiece &piece : font.fixedPointPieces(line)) {
        if (left >= width_)
            return;
        const QString part = line.mid(piece.start, piece.length);
        const double width = font.advance(part);
        if (left + width > 0)
            painter_.drawText(QPointF(left, double(baseline)), part);
        left += width;
    }
}

bool PainterGraphics::drawsGlyphByGlyph(const FontMeasures &font) const
{
    return patchable_ && double(font.pixelSize()) * ratio_ > largestCachedGlyph();
}

void PainterGraphics::flushTexts()
{
    if (pending_.empty())
        return;
    texts_->glyphPatches().makeRoom();
    if (pending_.size() >= kHiddenGlyphsRun)
        leaveOutHiddenGlyphs();
    for (const PendingLine &line : pending_)
        drawLine(line);
    pending_.clear();
}

void PainterGraphics::drawLine(const PendingLine &line)
{
    FontMeasures &font = *line.font;
    usePen(QPen(line.color));
    useFont(font);
    if (FontMeasures::beyondFixedPoint(font.advance(line.text)))
        drawInPieces(line.text, line.x, line.baseline, font);
    else if (line.glyphs.apart)
        drawGlyphs(line);
    else if (const QStaticText *laid = layoutsDrawAlike_ ? font.laidOut(line.text) : nullptr)
        painter_.drawStaticText(QPointF(line.x, double(line.baseline) - font.exactAscent()), *laid);
    else
        painter_.drawText(QPointF(line.x, double(line.baseline)), line.text);
}

void PainterGraphics::drawGlyphs(const PendingLine &line)
{
    const QRect device(0, 0, width_, height_);
    const QList<GlyphLine::Glyph> &glyphs = line.glyphs.glyphs;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const GlyphLine::Glyph &glyph = glyphs.at(i);
        if (!line.hidden.empty() && line.hidden[std::size_t(i)])
            continue;
        if (!glyph.box.translated(line.x, int(line.baseline)).intersects(device))
            continue;
        if (const GlyphPatch *patch = glyphPatch(line, glyph)) {
            painter_.drawImage(placeOf(line, glyph) + patch->offset, patch->image);
        } else {
            // Alone, the glyph has the pixels it has in the whole line: its
            // box shares no pixel with the others'.
            QGlyphRun run;
            run.setRawFont(line.glyphs.font);
            run.setGlyphIndexes({glyph.index});
            run.setPositions({glyph.position});
            painter_.drawGlyphRun(QPointF(line.x, double(line.baseline)), run);
        }
    }
}

QPoint PainterGraphics::placeOf(const PendingLine &line, const GlyphLine::Glyph &glyph)
{
    return QPoint(line.x, int(line.baseline)) + glyph.whole;
}

const GlyphPatch *PainterGraphics::glyphPatch(const PendingLine &line, const GlyphLine::Glyph &glyph)
{
    const QRect box = glyph.box.translated(line.x, int(line.baseline));
    const QPoint place = placeOf(line, glyph);
    GlyphKey key{line.font->id(), glyph.index, int(ratio_), line.color.rgba(), glyph.phaseX, glyph.phaseY};
    QRect area = box;
    if (oneBinade(box.left(), box.right() + 1) && oneBinade(box.top(), box.bottom() + 1)
        && GlyphPatches::fits(box, ratio_)) {
        key.whereX = std::bit_width(unsigned(box.left()));
        key.whereY = std::bit_width(unsigned(box.top()));
    } else {
        // Drawn from its patch only where it was filled, the glyph needs
        // only the part of it that lies on the device.
        key.pinned = true;
        key.whereX = place.x();
        key.whereY = place.y();
        area = box.intersected(QRect(0, 0, width_, height_));
    }
    return texts_->glyphPatches().patch(key, area, area.topLeft() - place, ratio_, [&](QPainter &painter) {
        QGlyphRun run;
        run.setRawFont(line.glyphs.font);
        run.setGlyphIndexes({glyph.index});
        run.setPositions({glyph.position});
        painter.setPen(line.color);
        painter.drawGlyphRun(QPointF(line.x, double(line.baseline)), run);
    });
}

void PainterGraphics::leaveOutHiddenGlyphs()
{
    const int ratio = int(ratio_);
    settled_.reset(device_->width(), device_->height());
    for (auto line = pending_.rbegin(); line != pending_.rend(); ++line) {
        if (!line->glyphs.apart)
            continue;
        const QList<GlyphLine::Glyph> &glyphs = line->glyphs.glyphs;
        line->hidden.assign(std::size_t(glyphs.size()), false);
        // The glyphs of a line share no pixel, so their order among
        // themselves does not matter.
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRect box = glyphs.at(i).box.translated(line->x, int(line->baseline));
            if (settled_.covers(QRect(box.topLeft() * ratio, box.size() * ratio))) {
                line->hidden[std::size_t(i)] = true;
                continue;
            }
            // Its patch gives the pixels it covers completely, and draws it
            // below.
            const GlyphPatch *patch = glyphPatch(*line, glyphs.at(i));
            if (!patch)
                continue;
            const QPoint origin = (placeOf(*line, glyphs.at(i)) + patch->offset) * ratio;
            for (const GlyphPatch::Run &run : patch->solid)
                settled_.settle(origin.y() + run.y, origin.x() + run.left, origin.x() + run.right);
        }
    }
}

void PainterGraphics::useFont(const FontMeasures &font)
{
    if (painterFontSize_ == font.pixelSize())
        return;
    painter_.setFont(font.font());
    painterFontSize_ = font.pixelSize();
}
