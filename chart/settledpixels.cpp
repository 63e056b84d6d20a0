/*
 * Keeps one bit per pixel, set once the pixel is settled, in rows of 64-bit words. reset() sizes
 * and clears the grid, settle() sets runs of bits, and covers() tests whole words at a time.
 */
#include "settledpixels.h"

#include <algorithm>

namespace {

// The bits of a word from bit `from` up to bit `to` (one past the last).
quint64 bitsBetween(int from, int to)
{
    // A shift by 64 is undefined, hence the separate case; from must stay below 64. From 3 to 6
    // gives bits 3, 4 and 5.
    const quint64 upTo = to >= 64 ? ~quint64(0) : (quint64(1) << to) - 1;
    return upTo & ~((quint64(1) << from) - 1);
}

} // namespace

void SettledPixels::reset(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    words_ = (width_ + 63) / 64;
    bits_.assign(std::size_t(words_) * std::size_t(height_), 0);
}

void SettledPixels::settle(int y, int left, int right)
{
    left = std::max(left, 0);
    right = std::min(right, width_);
    if (y < 0 || y >= height_ || left >= right)
        return;
    quint64 *row = bits_.data() + std::size_t(y) * std::size_t(words_);
    const int first = left / 64;
    const int last = (right - 1) / 64;
    // Columns 60 up to 70 set bits 60 to 63 of word 0 and bits 0 to 5 of word 1.
    for (int w = first; w <= last; ++w)
        row[w] |= bitsBetween(w == first ? left % 64 : 0, w == last ? (right - 1) % 64 + 1 : 64);
}

bool SettledPixels::covers(const QRect &area) const
{
    const int left = std::max(area.left(), 0);
    // QRect's right and bottom are inclusive, so one is added.
    const int right = std::min(area.right() + 1, width_);
    const int top = std::max(area.top(), 0);
    const int bottom = std::min(area.bottom() + 1, height_);
    // An area wholly outside the grid counts as covered.
    if (left >= right || top >= bottom)
        return true;
    const int first = left / 64;
    const int last = (right - 1) / 64;
    const quint64 firstBits = bitsBetween(left % 64, first == last ? (right - 1) % 64 + 1 : 64);
    const quint64 lastBits = bitsBetween(0, (right - 1) % 64 + 1);
    for (int y = top; y < bottom; ++y) {
        const quint64 *row = bits_.data() + std::size_t(y) * std::size_t(words_);
        if ((row[first] & firstBits) != firstBits)
            return false;
        for (int w = first + 1; w < last; ++w) {
            if (row[w] != ~quint64(0))
                return false;
        }
        if (last > first && (row[last] & lastBits) != lastBits)
            return false;
    }
    return true;
}
