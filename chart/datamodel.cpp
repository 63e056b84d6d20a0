// The chart's data: series with their captions, the legend names and the
// value labels of the drawing in progress. Nothing is parsed when stored; the
// renderers split and convert the texts at every draw.

#include "graphlet.h"

#include "conversions.h"

#include <algorithm>

void Graphlet::addSeries(const QString &caption, const QString &values)
{
    valueCount = std::max(valueCount, conv::fieldCount(values));
    series.append(values);
    captions.append(caption);
}

int Graphlet::seriesCount() const
{
    return conv::saturate(std::max<qsizetype>(series.size() - 1, 0));
}

void Graphlet::addLegend(const QString &names)
{
    cLegendValues = names;
}

void Graphlet::addValueLabel(double value, int x, int y)
{
    valueLabels.append(ValueLabel{value, x, y});
}

void Graphlet::clearValues()
{
    captions = {QString()};
    series = {QString()};
    cLegendValues.clear();
    legendWidth = 0;
    legendHeight = 0;
    valueLabels.clear();
}

void Graphlet::resetChart()
{
    title.clear();
    autoScale = true;
    bgcolor = QColor(255, 255, 255);
    chartColor = QColor(128, 128, 128);
    shadowColor = QColor(50, 50, 50);
    titleColor = QColor(0, 0, 0);
    shadowSize = 1;
    rules = 1;
    chartLineWidth = 2;
    interval = 5.0;
    valueLabels.clear();
}
