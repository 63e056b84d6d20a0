#pragma once

#include "graphics.h"
#include "shapecache.h"
#include "textcache.h"

#include <QPainter>
#include <QPolygon>
#include <QPolygonF>

#include <functional>
#include <memory>
#include <optional>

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
class PainterGraphics final : public Graphics
{
public:
    explicit PainterGraphics(QPaintDevice *device, GraphicsState *sharedState = nullptr);
    ~PainterGraphics() override;

    PainterGraphics(const PainterGraphics &) = delete;
    PainterGraphics &operator=(const PainterGraphics &) = delete;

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

    // Measures outlive the context, so the next draw finds its texts shaped.
    std::shared_ptr<TextCache> texts_;
    mutable std::shared_ptr<FontMeasures> font_;
    std::shared_ptr<ShapeCache> shapes_;
    std::unique_ptr<PolygonFill> polygonFill_;

    // What is set on the painter, so that only changes reach it.
    std::optional<QPen> pen_;
    std::optional<QColor> brush_;
    bool antialiased_ = false;
    int painterFontSize_ = 0;
};
