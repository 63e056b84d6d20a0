// The legend: one line per legend name, a colour square with its shadow
// before each name, inside an optional border.

#include "graphlet.h"

#include "conversions.h"
#include "paintergraphics.h"

#include <algorithm>

void Graphlet::calcLegendScale()
{
    if (!autoScaleLegend) {
        log(QStringLiteral(" :: autoScaleLegend is set to FALSE so not calculating legend size."));
        return;
    }

    // The box is measured apart from the draw's target so that a picture, a
    // printer page and the screen get the same legend. Text metrics depend
    // on no image, so a context without a device measures at the default
    // resolution, with the measures every draw on this thread shares.
    PainterGraphics measure(nullptr);
    measure.TextSize(legendTextSize);

    const QStringList names = conv::fields(cLegendValues);
    if (names.isEmpty()) {
        log(QStringLiteral(" :: there are not any legend values so not calculating legend size."));
        return;
    }

    double widest = 0;
    for (const QString &name : names)
        widest = std::max(widest, measure.StringWidth(name));

    // Only the last name's height is measured; every line gets it.
    const int lastHeight = measure.StringHeight(names.last(), width());
    legendTextHeight = conv::toPixel(std::max(double(lastHeight), double(legendNodeSize)));
    legendWidth =
        conv::toPixel((widest + (double(legendPadding) + legendNodeSize + legendLineSpacing)) + legendPadding);
    // In doubles: the count of names times a line may leave 64 bits as well
    // as 32; the result is exact wherever it is representable.
    legendHeight = conv::toPixel(double(legendPadding)
                                 + double(names.size()) * (double(legendTextHeight) + legendLineSpacing)
                                 + legendPadding);

    log(QStringLiteral(" :: Legend Info: legendTextHeight=") + conv::plainText(qint64(legendTextHeight))
        + QStringLiteral("; ") + QStringLiteral("legendWidth=") + conv::plainText(qint64(legendWidth))
        + QStringLiteral("; ") + QStringLiteral("legendHeight=") + conv::plainText(qint64(legendHeight))
        + QStringLiteral("; ") + QStringLiteral("legendNodeSize=") + conv::plainText(qint64(legendNodeSize)));
}

void Graphlet::drawLegend()
{
    drawOnOwnSurface([this](Graphics *g) {
        // A control without pixels has nowhere to show the legend.
        if (g)
            drawLegend(*g);
    });
}

void Graphlet::drawLegend(Graphics &g)
{
    const QStringList names = conv::fields(cLegendValues);

    g.ForeColor(titleColor);
    g.TextSize(legendTextSize);
    g.PenWidth(chartLineWidth);
    g.PenHeight(chartLineWidth);

    int x = 0;
    int y = 0;
    if (legendLocation == 3 || legendLocation == 4) {
        // A legend below or above the plot goes into the band the plot gave
        // up for it, centred on the plot's width. The bar, stacked-bar and
        // line plots keep their top at the top margin, so their band is below
        // them for either code; the pie moves down under a top legend. The
        // box stays on the surface; one larger than it keeps its left and
        // top edges on it.
        const bool above = legendLocation == 4 && chartType == ChartType::pie;
        const qint64 top = above ? qint64(marginTop) : qint64(marginTop) + chartHeight;
        const double centre = double(marginLeft) + chartWidth / 2.0;
        const qint64 left = conv::toPixel(centre - legendWidth / 2.0);
        x = conv::saturate(std::max<qint64>(0, std::min(left, qint64(g.Width()) - legendWidth)));
        y = conv::saturate(std::max<qint64>(0, std::min(top, qint64(g.Height()) - legendHeight)));
    } else {
        x = legendLocation == 2 ? 1 : conv::saturate(qint64(chartWidth) - 1);
        y = conv::toPixel(chartHeight / 2.0 - legendHeight / 2.0);
    }
    if (x < 0)
        x = 0;
    if (x > g.Width())
        x = conv::saturate(qint64(g.Width()) - 10);
    if (y < 0)
        y = 0;
    if (y > g.Height())
        y = conv::saturate(qint64(g.Height()) - 10);

    const qint64 squareX = qint64(x) + legendPadding;
    const int nameX = conv::saturate(squareX + legendNodeSize + shadowSize + legendLineSpacing);
    const qint64 lineStep = qint64(legendLineSpacing) + legendTextHeight;
    // Kept within 32 bits after every line, so adding the next step can never
    // overflow, however many names there are.
    qint64 lineTop = qint64(y) + legendPadding;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QColor color = getPaletteColor(conv::saturate(i + 1));
        const int sy = conv::toPixel(double(lineTop) + legendTextHeight / 2.0 - legendNodeSize / 2.0);

        g.ForeColor(shadowColor);
        g.FillRect(conv::saturate(squareX + shadowSize), conv::saturate(qint64(sy) + shadowSize), legendNodeSize,
                   legendNodeSize);
        g.ForeColor(color);
        g.FillRect(conv::saturate(squareX), sy, legendNodeSize, legendNodeSize);
        g.ForeColor(labelColor);
        g.DrawString(names.at(i), nameX, conv::saturate(lineTop + legendTextHeight), legendWidth, false);

        lineTop = conv::saturate(lineTop + lineStep);
    }

    if (legendBorder) {
        g.ForeColor(legendBorderColor);
        g.DrawRect(x, y, legendWidth, legendHeight);
    }
}
