// The bar chart: one group of bars per series, bar j of every group in
// palette colour j, rising from the zero row for positive values and hanging
// below it for negative ones. All shadows go down first so that no shadow
// covers a neighbouring bar; value labels come last so that no bar covers a
// label.

#include "graphlet.h"

#include "conversions.h"
#include "scale.h"
#include "slots.h"

#include <QList>

#include <algorithm>

void Graphlet::barChart(Graphics &g)
{
    calcChartScale(g);
    drawRules(g);

    const int n = seriesCount();
    // Each text is split once here and both passes read the numbers from it.
    QList<QList<double>> values;
    values.reserve(n);
    for (int i = 1; i <= n; ++i)
        values.append(conv::numbers(series.at(i)));

    const int slotCount = conv::saturate(qint64(n) * valueCount + n + 1);
    // valueCount is a public member a caller may have spoilt; with no slots
    // there is no width to lay bars out in.
    if (slotCount > 0) {
        const double bw = double(chartWidth) / slotCount;
        const SlotRow row{double(marginLeft) + leftLegendRoom(), bw};
        const int barWidth = row.barWidth();
        const int firstEdge = row.edge(conv::toPixel((bw + marginLeft) + leftLegendRoom()), 1);

        // Slot 0 is the gap before the first group; each bar and each gap
        // after a group takes the next slot.
        int x = firstEdge;
        double slot = 1;
        for (const QList<double> &group : values) {
            for (const double v : group) {
                barChartBar(g, x, v, barWidth, shadowColor, true);
                x = row.next(x, slot);
            }
            x = row.next(x, slot);
        }

        int start = firstEdge;
        slot = 1;
        for (int i = 1; i <= n; ++i) {
            x = start;
            int j = 0;
            for (const double v : values.at(i - 1)) {
                barChartBar(g, x, v, barWidth, getPaletteColor(++j), false);
                x = row.next(x, slot);
            }
            if (labelSeries) {
                // In doubles: a saturated x minus a negative start leaves int.
                const int centre = conv::toPixel(start + (double(x) - start) / 2);
                g.ForeColor(titleColor);
                const int y = getSeriesLabelLocation(g);
                drawCenteredString(captions.value(i), centre, y, g);
            }
            start = row.next(x, slot);
        }
    }

    drawValueLabels(g);
}

void Graphlet::barChartBar(Graphics &g, int x, double value, int width, const QColor &color, bool shadow)
{
    const ValueScale scale = valueScale();
    int h = conv::toPixel(scale.extent(value));
    int top = value < 0 ? conv::saturate(qint64(yzero) + 1) : conv::saturate(qint64(yzero) - h);

    if (shadow) {
        x = conv::saturate(qint64(x) + shadowSize);
        width = conv::saturate(qint64(width) + shadowSize);
        if (value < 0) {
            h = conv::saturate(qint64(h) + shadowSize);
        } else {
            top = conv::saturate(qint64(top) + shadowSize);
            h = conv::saturate(qint64(h) - shadowSize);
            if (h < 1)
                h = 0;
        }
    }

    g.ForeColor(color);
    g.FillRect(x, top, width, h);

    if (labelValues && !shadow) {
        const int px = conv::toPixel(x + width / 2.0);
        const int py = labelLocationTop(value, top, conv::saturate(qint64(top) + h), g.TextHeight());
        addValueLabel(value, px, py);
    }
}
