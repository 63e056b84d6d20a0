#pragma once

#include "graphics.h"

#include <QFont>
#include <QPainter>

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
    int Width() const override;
    int Height() const override;

private:
    QFont currentFont() const;

    QPaintDevice *device_;
    QPainter painter_;
    GraphicsState ownState_;
    GraphicsState *state_;
};
