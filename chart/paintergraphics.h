#pragma once

#include "graphics.h"
#include "settledpixels.h"
#include "shapecache.h"
#include "textcache.h"

#include <QPainter>
#include <QPolygon>
#include <QPolygonF>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class PolygonFill;
class QPaintDevice;

// The settings a drawing context keeps between calls.
struct GraphicsState
{
    QColor foreColor = Qt::black;
    int penWidth = 1;
    int penHeight = 1;
    int textSize = 12;
};

// Graphics on a QPaintDevice: the control's backing image, a picture or a
// printer page.
//
// Coordinates and sizes are the device's logical pixels: on an image with a
// device pixel ratio of 2 the context is half the image's size in pixels and
// everything is drawn at twice the detail, laid out as at a ratio of 1.
//
// Rectangle fills and outlines cover exactly their integer pixels; slanted
// lines, ovals and polygons are antialiased. Geometry far outside the device
// is clipped here, before it reaches QPainter, so any pixel value the chart
// computes is safe to pass.
//
// The state is either the context's own or, for a surface that must keep its
// settings from one use to the next, one the caller owns and passes in.
//
// Text is drawn as Qt's QPainter::drawText draws it, pixel for pixel, also
// where kept measures, layouts and glyph patches save the work: a text Qt
// fills from outlines (too large for its glyph cache) is drawn glyph by glyph
// from patches once a context has drawn many such lines, and a long run of
// them leaves out the glyphs that later ones cover completely. The run is
// drawn when anything else is drawn or the context ends.
class PainterGraphics final : public Graphics
{
public:
    explicit PainterGraphics(QPaintDevice *device, GraphicsState *sharedState = nullptr);
    ~PainterGraphics() override;

    PainterGraphics(const PainterGraphics &) = delete;
    PainterGraphics &operator=(const PainterGraphics &) = delete;

    // Whether the context draws on its device. It does not when the device
    // has no pixels or its painter could not begin (a printer that fails to
    // start); it then only measures.
    bool isDrawing() const { return drawing_; }

    void ForeColor(const QColor &color) override;
    void PenWidth(int pixels) override;
    void PenHeight(int pixels) override;
    void TextSize(int pixels) override;
    int TextSize() const override;
    QString TextFont() const override;
    int TextHeight() const override;
    double StringWidth(const QString &text) const override;
    int StringHeight(const QString &text, int wrapWidth) const override;
    void DrawString(const QString &text, int x, int y, int wrapWidth, bool condense) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawRect(int x, int y, int width, int height) override;
    void FillRect(int x, int y, int width, int height) override;
    void FillOval(int x, int y, int width, int height) override;
    void FillPolygon(const QList<int> &points) override;
    void FillPolygons(const QList<QList<int>> &polygons, const QList<QColor> &colors) override;
    int Width() const override;
    int Height() const override;

private:
    FontMeasures &currentFont() const;
    const QPaintDevice *metricsDevice() const;
    // Calls visit for every line of text as it is drawn: broken at carriage
    // returns (a CRLF pair is one break), then wrapped at wrapWidth when
    // wider. Stops when visit says so.
    template <typename Visit>
    void forEachLine(const QString &text, int wrapWidth, FontMeasures &font, Visit &&visit) const;
    // Draws a line too wide for Qt's fixed-point text positions.
    void drawInPieces(const QString &line, int x, qint64 baseline, FontMeasures &font);

    // A line of text waiting to be drawn, in the colour and font it was
    // asked for in.
    struct PendingLine
    {
        QString text;
        int x = 0;
        qint64 baseline = 0;
        QColor color;
        std::shared_ptr<FontMeasures> font;
        // Its glyphs, when it is to be drawn glyph by glyph, and which of
        // them later lines hide.
        GlyphLine glyphs;
        std::vector<bool> hidden;
    };
    // True when lines in the font are drawn glyph by glyph, each glyph from a
    // patch where one is kept: on devices patches blend exactly onto, for
    // glyphs too large for Qt's glyph cache, which Qt fills as outlines.
    bool drawsGlyphByGlyph(const FontMeasures &font) const;
    // Draws the waiting lines; every other drawing call does this first.
    void flushTexts();
    // Marks the glyphs of waiting lines whose every pixel later lines cover
    // completely.
    void leaveOutHiddenGlyphs();
    void drawLine(const PendingLine &line);
    void drawGlyphs(const PendingLine &line);
    // The whole pixel a glyph of the line is placed in.
    static QPoint placeOf(const PendingLine &line, const GlyphLine::Glyph &glyph);
    // The glyph's patch, made at its first use, or none where it is to be
    // filled directly.
    const GlyphPatch *glyphPatch(const PendingLine &line, const GlyphLine::Glyph &glyph);

    // Fills a shape that key names, inside bounds, from the shape cache;
    // false when it is to be filled directly. fill draws it moved by the
    // offset it is given.
    bool fillRepeated(QList<int> key, const QRect &bounds, const std::function<void(QPainter &, QPoint)> &fill);
    // The vertices of a polygon in the drawing surface's point-list layout,
    // and whether they stay near enough to the device for QPainter to take
    // as they are; false when filling them shows nothing.
    bool polygonShape(const QList<int> &points, QPolygon &shape, bool &near) const;
    // Logical pixels to the device's own, at a whole pixel ratio.
    QPolygon onDevice(const QPolygon &shape) const;
    // Fills a polygon on an image the way QPainter would, only faster; false
    // when it is left to QPainter.
    bool fillExactly(const QPolygon &shape);
    void fillClipped(qint64 x, qint64 y, qint64 width, qint64 height);
    // Fills a shape that reaches beyond Qt's range, clipped first.
    void fillFar(QPolygonF shape);
    void useAntialiasing(bool on);
    void usePen(const QPen &pen);
    void useLinePen(double width);
    void useShapeFill();
    void useFont(const FontMeasures &font);

    QPaintDevice *device_;
    QPainter painter_;
    GraphicsState ownState_;
    GraphicsState *state_;
    int width_ = 0;
    int height_ = 0;
    qreal ratio_ = 1;
    bool drawing_ = false;
    // Whether a patch blended onto the device gives the pixels of a fill.
    bool patchable_ = false;
    // Whether a kept layout of a plain text gives the pixels of a direct
    // draw.
    bool layoutsDrawAlike_ = false;

    // Measures outlive the context, so the next draw finds its texts shaped.
    std::shared_ptr<TextCache> texts_;
    mutable std::shared_ptr<FontMeasures> font_;
    std::shared_ptr<ShapeCache> shapes_;
    std::unique_ptr<PolygonFill> polygonFill_;

    std::vector<PendingLine> pending_;
    SettledPixels settled_;
    // How many lines in fonts drawn glyph by glyph the context has seen, and
    // whether it gathers lines rather than drawing them as they come.
    int largeLines_ = 0;
    bool gathering_ = false;

    // What is set on the painter, so that only changes reach it.
    std::optional<QPen> pen_;
    std::optional<QColor> brush_;
    bool antialiased_ = false;
    int painterFontSize_ = 0;
};
