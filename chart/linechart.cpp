// The line chart. Series and values trade roles here: each series is one
// position along the x axis, and value j of every series belongs to line j.
// Every segment goes down before the first node so that the nodes sit on top
// of all lines; node labels are drawn on the spot rather than recorded.

#include "graphlet.h"

#include "conversions.h"
#include "scale.h"

#include <QList>

#include <algorithm>

namespace {

// The x of a position. Positions spread over chartWidth from the drawing
// context's left edge: unlike the bar charts, marginLeft does not move them.
double positionX(int chartWidth, int positions, double position, int leftLegendRoom)
{
    const double step = chartWidth / (double(positions) + 1);
    return step * position + leftLegendRoom;
}

struct SeriesTotals
{
    double highest = 0;  // the largest value that is not negative, else 0
    double lowest = 0;   // the smallest negative value, else 0
    double total = 0;
};

// Every node of a position draws that position's total, so one series text
// arrives once per line in a row; without this memo a long series would be
// split once per value. The memo keeps a copy that shares the text's buffer,
// so the buffer cannot change or be reused while the memo holds it, and a
// text that shares it, at the same start and length, is the same text.
struct TotalsMemo
{
    QString text;
    SeriesTotals totals;
};

thread_local TotalsMemo totalsMemo;

SeriesTotals totalsOf(const QString &values)
{
    const QString &known = totalsMemo.text;
    if (values.isSharedWith(known) && values.constData() == known.constData() && values.size() == known.size())
        return totalsMemo.totals;

    SeriesTotals t;
    for (const double v : conv::numbers(values)) {
        if (v >= 0)
            t.highest = std::max(t.highest, v);
        else
            t.lowest = std::min(t.lowest, v);
        t.total = conv::finiteSum(t.total, v);
    }
    totalsMemo = TotalsMemo{values, t};
    return t;
}

} // namespace

void Graphlet::lineChart(Graphics &g)
{
    const int m = seriesCount();
    const int n = conv::fieldCount(series.value(1));

    calcChartScale(g);
    drawRules(g);

    g.PenWidth(chartLineWidth);
    g.PenHeight(chartLineWidth);

    // Each series is split once; fields beyond the first series' count are
    // never drawn, so they are not kept.
    QList<QList<double>> rows(qsizetype(m) + 1);
    for (int i = 1; i <= m; ++i) {
        QList<double> values = conv::numbers(series.at(i));
        if (values.size() > n)
            values.resize(n);
        rows[i] = std::move(values);
    }
    // A field a shorter series lacks reads as an empty field does: 0.
    auto value = [&rows](int i, int j) {
        const QList<double> &row = rows.at(i);
        return j <= row.size() ? row.at(j - 1) : 0.0;
    };

    for (int j = 1; j <= n; ++j) {
        const QColor c = getPaletteColor(j);
        double prev = value(1, j);
        for (int i = 2; i <= m; ++i) {
            const double cur = value(i, j);
            if (showZeroValues || (prev != 0 && cur != 0))
                lineChartLine(g, i, prev, cur, c);
            prev = cur;
        }
    }

    for (int i = 1; i <= m; ++i) {
        for (int j = 1; j <= n; ++j) {
            const double v = value(i, j);
            if (!showZeroValues && v == 0)
                continue;
            lineChartNode(g, i, v, getPaletteColor(j));
        }
    }

    // The memo's copy would otherwise keep a series text alive after the draw.
    totalsMemo = TotalsMemo{};
}

void Graphlet::lineChartLine(Graphics &g, int position, double previousValue, double value, const QColor &color)
{
    const ValueScale scale = valueScale();
    const double x1 = positionX(chartWidth, seriesCount(), double(position) - 1, leftLegendRoom());
    const double x2 = positionX(chartWidth, seriesCount(), position, leftLegendRoom());
    const double y1 = scale.y(previousValue);
    const double y2 = scale.y(value);

    g.ForeColor(shadowColor);
    g.DrawLine(conv::toPixel(x1 + shadowSize), conv::toPixel(y1 + shadowSize), conv::toPixel(x2 + shadowSize),
               conv::toPixel(y2 + shadowSize));
    g.ForeColor(color);
    g.DrawLine(conv::toPixel(x1), conv::toPixel(y1), conv::toPixel(x2), conv::toPixel(y2));
}

void Graphlet::lineChartNode(Graphics &g, int position, double value, const QColor &color)
{
    const double gx = positionX(chartWidth, seriesCount(), position, leftLegendRoom()) - nodeSize / 2.0;
    const double gy = valueScale().y(value) - nodeSize / 2.0;

    g.ForeColor(shadowColor);
    g.FillRect(conv::toPixel(gx + shadowSize), conv::toPixel(gy + shadowSize), nodeSize, nodeSize);
    g.ForeColor(color);
    g.FillRect(conv::toPixel(gx), conv::toPixel(gy), nodeSize, nodeSize);

    if (labelValues) {
        const QString mask = conv::isWhole(value) ? QStringLiteral("-###") : QStringLiteral("-###.#");
        const QString text = conv::formatMask(value, mask);
        const double textHeight = g.TextHeight();
        // The label stands on the node unless it would leave the top of the
        // drawing context; then it hangs below the node.
        double ty = gy;
        if (gy - textHeight < 0)
            ty = gy + nodeSize + textHeight;
        if (labelShadow) {
            g.ForeColor(QColor(255, 255, 255));
            g.DrawString(text, conv::toPixel(gx + 1), conv::toPixel(ty + 1), chartWidth, false);
        }
        g.ForeColor(labelColor);
        g.DrawString(text, conv::toPixel(gx), conv::toPixel(ty), chartWidth, false);
    }

    if (labelSeries) {
        const int y = getSeriesLabelLocation(g);
        g.ForeColor(titleColor);
        drawCenteredString(captions.value(position), conv::toPixel(gx), y, g);
    }

    if (seriesValues) {
        g.ForeColor(titleColor);
        lineChartSeriesValue(g, series.value(position), conv::toPixel(gx));
    }
}

void Graphlet::lineChartSeriesValue(Graphics &g, const QString &values, int x)
{
    const SeriesTotals t = totalsOf(values);
    const int y = seriesTotalLocation(g, t.highest, t.lowest);
    drawCenteredString(conv::plainText(t.total), conv::saturate(qint64(x) + 1), y, g);
}
