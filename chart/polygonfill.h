#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

#include <cstdint>
#include <vector>

// Antialiased polygon fills onto 32-bit images, pixel for pixel as QPainter
// fills them, in time that grows with the length of the outline.
//
// Qt's raster engine works out the coverage of a polygon's pixels from
// "cells": for every pixel an edge passes through, how far it sweeps down
// the pixel (cover) and how much of the pixel lies left of it (area), both in
// 1/256 pixel, with the very same integer steps here. It keeps the cells of a
// scanline in a list it searches for every new cell and redoes the whole
// outline for every band of rows its small memory pool holds, so a slice
// reaching a thousand pixels from a pie's centre costs it hundreds of
// microseconds and a polygon winding round a circle many times, seconds.
// Here the cells are collected as they come, sorted once by row and column,
// and swept into the same coverage, which is blended with Qt's arithmetic.
//
// Only odd-even fills in an opaque colour onto premultiplied ARGB32 or RGB32
// images go this way, the fills the chart makes. Before the first fill the
// result is compared with QPainter's on a few testing shapes; should a Qt
// build rasterize differently, every fill is left to QPainter.
class PolygonFill
{
public:
    // Whether fills onto image take this road.
    static bool supports(const QImage &image);

    // Fills the polygon through the points, in device pixels of image, as
    // QPainter::drawPolygon() with antialiasing, no pen and the odd-even rule
    // would. False, with nothing drawn, when the points reach too far for
    // QPainter to take them as they are; the caller then leaves them to it.
    bool fill(QImage &image, const QPoint *points, qsizetype count, QRgb opaqueColor);

private:
    struct Cell
    {
        int x;
        int y;
        int cover;
        qint64 area;
    };

    void startCell(int ex, int ey);
    void setCell(int ex, int ey);
    void recordCell();
    void renderScanline(int ey, qint64 x1, int y1, qint64 x2, int y2);
    void renderLine(qint64 toX, qint64 toY);
    void sweep(QImage &image, QRgb color);

    // The clipped bounds of the outline, in pixels.
    int minX_ = 0;
    int maxX_ = 0;
    int minY_ = 0;
    int maxY_ = 0;

    // The current point, in 1/256 pixel, and the cell it lies in.
    qint64 x_ = 0;
    qint64 y_ = 0;
    int cellX_ = 0;
    int cellY_ = 0;
    int cover_ = 0;
    qint64 area_ = 0;
    bool invalid_ = true;

    std::vector<Cell> cells_;
    std::vector<Cell> sorted_;
    std::vector<int> rowStarts_;
};
