#include "graphlet.h"

void Graphlet::calcChartScale(Graphics &) {}
void Graphlet::drawRules(Graphics &) {}
