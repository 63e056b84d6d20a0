#include "pieoverdraw.h"

#include "conversions.h"

#include <cmath>
#include <map>

namespace pieoverdraw {
namespace {

// How many times over the slices may fill the disc before the hidden ones are
// left out.
constexpr double kFillBudget = 16;

// The parts of the circle, [0, turn), that no slice drawn later covers: start
// to end of disjoint intervals.
class Uncovered
{
public:
    explicit Uncovered(double turn) : turn_(turn) { free_.emplace(0.0, turn); }

    bool empty() const { return free_.empty(); }

    // Covers the slice from position `from` over `length` units; true when
    // any part of it was still uncovered.
    bool cover(double from, double length)
    {
        if (length >= turn_) {
            free_.clear();
            return true;
        }
        const double start = std::fmod(std::fmod(from, turn_) + turn_, turn_);
        const double end = start + length;
        if (end <= turn_)
            return coverSpan(start, end);
        const bool head = coverSpan(start, turn_);
        const bool tail = coverSpan(0, end - turn_);
        return head || tail;
    }

private:
    bool coverSpan(double from, double to)
    {
        bool shown = false;
        auto it = free_.upper_bound(from);
        if (it != free_.begin())
            --it;
        while (it != free_.end() && it->first < to) {
            const auto [start, end] = *it;
            if (end <= from) {
                ++it;
                continue;
            }
            shown = true;
            it = free_.erase(it);
            if (start < from)
                free_.emplace(start, from);
            if (end > to) {
                free_.emplace(to, end);
                break;
            }
        }
        return shown;
    }

    double turn_;
    std::map<double, double> free_;
};

} // namespace

QList<int> sliceStarts(const QList<double> &values)
{
    QList<int> starts;
    starts.reserve(values.size() + 1);
    starts.append(0);
    for (const double v : values)
        starts.append(conv::toPixel(double(starts.last()) + v));
    return starts;
}

QList<bool> shownSlices(const QList<double> &values, const QList<int> &starts, double turn)
{
    QList<bool> shown(values.size(), true);
    turn = std::fabs(turn);
    if (!(turn > 0) || !std::isfinite(turn))
        return shown;

    double fills = 0;
    for (const double v : values) {
        if (v > 0)
            fills += std::min(v / turn, 1.0);
    }
    if (fills <= kFillBudget)
        return shown;

    // Later slices are drawn over earlier ones, so the last slice shows
    // wherever it lies and each earlier one only where none after it lies.
    Uncovered uncovered(turn);
    for (qsizetype i = values.size() - 1; i >= 0; --i) {
        const double v = values.at(i);
        // A slice without extent has no arc to fill either way.
        if (v <= 0)
            continue;
        shown[i] = !uncovered.empty() && uncovered.cover(starts.at(i), v);
    }
    return shown;
}

QList<bool> shownSlices(const QList<double> &values, double turn)
{
    return shownSlices(values, sliceStarts(values), turn);
}

} // namespace pieoverdraw
