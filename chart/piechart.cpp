// The pie chart, drawn from the first series alone: each value one slice in
// the palette colour of its position. The pie lays itself out on the
// control's own size, also on a larger picture or page, and labels every
// slice whether or not value labels are switched on.

#include "graphlet.h"

#include "conversions.h"
#include "pielabels.h"

#include <QList>
#include <QPoint>

#include <algorithm>
#include <cmath>

namespace {

// The pie's own turn: its pi is 3.1415926, not the full-precision constant.
constexpr double kPi = 3.1415926;
constexpr double kTurn = kPi * 2;

// Positions on the circle are value positions on the scale 0 to total.
// Angle 0 is straight below the centre, and angles grow counter-clockwise on
// the screen.
struct PieGeometry
{
    int cx = 0;
    int cy = 0;
    int d = 0;
    int total = 0;

    double angle(double position) const
    {
        const double a = kTurn * position / total;
        // Positions near the largest double overflow the product; a whole
        // number of turns more or less is the same angle.
        return std::isfinite(a) ? a : kTurn * std::fmod(position, total) / total;
    }

    QPoint point(double position) const
    {
        const double a = angle(position);
        return {conv::toPixel(cx + std::sin(a) * d / 2), conv::toPixel(cy + std::cos(a) * d / 2)};
    }
};

// Where each slice starts: the running sum of the values before it, made
// whole after every addition. One element more than values, the last being
// the pie's total.
QList<int> sliceStarts(const QList<double> &values)
{
    QList<int> starts;
    starts.reserve(values.size() + 1);
    starts.append(0);
    for (const double v : values)
        starts.append(conv::toPixel(double(starts.last()) + v));
    return starts;
}

} // namespace

void Graphlet::pieChart(Graphics &g)
{
    qint64 right = 0;
    qint64 left = 0;
    qint64 bottom = 0;
    qint64 top = 0;
    if (legendShow) {
        switch (legendLocation) {
        case 1:
            right = legendWidth;
            break;
        case 2:
            left = legendWidth;
            break;
        case 3:
            bottom = legendHeight;
            break;
        case 4:
            top = legendHeight;
            break;
        default:
            break;
        }
    }
    chartWidth = conv::saturate(qint64(width()) - marginLeft - marginRight - right - left);
    chartHeight = conv::saturate(qint64(height()) - marginTop - marginBottom - bottom - top);

    const QList<double> values = conv::numbers(series.value(1));
    const int count = conv::saturate(values.size());
    const QList<int> starts = sliceStarts(values);
    const int total = starts.last();
    double vmax = 0;
    double magnitudes = 0;
    for (const double v : values) {
        vmax = std::max(vmax, v);
        // Made whole after every addition, as the total is, so that a pie of
        // positive values strides exactly as far as its total says.
        magnitudes = std::trunc(conv::finiteSum(magnitudes, std::fabs(v)));
    }

    // 10 pixels stay free on each side of the plot's shorter dimension.
    const int d = conv::saturate(std::min(qint64(chartWidth) - 20, qint64(chartHeight) - 20));
    const PieGeometry pie{conv::toPixel(chartWidth / 2.0 + marginLeft + left),
                          conv::toPixel(marginTop + chartHeight / 2.0 + top), d, total};
    const int k = conv::toPixel(vmax);

    // A plot under 20 pixels leaves no room for a circle.
    if (d <= 0)
        return;

    const int discLeft = conv::toPixel(pie.cx - d / 2.0);
    const int discTop = conv::toPixel(pie.cy - d / 2.0);
    if (shadowSize > 0) {
        g.ForeColor(shadowColor);
        g.FillOval(conv::saturate(qint64(discLeft) + shadowSize), conv::saturate(qint64(discTop) + shadowSize), d, d);
    }
    if (!useColoredValues) {
        g.ForeColor(chartColor);
        g.FillOval(discLeft, discTop, d, d);
    }

    g.PenWidth(chartLineWidth);
    g.PenHeight(chartLineWidth);
    g.ForeColor(titleColor);

    // Values that add up to 0 give no angles, and a largest value below 1
    // gives no arc scale: such a pie is the discs alone.
    if (total == 0 || k == 0)
        return;

    const double scale = double(d) / k;
    // Arc samples step through t = value position × scale. Where one step of
    // t moves less than a pixel along the circle, consecutive samples land on
    // the same pixel and would be dropped anyway, so the walk strides over
    // them: the whole pie then costs about pi × d samples plus one per slice,
    // however large the values. The stride follows the sizes of the values,
    // not their sum: values that cancel out leave a small total but still
    // walk t over their whole sizes. Each slice is capped as well, since
    // saturated sums can leave t0 and t1 far apart, and by the surface too,
    // since a circle far larger than the surface shows only a nearly
    // straight piece.
    const qint64 stride = std::max<qint64>(1, qint64(std::min(std::floor(magnitudes / (kPi * k)), 0x1p62)));
    const qint64 maxSamples = 4 * std::min<qint64>(d, qint64(g.Width()) + g.Height()) + 8;

    // Nothing in the walk changes the text size.
    const int textHeight = g.TextHeight();
    // The slices go to the surface together, in their order, so that it
    // can leave out what later slices cover.
    QList<QList<int>> slices;
    QList<QColor> colors;
    if (useColoredValues) {
        slices.reserve(count);
        colors.reserve(count);
    }
    for (int i = 1; i <= count; ++i) {
        const double v = values.at(i - 1);
        const int cum = starts.at(i - 1);
        if (!useColoredValues) {
            const QPoint end = pie.point(v + cum);
            g.DrawLine(pie.cx, pie.cy, end.x(), end.y());
        } else {
            const qint64 t0 = conv::toPixel(cum * scale);
            const qint64 t1 = conv::toPixel((cum + v) * scale);
            const qint64 sliceStride = std::max(stride, (t1 - t0) / maxSamples + 1);
            const qint64 samples = t1 >= t0 ? (t1 - t0) / sliceStride + 2 : 0;
            QList<int> vertices;
            vertices.reserve(5 + 2 * samples);
            vertices << 0 << pie.cx << pie.cy;
            QPoint previous(-1, -1);
            const auto sample = [&](qint64 t) {
                const QPoint p = pie.point(double(t) / scale);
                if (p != previous) {
                    vertices << p.x() << p.y();
                    previous = p;
                }
            };
            for (qint64 t = t0; t <= t1; t += sliceStride)
                sample(t);
            if (t1 >= t0 && (t1 - t0) % sliceStride != 0)
                sample(t1);

            const QPoint end = i == count ? QPoint(pie.cx, conv::toPixel(pie.cy + d / 2.0)) : pie.point(cum + v);
            vertices << end.x() << end.y();
            slices.append(std::move(vertices));
            colors.append(getPaletteColor(i));
        }

        const double a = pie.angle(v / 2 + cum);
        const double lx = pie.cx + std::sin(a) * d / 3;
        const double ly = pie.cy + std::cos(a) * d / 3 + textHeight / 2.0;
        addValueLabel(v, conv::toPixel(lx), conv::toPixel(ly));
    }
    if (useColoredValues)
        g.FillPolygons(slices, colors);

    // The list keeps every slice's label; the drawing makes only those that
    // can show.
    const QList<ValueLabel> labels = valueLabels;
    valueLabels = pielabels::drawn(labels, g.TextSize(), labelShadow);
    drawValueLabels(g);
    valueLabels = labels;
}
