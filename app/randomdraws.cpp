#include "randomdraws.h"

#include <utility>

namespace {

std::mt19937_64 systemSeeded()
{
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937_64(seed);
}

} // namespace

RandomDraws::RandomDraws() : engine_(systemSeeded()) {}

qint64 RandomDraws::between(qint64 low, qint64 high)
{
    // The distribution needs low <= high; the range comes from public fields
    // that any caller may set.
    if (low > high)
        std::swap(low, high);
    return std::uniform_int_distribution<qint64>(low, high)(engine_);
}
