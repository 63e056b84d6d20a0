// The built-in palettes, their choice by number and the cyclic colour lookup.

#include "chartfixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace {

// Opens up the built-in tables, so a test can tell a shared table from a copy.
class PaletteChart : public TestChart
{
public:
    using TestChart::TestChart;
    using Graphlet::PaletteBerry;
    using Graphlet::PaletteGrayScale;
};

const QString nilMessage = QStringLiteral("Tried to access a Nil object!");
// A valid opaque black. A default-constructed QColor is invalid and would not compare equal to it,
// so the tests that expect black also rule out an unset colour.
const QColor black(0, 0, 0);

// Selects a palette and looks up one colour. LoadPalette has to run between the two, because
// setting nPalette alone leaves the previous table in use. The chart keeps the new selection
// afterwards.
QColor colorOf(TestChart &chart, int number, int index)
{
    chart.nPalette = number;
    chart.LoadPalette();
    return chart.getPaletteColor(index);
}

TEST(Palettes, NamesAreListedInMenuOrder)
{
    const auto chart = makeOpenChart();
    EXPECT_EQ(chart->PaletteList.keys(), (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(chart->PaletteList.values(),
              (QStringList{QStringLiteral("Berry"), QStringLiteral("Bright"), QStringLiteral("Bright Pastel"),
                           QStringLiteral("Chocolate"), QStringLiteral("Earth Tones"), QStringLiteral("Gray Scale")}));
}

TEST(Palettes, EachNumberSelectsItsTable)
{
    struct Case
    {
        int number;
        int count;
        std::vector<std::pair<int, QColor>> entries;
    };
    // Shared by the rows whose number has no table of its own.
    const std::vector<std::pair<int, QColor>> berry = {{1, QColor(138, 43, 226)}, {11, QColor(128, 0, 128)}};
    const Case cases[] = {
        {1, 11, {{1, QColor(138, 43, 226)}, {5, QColor(0, 0, 255)}, {11, QColor(128, 0, 128)}}},
        {2, 16, {{1, QColor(0, 128, 0)}, {15, QColor(255, 99, 71)}, {16, QColor(255, 228, 181)}}},
        {3, 15, {{1, QColor(65, 140, 240)}, {7, QColor(255, 227, 130)}, {15, QColor(120, 147, 190)}}},
        {4, 10, {{1, QColor(160, 82, 45)}, {10, QColor(182, 92, 58)}}},
        {5, 16, {{1, QColor(255, 128, 0)}, {10, QColor(30, 177, 169)}, {16, QColor(192, 0, 0)}}},
        {6, 16, {{1, QColor(200, 200, 200)}, {16, QColor(35, 35, 35)}}},
        // Any other number falls back to Berry.
        {0, 11, berry},
        {7, 11, berry},
        {-1, 11, berry},
        {INT_MIN, 11, berry},
        {INT_MAX, 11, berry},
    };
    const auto chart = makeOpenChart();
    int total = 0;
    // One chart serves all rows, so each row has to replace the palette of the row before. Number
    // 0 comes right after 6, which shows that the fallback really switches back to Berry instead
    // of keeping the grey table.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        chart->nPalette = c.number;
        chart->LoadPalette();
        // Stops the test here if nothing was selected, since the lines below dereference Palette.
        ASSERT_TRUE(chart->Palette);
        EXPECT_EQ(chart->Palette->count(), c.count);
        for (const auto &[index, color] : c.entries)
            EXPECT_EQ(chart->getPaletteColor(index), color) << "entry " << index;
        // Keys start at 1, so the last one equals the count.
        for (int key = 1; key <= chart->Palette->count(); ++key)
            EXPECT_EQ(chart->Palette->value(key).alpha(), 255) << "entry " << key << " is opaque";
        // The fallback rows are left out so that Berry counts once: 11 + 16 + 15 + 10 + 16 + 16 =
        // 84.
        if (c.number >= 1 && c.number <= 6)
            total += c.count;
    }
    EXPECT_EQ(total, 84);

    // Two facts of the colour data that hold independently of any one entry.
    EXPECT_EQ(colorOf(*chart, 1, 6), colorOf(*chart, 1, 1)) << "Berry repeats its first colour";
    // The greys fall in steps of 11, from 200 at key 1 to 35 at key 16.
    for (int k = 1; k <= 16; ++k) {
        const int level = 211 - 11 * k;
        EXPECT_EQ(colorOf(*chart, 6, k), QColor(level, level, level)) << "grey " << k;
    }
}

TEST(Palettes, LookupCyclesThroughTheCurrentPalette)
{
    struct Case
    {
        int number;
        int index;
        QColor expected;
    };
    // The key is the index modulo the count, with a remainder of 0 standing for the last entry. In
    // Berry, with 11 entries, 12 gives key 1, while 0 and 22 both give key 11. INT_MAX modulo 16
    // is 15, hence the grey 211 - 165 = 46.
    const Case cases[] = {
        {1, 1, QColor(138, 43, 226)},
        {1, 6, QColor(138, 43, 226)},
        {1, 12, QColor(138, 43, 226)},
        {1, 11, QColor(128, 0, 128)},
        {1, 0, QColor(128, 0, 128)},
        {1, 22, QColor(128, 0, 128)},
        {1, 2, QColor(186, 85, 211)},
        {1, 13, QColor(186, 85, 211)},
        {4, 10, QColor(182, 92, 58)},
        {4, 11, QColor(160, 82, 45)},
        {6, 17, QColor(200, 200, 200)},
        {6, 32, QColor(35, 35, 35)},
        {6, INT_MAX, QColor(46, 46, 46)},
    };
    // Created before the chart, so messages from opening it would be caught too.
    const MessageCapture messages;
    const auto chart = makeOpenChart();
    for (const Case &c : cases)
        EXPECT_EQ(colorOf(*chart, c.number, c.index), c.expected) << "palette " << c.number << " index " << c.index;
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST(Palettes, NumberTakesEffectOnlyAtLoadPalette)
{
    PaletteChart chart;
    chart.open();
    chart.LoadPalette();
    EXPECT_EQ(chart.Palette, chart.PaletteBerry) << "the table is shared, not copied";

    // The new number is only stored here; lookups go on reading Berry until LoadPalette runs.
    chart.nPalette = 6;
    EXPECT_EQ(chart.getPaletteColor(1), QColor(138, 43, 226));
    chart.LoadPalette();
    EXPECT_EQ(chart.getPaletteColor(1), QColor(200, 200, 200));

    // Rebuilding the tables leaves the current palette and its number alone.
    const auto current = chart.Palette;
    // PaletteGrayScale now refers to a new table, while Palette still holds the one selected
    // before, so the comparison is by identity and not by colours.
    chart.LoadPaletteValues();
    EXPECT_EQ(chart.Palette, current);
    EXPECT_NE(chart.PaletteGrayScale, current);
    EXPECT_EQ(chart.nPalette, 6);
    EXPECT_EQ(chart.getPaletteColor(16), QColor(35, 35, 35));
}

TEST(Palettes, NoPaletteShowsTheNilMessageOnEveryLookup)
{
    struct Case
    {
        const char *name;
        bool open;
        bool load;
    };
    // Two ways to end up without a palette: LoadPalette has no table to select before open, and
    // open builds the tables without selecting one.
    const Case cases[] = {
        {"LoadPalette before the tables exist", false, true},
        {"open but nothing loaded", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both the capture and the chart are new for each case, so neither messages nor a palette
        // carry over.
        const MessageCapture messages;
        TestChart chart;
        if (c.open)
            chart.open();
        if (c.load)
            chart.LoadPalette();
        EXPECT_FALSE(chart.Palette);
        EXPECT_EQ(chart.getPaletteColor(1), black);
        EXPECT_EQ(chart.getPaletteColor(2), black);
        // One message per lookup, so the second is not suppressed as a repeat, and LoadPalette
        // adds none of its own.
        EXPECT_EQ(messages.texts(), (QStringList{nilMessage, nilMessage}));
    }
}

TEST(Palettes, KeyOutsideThePaletteIsBlackWithoutAMessage)
{
    const MessageCapture messages;
    const auto chart = makeOpenChart();
    // The remainder keeps the sign of the index, so only negative multiples of
    // the count land on a key.
    const std::pair<int, QColor> cases[] = {
        {-1, black}, {-12, black}, {INT_MIN, black}, {-11, QColor(128, 0, 128)},
    };
    // With 11 entries, -1 and -12 both leave -1 and INT_MIN leaves -2, none of which is a key. -11
    // leaves 0 and so wraps to key 11.
    for (const auto &[index, expected] : cases)
        EXPECT_EQ(colorOf(*chart, 1, index), expected) << index;
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace
