// The bit map of device pixels whose colour later texts decide.

#include "settledpixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Settles runs of pixels row by row in a SettledPixels map, then asks whether a rectangle is
// wholly settled. Each table case starts from its own map, reset to 200 by 12, and adds its runs
// before the one query. The closing steps reuse one map to show that a second reset drops the
// first one's runs.
TEST(SettledPixels, CoversOnlyAreasWhoseEveryPixelOnTheDeviceIsSettled)
{
    struct Run
    {
        // The run is half open: {3, 60, 130} settles columns 60 to 129, so an area 70 wide from 60
        // fits and one 71 wide does not.
        int y, left, right;
    };
    struct Case
    {
        const char *name;
        std::vector<Run> settled;
        QRect area;
        // Pixels off the device never count against an area: QRect(190, -4, 40, 6) needs only
        // columns 190 to 199 of rows 0 and 1.
        bool covered;
    };
    // A device 200 pixels wide, so rows span four words, the last one part
    // used.
    const std::vector<Case> cases = {
        {"nothing settled", {}, QRect(10, 10, 5, 5), false},
        {"one row across word edges", {{3, 60, 130}}, QRect(60, 3, 70, 1), true},
        {"one pixel short on the right", {{3, 60, 130}}, QRect(60, 3, 71, 1), false},
        {"one pixel short on the left", {{3, 60, 130}}, QRect(59, 3, 71, 1), false},
        {"inside one word", {{4, 5, 9}}, QRect(6, 4, 2, 1), true},
        {"two rows, one missing", {{5, 0, 200}, {7, 0, 200}}, QRect(0, 5, 200, 3), false},
        {"runs joined in a row", {{5, 0, 64}, {5, 64, 150}}, QRect(0, 5, 150, 1), true},
        {"past the device's edges", {{0, 190, 300}, {1, 190, 300}}, QRect(190, -4, 40, 6), true},
        {"wholly off the device", {}, QRect(-50, -50, 20, 20), true},
        {"the last pixel of a row", {{9, 199, 200}}, QRect(199, 9, 1, 1), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SettledPixels pixels;
        pixels.reset(200, 12);
        for (const Run &run : c.settled)
            pixels.settle(run.y, run.left, run.right);
        EXPECT_EQ(pixels.covers(c.area), c.covered);
    }

    SettledPixels pixels;
    pixels.reset(200, 12);
    pixels.settle(2, 0, 200);
    pixels.reset(200, 12);
    EXPECT_FALSE(pixels.covers(QRect(0, 2, 200, 1))) << "a reset forgets what was settled";
}

} // namespace
