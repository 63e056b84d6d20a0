#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <functional>

class QPainter;

// Where and how a glyph is drawn, as far as its pixels depend on it.
//
// Qt fills a glyph too large for its glyph cache as an outline. Moved by whole
// pixels, the outline gives the very same pixels as long as every coordinate
// stays within the same power of two: Qt turns the glyph's quadratic curves
// into cubic ones by dividing its coordinates by three, and that rounds the
// same way only within one binade. A floating key names a glyph at one
// sub-pixel phase inside one binade of each axis, wherever it lies there; a
// pinned key names it at one place only, for glyphs that cross a binade's
// edge or lie too close to the origin.
struct GlyphKey
{
    int font = 0;
    quint32 glyph = 0;
    int ratio = 1;
    QRgb color = 0;
    // The glyph's position in 1/64 logical pixels, within its whole pixel.
    int phaseX = 0;
    int phaseY = 0;
    bool pinned = false;
    // Floating: the binades of the glyph's box; pinned: its whole-pixel place.
    int whereX = 0;
    int whereY = 0;

    bool operator==(const GlyphKey &) const = default;
};

inline size_t qHash(const GlyphKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.glyph, key.ratio, key.color, key.phaseX, key.phaseY, key.pinned,
                      key.whereX, key.whereY);
}

// One glyph filled onto a transparent patch.
struct GlyphPatch
{
    // Premultiplied, at the device pixel ratio.
    QImage image;
    // Where the image's top-left lies from the glyph's whole-pixel place, in
    // logical pixels.
    QPoint offset;
    // The device pixels the glyph covers completely, by rows of the image:
    // drawn in an opaque colour, those pixels take the colour whatever lay
    // there before.
    struct Run
    {
        int y;
        int left;
        int right; // one past the last
    };
    QList<Run> solid;
};

// The glyph patches of one thread's drawing contexts, kept from one draw to
// the next and bounded in number and bytes. A patch, once made, is what the
// glyph is drawn from until its table starts again: Qt's outlines of one
// glyph may differ by a shade from one fill to the next, as FreeType's
// hinting carries a little state from the sizes it was asked for before.
//
// A patch blends onto a 32-bit image with the very arithmetic a fill of the
// outline would, so a glyph drawn from its patch has the pixels of the
// glyph filled afresh at the place the patch was made for, and at every
// place its key stands for.
class GlyphPatches
{
public:
    // The patch of key, covering area (logical pixels in the coordinates
    // fill draws in) at ratio; offset is the area's top-left from the glyph's
    // place. None when the table is full: the glyph is then to be filled
    // directly. fill draws the glyph in its colour
    // on a painter whose origin is moved to the area.
    const GlyphPatch *patch(const GlyphKey &key, const QRect &area, const QPoint &offset, qreal ratio,
                            const std::function<void(QPainter &)> &fill);

    // Starts a table again that is full, or nearly: between two runs of
    // texts, so that every patch a run made stays for as long as it runs.
    void makeRoom();

    // True when a patch of area at ratio is small enough to be made.
    static bool fits(const QRect &area, qreal ratio);

private:
    // Floating patches serve many places, pinned ones one each: the many
    // glyphs of one large draw fill the pinned table without pushing out
    // the floating patches that serve them all.
    struct Table
    {
        QHash<GlyphKey, GlyphPatch> patches;
        qint64 bytes = 0;
    };
    Table floating_;
    Table pinned_;
};
