#include "graphlet.h"

void Graphlet::pieChart(Graphics &) {}
