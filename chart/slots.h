#pragma once

#include "conversions.h"

// A row of equal slots along the x axis, slot 0 starting at origin, as the bar
// and stacked-bar renderers lay out their bars, captions and totals.
//
// The renderers step from one left edge to the next by adding the slot width
// and cutting the sum to a pixel. A slot narrower than a pixel would never
// move such an edge, and a bar of its cut width would have none, so the whole
// plot would stay empty: such slots are placed from their index instead, each
// on the pixel where it starts, and their bars are one pixel wide. Slots of a
// pixel or more keep the stepped edges.
struct SlotRow
{
    double origin = 0;
    double width = 0;

    bool belowAPixel() const { return width > 0 && width < 1; }

    int barWidth() const { return belowAPixel() ? 1 : conv::toPixel(width); }

    // The left edge of the slot at index (a fraction for a point inside a
    // slot), given the edge that stepping from the previous one reached.
    int edge(int stepped, double index) const
    {
        return belowAPixel() ? conv::toPixel(origin + index * width) : stepped;
    }

    // The left edge of the slot steps slots on from the one at index whose
    // edge is at; index moves on with it.
    int next(int at, double &index, double steps = 1) const
    {
        index += steps;
        return edge(conv::toPixel(at + steps * width), index);
    }
};
