// The stacked-bar chart: one bar per series, one segment per value, positive
// segments stacked up from the zero row and negative ones down from it. Each
// segment's shadow strips go down right before the segment, so the next
// segment of the same bar covers the part of a strip that would show through
// it; value labels come last so that no segment covers a label.

#include "graphlet.h"

#include "conversions.h"
#include "scale.h"
#include "slots.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <limits>

void Graphlet::stackedBarChart(Graphics &g)
{
    calcChartScale(g);
    drawRules(g);

    const int n = seriesCount();
    const double bw = chartWidth / (2.0 * n + 1);
    const int off = leftLegendRoom();
    // Units of bw: bar i takes unit 2i - 1, with a gap unit before each bar
    // and after the last; its caption and total stand half a unit further.
    const SlotRow row{double(marginLeft) + off, bw};
    const int barWidth = row.barWidth();
    const int firstCentre = row.edge(conv::toPixel(1.5 * bw + marginLeft + off), 1.5);

    int x = row.edge(conv::toPixel(bw + marginLeft + off), 1);
    double barUnit = 1;
    for (int i = 1; i <= n; ++i) {
        log(QStringLiteral(" :: >>> Series: ") + conv::plainText(qint64(i)) + QStringLiteral(" of ")
            + conv::plainText(qint64(n)));
        int positiveTop = conv::saturate(qint64(yzero) + 1);
        int negativeTop = positiveTop;
        int j = 0;
        for (const double v : conv::numbers(series.at(i))) {
            const int h = stackedBarChartBar(g, x, conv::toPixel(v), positiveTop, negativeTop, barWidth,
                                             getPaletteColor(++j));
            // The direction follows the value itself, not its whole part, so
            // -0.4 counts as negative even though its segment has no height.
            if (v < 0)
                negativeTop = conv::saturate(qint64(negativeTop) + h);
            else
                positiveTop = conv::saturate(qint64(positiveTop) - h);
        }
        x = row.next(x, barUnit, 2);
    }

    if (labelSeries) {
        const int y = getSeriesLabelLocation(g);
        g.ForeColor(titleColor);
        int cx = firstCentre;
        double unit = 1.5;
        for (qsizetype i = 1; i < captions.size(); ++i) {
            drawCenteredString(captions.at(i), cx, y, g);
            cx = row.next(cx, unit, 2);
        }
    }

    if (seriesValues) {
        g.ForeColor(titleColor);
        int cx = firstCentre;
        double unit = 1.5;
        for (int i = 1; i <= n; ++i) {
            stackedBarChartSeriesValue(g, series.at(i), cx);
            cx = row.next(cx, unit, 2);
        }
    }

    drawValueLabels(g);
}

int Graphlet::stackedBarChartBar(Graphics &g, int x, int value, int positiveTop, int negativeTop, int width,
                                 const QColor &color)
{
    const ValueScale scale = valueScale();
    const int h = conv::toPixel(scale.extent(value));
    const int top = value < 0 ? conv::saturate(qint64(negativeTop) + 1)
                              : conv::saturate(qint64(positiveTop) - h - 1);
    const int bottom = conv::saturate(qint64(top) + h);

    if (shadowSize > 0) {
        g.ForeColor(shadowColor);
        int stripTop = top;
        qint64 rows = h;
        if (value > 0) {
            stripTop = conv::saturate(qint64(top) + shadowSize);
            // The strip stops on the row above the zero row, where the
            // negative part of the bar begins.
            if (qint64(yzero) < qint64(stripTop) + h)
                rows = std::max<qint64>(qint64(yzero) - stripTop, 0);
        }
        if (rows > 0)
            g.FillRect(conv::saturate(qint64(x) + width), stripTop, shadowSize, conv::saturate(rows));
        if (value < 0)
            g.FillRect(conv::saturate(qint64(x) + shadowSize), bottom, width, shadowSize);
    }

    g.ForeColor(color);
    g.FillRect(x, top, width, h);

    QString suffix;
    if (labelValues) {
        if (value != 0 || showZeroValues) {
            const int textHeight = g.TextHeight();
            const int px = conv::toPixel(x + width / 2.0);
            const int py = labelLocationTop(value, top, bottom, textHeight);
            addValueLabel(value, px, py);
            suffix = QStringLiteral(" : LTop: ") + conv::plainText(qint64(py)) + QStringLiteral(" w LHt: ")
                + conv::plainText(qint64(textHeight));
        } else {
            suffix = QStringLiteral(": Zero value so not showing.");
        }
    }
    log(QStringLiteral(" :: Stacked Bar value: ") + conv::plainText(qint64(value)) + QStringLiteral(" (")
        + conv::plainText(qint64(top)) + QStringLiteral(" to ") + conv::plainText(qint64(bottom))
        + QStringLiteral(")") + suffix);
    return h;
}

void Graphlet::stackedBarChartSeriesValue(Graphics &g, const QString &values, int x)
{
    double positive = 0;
    double negative = 0;
    double total = 0;
    for (const double v : conv::numbers(values)) {
        if (v >= 0)
            positive = conv::finiteSum(positive, v);
        else
            negative = conv::finiteSum(negative, v);
        total = conv::finiteSum(total, v);
    }

    const int y = seriesTotalLocation(g, positive, negative);
    drawCenteredString(conv::plainText(total), conv::saturate(qint64(x) + 1), y, g);
}
