#pragma once

#include <QtGlobal>

#include <random>

// Random integers from closed ranges, from a generator seeded by the system.
// Each generator method of the window makes one for its own use.
class RandomDraws
{
public:
    RandomDraws();

    // An integer from low to high, both included; the bounds may come in
    // either order. Any two 64-bit bounds make a valid range.
    qint64 between(qint64 low, qint64 high);

private:
    std::mt19937_64 engine_;
};
