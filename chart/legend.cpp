#include "graphlet.h"

void Graphlet::calcLegendScale() {}
void Graphlet::drawLegend() {}
void Graphlet::drawLegend(Graphics &) {}
