#include "graphlet.h"

void Graphlet::barChart(Graphics &) {}
void Graphlet::barChartBar(Graphics &, int, double, int, const QColor &, bool) {}
