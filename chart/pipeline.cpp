#include "graphlet.h"

void Graphlet::redraw() {}
void Graphlet::clearChart() {}
void Graphlet::fillBackground(Graphics *) {}
void Graphlet::drawToGraphics(Graphics &) {}
void Graphlet::drawMargins(Graphics &) {}
void Graphlet::drawTitle(Graphics &) {}
void Graphlet::drawCenteredString(const QString &, int, int, Graphics &) {}
