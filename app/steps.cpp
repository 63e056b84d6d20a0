/*
 * Computes arrow-click steps and margin limits in 64 bits, then clamps them to int.
 */
#include "steps.h"

#include <QtGlobal>

#include <algorithm>
#include <climits>

namespace {

int clampedSum(qint64 sum)
{
    return int(std::clamp<qint64>(sum, INT_MIN, INT_MAX));
}

} // namespace

namespace steps {

int down(int value, int floor)
{
    return std::max(clampedSum(qint64(value) - 1), floor);
}

int up(int value, int ceiling)
{
    // With value 9 and ceiling 5 the bound becomes 9, so 9 stays.
    return std::min(clampedSum(qint64(value) + 1), std::max(value, ceiling));
}

int marginCeiling(int extent, int oppositeMargin)
{
    return clampedSum(qint64(extent) - oppositeMargin - 1);
}

} // namespace steps
