#include "graphlet.h"

int Graphlet::getSeriesLabelLocation(Graphics &) { return 0; }
int Graphlet::labelLocationTop(double, int, int, int) { return 0; }
void Graphlet::drawValueLabels(Graphics &) {}
