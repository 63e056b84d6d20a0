// The one drawing routine and its own steps: background, margin outline,
// title, frame, and the centred multi-line text every renderer writes with.

#include "graphlet.h"

#include "conversions.h"

void Graphlet::redraw()
{
    if (!visibleFlag())
        return;
    drawOnOwnSurface(
        [this](Graphics *g) {
            // A control without pixels has nothing a chart could be drawn on.
            if (g)
                drawToGraphics(*g);
        },
        true);
}

void Graphlet::clearChart()
{
    drawOnOwnSurface([this](Graphics *g) { fillBackground(g); });
}

void Graphlet::fillBackground(Graphics *s)
{
    if (!s) {
        log(QStringLiteral(" :: Problem in clearChart method. The control has no drawing surface."));
        return;
    }
    s->ForeColor(bgcolor);
    // The control's size, not the surface's: a larger printer page keeps its
    // paper colour outside the control-sized area.
    s->FillRect(0, 0, width(), height());
}

void Graphlet::drawToGraphics(Graphics &g)
{
    if (!Palette || Palette->count() < 1)
        LoadPalette();

    if (seriesCount() < 1) {
        log(QStringLiteral(" :: No series found. Not drawing chart."));
        return;
    }
    if (conv::fieldCount(series.at(1)) < 1) {
        log(QStringLiteral(" :: No values found in the first series. Not drawing chart."));
        return;
    }

    fillBackground(&g);
    // The plot sizing of every renderer reserves room for the legend, so the
    // box is measured even when it is not shown.
    calcLegendScale();
    g.TextSize(labelTextSize);

    valueLabels.clear();
    switch (chartType) {
    case ChartType::bar:
        barChart(g);
        break;
    case ChartType::pie:
        pieChart(g);
        break;
    case ChartType::line:
        lineChart(g);
        break;
    case ChartType::stackedBar:
        stackedBarChart(g);
        break;
    default:
        break;
    }

    drawMargins(g);
    drawTitle(g);
    if (legendShow)
        drawLegend(g);

    g.PenWidth(1);
    g.PenHeight(1);
    g.ForeColor(QColor(0, 0, 0));
    g.DrawRect(0, 0, g.Width(), g.Height());
}

void Graphlet::drawMargins(Graphics &g)
{
    if (!showMargins) {
        log(QStringLiteral(" :: ShowMargins is set to FALSE so not drawing margins."));
        return;
    }
    const qint64 left = legendShow && legendLocation == 2 ? legendWidth : 0;
    const qint64 right = legendShow && legendLocation == 1 ? legendWidth : 0;

    g.ForeColor(titleColor);
    g.PenWidth(chartLineWidth);
    g.PenHeight(chartLineWidth);
    g.DrawRect(conv::saturate(qint64(marginLeft) + left), marginTop,
               conv::saturate(qint64(width()) - marginLeft - marginRight - left - right),
               conv::saturate(qint64(height()) - marginTop - marginBottom));
}

void Graphlet::drawTitle(Graphics &g)
{
    log(QStringLiteral(" :: titleFont: ") + g.TextFont() + QStringLiteral("; titleFontSize: ")
        + conv::plainText(qint64(g.TextSize())));
    g.TextSize(titleTextSize);
    drawCenteredString(title, conv::toPixel(g.Width() / 2.0), conv::saturate(qint64(g.TextHeight()) + 2), g);
}

void Graphlet::drawCenteredString(const QString &text, int x, int y, Graphics &g)
{
    const QStringList lines = conv::fields(text, conv::lineSeparator);
    const qint64 lineHeight = g.TextHeight();
    const int wrapWidth = g.Width();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const double width = g.StringWidth(line);
        // A line wider than the surface wraps at the surface's width, so
        // centring it by its unwrapped width would push its first words off
        // the left edge: it starts at that edge instead.
        const int lx = width > wrapWidth ? 0 : conv::toPixel(x - width / 2.0);
        const int ly = conv::saturate(y + lineHeight * i);
        g.DrawString(line, lx, ly, wrapWidth, false);
    }
}
