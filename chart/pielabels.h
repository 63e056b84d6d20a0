#pragma once

#include "graphlet.h"

#include <QList>

// Which of a pie's value labels its drawing makes: a pie of hundreds of
// thousands of slices labels every one, in as many texts drawn over one
// another on a small ring.
namespace pielabels {

// The labels, in their order, that can still change a pixel when drawn
// after one another (a white copy under each when shadowed).
//
// A label drawn again right after itself, in the same place and colours,
// blends its glyphs once more onto what it left. Every blend is, channel by
// channel, a rising function of what lay below, so repeating one draw moves
// each channel one way until it stops, once the alpha has stopped: after a
// few hundred repeats nothing changes any more, and later repeats of a run
// of equal labels are left out.
QList<ValueLabel> showing(const QList<ValueLabel> &labels);

// The labels, in their order, to draw within the time the draw may take:
// all of those that can show, unless drawing them would take far longer than
// a draw may. Then only the last few labels drawn in each place are kept, as
// many as the time allows, or only the last in each square of a few pixels;
// since later labels are drawn over earlier ones, the last in each place are
// what a crowded ring of labels shows most. The choice follows from the
// labels, the text size and the shadow alone, so a chart draws the same
// every time.
QList<ValueLabel> drawn(const QList<ValueLabel> &labels, int textSize, bool shadow);

// An estimate, in microseconds on the machine the chart was tuned on, of
// drawing the labels: each text's glyphs, more for large text that Qt fills
// as outlines rather than from its glyph cache, and shaping each text anew
// once there are more different texts than the text cache keeps.
double drawingCost(const QList<ValueLabel> &labels, int textSize, bool shadow);

} // namespace pielabels
