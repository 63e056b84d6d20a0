#pragma once

// The rules of one arrow click on the settings tabs: a step of 1 held at a
// bound. Sums stay inside the int range, so that a value that code set near
// a limit steps no further instead of overflowing.
namespace steps {

// One Down click: a step of 1, then the floor.
int down(int value, int floor);

// One Up click: a step of 1, held at the ceiling. An Up click never lowers a
// value: a ceiling already below it leaves it as it is.
int up(int value, int ceiling);

// The most a margin may be: the chart's own extent less the opposite margin
// and one pixel.
int marginCeiling(int extent, int oppositeMargin);

} // namespace steps
