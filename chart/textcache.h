#pragma once

#include "glyphpatches.h"
#include "textwrap.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QRect>
#include <QStaticText>
#include <QString>

#include <bitset>
#include <memory>
#include <vector>

class QPaintDevice;
class TextCache;

// The glyphs of a plain line, placed as a direct draw of the line places
// them.
struct GlyphLine
{
    struct Glyph
    {
        quint32 index = 0;
        // From the line's start on its baseline: Qt places glyphs at whole
        // 1/64 pixels. Split into the whole pixel and the phase within it.
        QPoint whole;
        int phaseX = 0;
        int phaseY = 0;
        QPointF position;
        // Whole pixels around the glyph's outline and its control points,
        // from the line's start, with a pixel to spare on each side.
        QRect box;
    };
    QRawFont font;
    QList<Glyph> glyphs;
    // Whether the glyphs' boxes lie apart, left to right: each pixel then
    // belongs to one glyph alone, and the glyphs may be drawn one by one.
    bool apart = false;
};

// What a font at one pixel size measures and lays out on devices of one
// resolution and pixel ratio, remembered text by text.
class FontMeasures
{
public:
    FontMeasures(TextCache &cache, const QFont &font, const QPaintDevice *device);

    FontMeasures(const FontMeasures &) = delete;
    FontMeasures &operator=(const FontMeasures &) = delete;

    const QFont &font() const { return font_; }
    int pixelSize() const { return font_.pixelSize(); }
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    int lineHeight() const { return ascent_ + descent_; }
    // The exact ascent, where the top of a laid-out text lies above its
    // baseline.
    double exactAscent() const { return metrics_.ascent(); }

    // The width of line. Qt adds advances in fixed point, which holds some
    // 33 million pixels: a line wider than that measures in pieces instead.
    double advance(const QString &line);
    // True for a width that only pieces could measure: a line that wide is
    // drawn piece by piece too, each piece where the pieces before it end.
    static bool beyondFixedPoint(double width);
    // The pieces a line that wide is measured and drawn in.
    QList<TextPiece> fixedPointPieces(const QString &line) const;
    // True when line is surely no wider than wrapWidth, decided without
    // shaping it.
    bool surelyFits(const QString &line, int wrapWidth) const;
    // The lines of line wrapped at wrapWidth, the device giving the
    // resolution the measures were made for.
    const QList<TextPiece> &wrapped(const QString &line, int wrapWidth, const QPaintDevice *device);
    // True for a line of plain text: printable Latin-1 characters that the
    // font itself holds, so that no fallback font, control or separator
    // takes part in laying it out.
    bool isPlain(const QString &line) const;
    // A plain line the draws repeat, laid out once; null for a line seen for
    // the first time, which is cheaper drawn directly, and for every line
    // that is not plain.
    //
    // Drawn at the top-left that exactAscent() gives, on an image at a whole
    // pixel ratio, the layout gives exactly the pixels of a direct draw at
    // the baseline. Anywhere else it may not: at a fractional ratio its
    // glyphs are placed from a rounded top-left; a fallback font raises the
    // top of its line; a line or paragraph separator breaks it.
    const QStaticText *laidOut(const QString &line);
    // Starts the table of layouts again when it is full.
    void makeRoom();
    // The glyphs of a plain line, the device giving the resolution the
    // measures were made for; none (an invalid font) for any other line.
    GlyphLine glyphLine(const QString &line, const QPaintDevice *device);
    // Tells the measures of one font apart from all others the thread made.
    int id() const { return id_; }

private:
    struct WrapKey
    {
        QString text;
        int width;

        bool operator==(const WrapKey &) const = default;
    };
    friend size_t qHash(const WrapKey &key, size_t seed) { return qHashMulti(seed, key.text, key.width); }

    double measure(const QString &line) const;

    QRect glyphBox(quint32 glyph, const QPointF &position);

    TextCache &cache_;
    int id_;
    QFont font_;
    QFontMetricsF metrics_;
    int ascent_;
    int descent_;
    // The most any one character can add to a line's width.
    double widestCharacter_;
    // The font's own glyphs, without its fallbacks, and the Latin-1
    // characters it holds.
    QRawFont own_;
    std::bitset<256> plainCharacters_;
    QHash<quint32, QRectF> glyphBounds_;
    QHash<QString, GlyphLine> glyphLines_;
    QHash<QString, double> widths_;
    QHash<QString, QStaticText> laidOut_;
    QHash<WrapKey, QList<TextPiece>> wrapped_;
};

// The text measures, layouts and glyph patches of every drawing context on
// one thread, kept from one draw to the next: a chart shows the same few
// texts draw after draw, and shaping them, or filling large glyphs, is most
// of what drawing text costs.
//
// Each thread has its own cache, since Qt's fonts belong to the thread that
// uses them. It lives while a drawing context or a chart on the thread holds
// it, so it goes while Qt's fonts are still there. Its size is bounded: texts
// and fonts beyond the bounds push the older ones out.
class TextCache
{
public:
    // The thread's cache, made when nothing holds one.
    static std::shared_ptr<TextCache> forThisThread();

    // The measures of font at its pixel size on device (null: measuring
    // without a device, at the default resolution).
    std::shared_ptr<FontMeasures> measures(const QFont &font, const QPaintDevice *device);

    // How many times a text was shaped to be measured, wrapped or laid out.
    qint64 shapedTexts() const { return shaped_; }

    GlyphPatches &glyphPatches() { return glyphPatches_; }

    // Called as a draw starts: starts the tables again that the draws before
    // filled.
    void makeRoom();

private:
    friend class FontMeasures;

    struct Entry
    {
        QFont font;
        int dpiX;
        int dpiY;
        qreal ratio;
        std::shared_ptr<FontMeasures> measures;
    };

    void countShaping() { ++shaped_; }

    std::vector<Entry> entries_;
    GlyphPatches glyphPatches_;
    int lastId_ = 0;
    qint64 shaped_ = 0;
    int defaultDpiX_ = 0;
    int defaultDpiY_ = 0;
};
