#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The drawing context every part of the chart draws through.
//
// A Graphics is handed to the drawing routine and passed down to every
// renderer and helper; none of them knows whether it is drawing on the
// control's own surface, a picture, a printer page or a test recorder.
//
// Coordinates are pixels of the surface, logical ones on a high-DPI device:
// x grows to the right, y downward, (0, 0) is the top-left corner. Settings
// (colour, pen size, text size) stay in force until they are set again, so
// one step of a drawing inherits what the step before it left set; the chart
// relies on that and sets colours right before use.
class Graphics
{
public:
    virtual ~Graphics() = default;

    // Colour of every following fill, line, outline and text.
    virtual void ForeColor(const QColor &color) = 0;
    // Thickness in pixels of lines and rectangle outlines. The chart always
    // sets both to the same value.
    virtual void PenWidth(int pixels) = 0;
    virtual void PenHeight(int pixels) = 0;

    // Text size in pixels (not points), so that geometry does not depend on
    // the resolution of the device.
    virtual void TextSize(int pixels) = 0;
    virtual int TextSize() const = 0;
    // Name of the current font. The chart never sets a font.
    virtual QString TextFont() const = 0;
    // Height of one line of text at the current size.
    virtual int TextHeight() const = 0;
    virtual double StringWidth(const QString &text) const = 0;
    // Height of text wrapped at wrapWidth.
    virtual int StringHeight(const QString &text, int wrapWidth) const = 0;

    // Text with its left end at x and its baseline at y; text wider than
    // wrapWidth continues on further lines. condense (shortening text to fit)
    // is part of the contract but the chart always passes false.
    virtual void DrawString(const QString &text, int x, int y, int wrapWidth, bool condense) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    // Outline lying inside the rectangle: a one-pixel outline of
    // (0, 0, Width(), Height()) shows on all four edges.
    virtual void DrawRect(int x, int y, int width, int height) = 0;
    virtual void FillRect(int x, int y, int width, int height) = 0;
    // Fills the ellipse inscribed in the rectangle.
    virtual void FillOval(int x, int y, int width, int height) = 0;
    // points[0] is not used; x1, y1, x2, y2, ... follow from points[1]. The
    // layout is the one the renderers build their vertex lists in.
    virtual void FillPolygon(const QList<int> &points) = 0;
    // Fills each polygon in turn in the colour beside it, as ForeColor() and
    // FillPolygon() one after the other would, the last colour staying set.
    // A surface may leave out whatever later polygons of the list cover.
    virtual void FillPolygons(const QList<QList<int>> &polygons, const QList<QColor> &colors)
    {
        for (qsizetype i = 0; i < polygons.size(); ++i) {
            ForeColor(colors.at(i));
            FillPolygon(polygons.at(i));
        }
    }

    virtual int Width() const = 0;
    virtual int Height() const = 0;
};
