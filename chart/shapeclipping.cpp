/*
 * Reduces arcs, segments and polygons to what matters inside a rectangle, and detects polygons
 * without area. Arcs become points whose density depends on their size and on what is visible;
 * segments are cut by parameter range and polygons edge by edge. The functions share no state.
 */
#include "shapeclipping.h"

#include <algorithm>
#include <cmath>

namespace shapeclip {

namespace {

// A huge arc is walked in this many coarse steps, and only the steps near the
// visible area are refined, up to this many points each.
constexpr int kCoarseArcSteps = 64;
constexpr int kMaxFineArcSteps = 4096;

} // namespace

void appendArc(QPolygonF &out, QPointF c, QPointF e1, QPointF e2, double from, double to,
               const QRectF &visible)
{
    const double radius = std::max(std::hypot(e1.x(), e1.y()), std::hypot(e2.x(), e2.y()));
    // A chord over an angle d lies within radius·d²/8 of its arc.
    const double perRadian = std::sqrt(radius / 2.0);
    // Steps of 1/perRadian keep the chord error at a quarter unit. Radius 200 gives 10 steps per
    // radian, so a full circle needs 63 and no refining; radius 20000 needs 629, so each of the 64
    // coarse steps is split into 10.
    const double needed = std::ceil(std::abs(to - from) * perRadian);
    const int coarse = int(std::clamp(needed, 2.0, double(kCoarseArcSteps)));
    const double step = (to - from) / coarse;
    const double sagitta = radius * step * step / 8.0;
    const int fine = int(std::clamp(std::ceil(std::abs(step) * perRadian), 1.0, double(kMaxFineArcSteps)));
    const auto at = [&](double a) { return c + std::cos(a) * e1 + std::sin(a) * e2; };

    QPointF previous = at(from);
    out.append(previous);
    for (int k = 1; k <= coarse; ++k) {
        const double start = from + (k - 1) * step;
        const QPointF next = at(k == coarse ? to : from + k * step);
        // The arc can bulge past its chord by the sagitta, so the box grows by that much;
        // otherwise a step that only curves into view would stay coarse.
        const QRectF reach = QRectF(previous, next).normalized().adjusted(-sagitta, -sagitta, sagitta, sagitta);
        if (fine > 1 && reach.intersects(visible)) {
            for (int j = 1; j < fine; ++j)
                out.append(at(start + step * j / fine));
        }
        out.append(next);
        previous = next;
    }
}

// Narrows the part of the segment, as fractions 0 to 1 from a to b, that lies within all four
// edges. From (-10,5) to (30,5) with x limited to 0..20, enter becomes 0.25 and leave 0.75, giving
// (0,5) and (20,5). On false, a and b are unchanged.
bool clipSegment(QPointF &a, QPointF &b, const QRectF &rect)
{
    const QPointF d = b - a;
    double enter = 0;
    double leave = 1;
    const auto edge = [&](double denominator, double numerator) {
        // Parallel to this edge: the segment is wholly on one side, and dividing would fail.
        if (denominator == 0)
            return numerator >= 0;
        const double t = numerator / denominator;
        if (denominator > 0)
            leave = std::min(leave, t);
        else
            enter = std::max(enter, t);
        return enter <= leave;
    };
    if (!edge(-d.x(), a.x() - rect.left()) || !edge(d.x(), rect.right() - a.x()) || !edge(-d.y(), a.y() - rect.top())
        || !edge(d.y(), rect.bottom() - a.y()))
        return false;
    const QPointF from = a;
    a = from + enter * d;
    b = from + leave * d;
    return true;
}

QPolygonF clipToRect(QPolygonF shape, const QRectF &rect)
{
    // One pass keeps the inside vertices and adds a point wherever an edge changes sides, the
    // closing edge included. Each pass works on the previous result, which may already be empty.
    const auto clipEdge = [&shape](auto inside, auto cross) {
        QPolygonF out;
        out.reserve(shape.size() + 4);
        const qsizetype n = shape.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF &p = shape[i];
            const QPointF &q = shape[i + 1 < n ? i + 1 : 0];
            const bool pInside = inside(p);
            if (pInside)
                out.append(p);
            if (pInside != inside(q))
                out.append(cross(p, q));
        }
        shape.swap(out);
    };
    const auto atX = [](double x) {
        return [x](const QPointF &p, const QPointF &q) {
            // Called only for ends on opposite sides, so the divisor is not zero.
            return QPointF(x, p.y() + (x - p.x()) / (q.x() - p.x()) * (q.y() - p.y()));
        };
    };
    const auto atY = [](double y) {
        return [y](const QPointF &p, const QPointF &q) {
            return QPointF(p.x() + (y - p.y()) / (q.y() - p.y()) * (q.x() - p.x()), y);
        };
    };
    const double left = rect.left(), right = rect.right(), top = rect.top(), bottom = rect.bottom();
    clipEdge([left](const QPointF &p) { return p.x() >= left; }, atX(left));
    clipEdge([right](const QPointF &p) { return p.x() <= right; }, atX(right));
    clipEdge([top](const QPointF &p) { return p.y() >= top; }, atY(top));
    clipEdge([bottom](const QPointF &p) { return p.y() <= bottom; }, atY(bottom));
    return shape;
}

// True when all vertices lie on one line or coincide. Coordinate pairs start at points[1], and at
// least one vertex must be present.
bool coversNothing(const QList<int> &points, qsizetype vertices)
{
    // Differences below 2^31 keep each cross product below 2^62 and their
    // difference within 64 bits.
    constexpr qint64 kExactReach = qint64(1) << 31;
    const qint64 x0 = points[1];
    const qint64 y0 = points[2];
    // The first vertex apart from the first one gives the line's direction.
    qint64 dx = 0;
    qint64 dy = 0;
    for (qsizetype i = 1; i < vertices; ++i) {
        const qint64 x = qint64(points[1 + 2 * i]) - x0;
        const qint64 y = qint64(points[2 + 2 * i]) - y0;
        // Too far apart for exact arithmetic, so false does not prove that there is area.
        if (std::abs(x) >= kExactReach || std::abs(y) >= kExactReach)
            return false;
        if (dx == 0 && dy == 0) {
            dx = x;
            dy = y;
        } else if (dx * y != dy * x) {
            return false;
        }
    }
    return true;
}

} // namespace shapeclip
