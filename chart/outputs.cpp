#include "graphlet.h"

bool Graphlet::MouseDown(int, int) { return false; }
void Graphlet::copyChart() {}
void Graphlet::saveChart(const QString &) {}
void Graphlet::printChart() {}
void Graphlet::TestPattern() {}
