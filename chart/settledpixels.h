#pragma once

#include <QRect>

#include <vector>

// The device pixels whose final colour is already decided, one bit each.
//
// A pixel that an opaque colour covers completely takes that colour, whatever
// was drawn there before. Going through a run of texts from the last to the
// first, the pixels the later texts cover completely are settled: an earlier
// text that reaches no other pixel cannot change the picture, and need not be
// drawn at all.
class SettledPixels
{
public:
    // Starts again on a device of that many pixels, nothing settled.
    void reset(int width, int height);

    // Settles the pixels from left up to right (one past the last) of a row;
    // what lies outside the device is ignored.
    void settle(int y, int left, int right);
    // True when every pixel of area that lies on the device is settled.
    bool covers(const QRect &area) const;

private:
    int width_ = 0;
    int height_ = 0;
    int words_ = 0;
    std::vector<quint64> bits_;
};
