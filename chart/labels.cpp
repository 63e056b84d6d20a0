// Where series captions and value labels go, and the drawing of the value
// labels a renderer recorded.

#include "graphlet.h"

#include "conversions.h"
#include "scale.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kWholeMask = QStringLiteral("-###,###,###,###,###");
const QString kFractionMask = QStringLiteral("-###,###,###,###.##");

} // namespace

// Returns a text baseline. The text size must already be set on g, because the rows are offset by
// its current line height.
int Graphlet::getSeriesLabelLocation(Graphics &g)
{
    // 64-bit sums keep extreme margins or sizes from overflowing before the result is saturated.
    const qint64 textHeight = g.TextHeight();
    qint64 y = 0;
    switch (labelSeriesLocation) {
    case 1:
        y = marginTop + textHeight;
        break;
    case 2:
        y = yzero - textHeight;
        break;
    case 3:
        y = yzero + textHeight;
        break;
    case 4:
        y = qint64(marginTop) + chartHeight - textHeight;
        break;
    default:
        y = textHeight + 1;
        break;
    }
    // Captions never go below the plot.
    const qint64 plotBottom = qint64(marginTop) + chartHeight;
    return conv::saturate(std::min(y, plotBottom));
}

// Only the sign of value matters, and zero counts as negative. With top 40, bottom 100 and
// textHeight 12, location 1 gives 52 for a value of 5 but 98 for 0 or -5.
int Graphlet::labelLocationTop(double value, int top, int bottom, int textHeight)
{
    if (chartType != ChartType::bar && chartType != ChartType::stackedBar)
        return 0;

    const qint64 belowTop = qint64(top) + textHeight;
    const qint64 aboveBottom = qint64(bottom) - 2;
    switch (labelValueLocation) {
    case 1:
        return conv::saturate(value > 0 ? belowTop : aboveBottom);
    case 2:
        return conv::saturate(value > 0 ? aboveBottom : belowTop);
    case 3: {
        // The two halves are rounded separately: top 40, bottom 100 and textHeight 13 give 70 + 7
        // = 77, a baseline that centres the text between the edges.
        const double middle = conv::roundHalfAway(bottom - std::fabs(double(bottom) - top) / 2.0);
        return conv::toPixel(middle + conv::roundHalfAway(textHeight / 2.0));
    }
    default:
        return 0;
    }
}

void Graphlet::drawValueLabels(Graphics &g)
{
    const qsizetype count = valueLabels.size();
    for (qsizetype i = 0; i < count; ++i) {
        const ValueLabel label = valueLabels.at(i);
        const double v = label.Value;
        const QString text = conv::formatMask(v, conv::isWhole(v) ? kWholeMask : kFractionMask);
        // The white copy goes down first, one pixel right and down, so that the label proper
        // covers it.
        if (labelShadow) {
            g.ForeColor(QColor(255, 255, 255));
            drawCenteredString(text, conv::saturate(qint64(label.PointX) + 1), conv::saturate(qint64(label.PointY) + 1),
                               g);
        }
        // Set again for each label, as the shadow leaves the colour white.
        g.ForeColor(labelColor);
        drawCenteredString(text, label.PointX, label.PointY, g);
    }
}

int Graphlet::seriesTotalLocation(Graphics &g, double reachUp, double reachDown)
{
    const ValueScale scale = valueScale();
    switch (seriesValueLocation) {
    case 1:
        return conv::saturate(qint64(g.TextHeight()) + 2);
    case 2:
        return conv::toPixel(yzero - scale.extent(reachUp));
    case 3:
        // The result is a baseline, so a line height is added to keep the total under the data,
        // not across it.
        return conv::toPixel(yzero + scale.extent(reachDown) + g.TextHeight());
    case 4:
        return chartHeight;
    default:
        // Unknown codes put the total on the top edge.
        return 0;
    }
}
