#include "graphlet.h"

void Graphlet::LoadPaletteValues() {}
void Graphlet::LoadPalette() {}
QColor Graphlet::getPaletteColor(int) { return Qt::black; }
