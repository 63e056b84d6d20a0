#include "graphlet.h"

void Graphlet::stackedBarChart(Graphics &) {}
int Graphlet::stackedBarChartBar(Graphics &, int, int, int, int, int, const QColor &) { return 0; }
void Graphlet::stackedBarChartSeriesValue(Graphics &, const QString &, int) {}
