#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

// Geometry that keeps shapes within reach of Qt's rasterizer, which works in
// fixed point and misbehaves on coordinates far outside the device. The
// drawing surface clips everything that reaches far before handing it on.
namespace shapeclip {

// Appends the points of c + cos(a)·e1 + sin(a)·e2 for a from `from` to `to`,
// with e1 and e2 at right angles, within a quarter pixel of the curve wherever
// the curve comes near `visible`. Far from it coarse chords are enough: they
// are clipped away.
void appendArc(QPolygonF &out, QPointF c, QPointF e1, QPointF e2, double from, double to, const QRectF &visible);

// Liang-Barsky clipping of the segment a-b to rect; false when nothing of it
// lies inside.
bool clipSegment(QPointF &a, QPointF &b, const QRectF &rect);

// Sutherland-Hodgman clipping to a rectangle. Inside the rectangle it keeps
// the winding number of every point, so the filled area there is unchanged
// whatever the fill rule; the edges it adds run along the rectangle.
QPolygonF clipToRect(QPolygonF shape, const QRectF &rect);

// True when every vertex of the polygon in the drawing surface's point-list
// layout (element 0 unused, then x1, y1, x2, y2, ...) lies on one straight
// line, so that filling it covers no pixel. A polygon whose parts cancel out
// in signed area (a bow-tie) still covers pixels. Exact in 64-bit integers
// while the vertices lie within 2^31 of the first; a polygon reaching
// further counts as covering.
bool coversNothing(const QList<int> &points, qsizetype vertices);

} // namespace shapeclip
