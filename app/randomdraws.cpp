#include "randomdraws.h"

#include <cstdint>
#include <utility>

namespace {

// One 64-bit seed from the system. Spreading four words through a seed
// sequence would cost more than all the draws of a click together, and a
// chart's sample data asks no more of its seed than that it differ each time.
std::mt19937_64 systemSeeded()
{
    std::random_device device;
    return std::mt19937_64((std::uint64_t(device()) << 32) | device());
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
