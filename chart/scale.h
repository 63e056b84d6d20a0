#pragma once

#include <cmath>

// The mapping from data values to pixel rows that the bar, stacked-bar and
// line renderers, the rules and the caption placement share: a value v
// reaches |v| × chartHeight ÷ (max − min) pixels up from the zero row when
// positive and down from it otherwise.
//
// A range of zero width (max equal to min), or one too wide for a double,
// has no scale: every value then lies on the zero row instead of dividing by
// zero. Where each user converts to whole pixels is its own business; the
// mapping itself stays in doubles.
struct ValueScale
{
    double max = 0;
    double min = 0;
    int chartHeight = 0;
    int yzero = 0;

    bool hasRange() const
    {
        const double range = max - min;
        return range != 0 && std::isfinite(range);
    }

    double extent(double value) const
    {
        return hasRange() ? chartHeight * (std::fabs(value) / (max - min)) : 0.0;
    }

    // The y of value: above the zero row for a positive value, below it (or on
    // it) otherwise.
    double y(double value) const
    {
        return value > 0 ? yzero - extent(value) : yzero + extent(value);
    }
};
