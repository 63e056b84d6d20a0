#include "graphlet.h"

void Graphlet::lineChart(Graphics &) {}
void Graphlet::lineChartLine(Graphics &, int, double, double, const QColor &) {}
void Graphlet::lineChartNode(Graphics &, int, double, const QColor &) {}
void Graphlet::lineChartSeriesValue(Graphics &, const QString &, int) {}
