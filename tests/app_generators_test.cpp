// The random data generators over many draws, and the field and draw rules
// they stand on.

#include "appfixture.h"

#include "graphlet.h"
#include "randomdraws.h"
#include "textfields.h"

#include <QRegularExpression>
#include <QSet>
#include <QSlider>

#include <cstdint>
#include <limits>

namespace {

// One lookup: the text, the position asked for and the exact field expected back.
struct FieldCase
{
    const char *text;
    // Positions count from 1. Position 0 and positions past the last field both give an empty
    // string.
    int n;
    const char *field;
};

// Blanks after a comma belong to the field, as in " bombilate". Empty fields keep their place, so
// in "a,,c" the second is empty and "c" is the third.
const FieldCase fieldCases[] = {
    {"aeolist, bombilate", 1, "aeolist"},
    {"aeolist, bombilate", 2, " bombilate"},
    {"aeolist, bombilate", 3, ""},
    {"aeolist, bombilate", 0, ""},
    {"a,,c", 2, ""},
    {"a,,c", 3, "c"},
    {"", 1, ""},
    {",", 2, ""},
};

TEST(TextFieldsTest, FieldsAreTakenExactlyAndPastTheEndAreEmpty)
{
    for (const FieldCase &c : fieldCases)
        EXPECT_EQ(textfields::field(QString::fromUtf8(c.text), u',', c.n), QString::fromUtf8(c.field))
            << c.text << " field " << c.n;
    // A text with content has one field more than it has separators, so ",," counts 3. Empty text
    // is the exception: it counts 0, not 1.
    EXPECT_EQ(textfields::fieldCount(QString(), u','), 0);
    EXPECT_EQ(textfields::fieldCount(QStringLiteral("a"), u','), 1);
    EXPECT_EQ(textfields::fieldCount(QStringLiteral("a,"), u','), 2);
    EXPECT_EQ(textfields::fieldCount(QStringLiteral(",,"), u','), 3);
}

TEST(RandomDrawsTest, DrawsCoverClosedRangesInEitherOrderWithoutOverflow)
{
    RandomDraws draws;
    QSet<qint64> seen;
    // With six possible values, 2000 draws practically cannot miss one, so the size check below is
    // stable although the draws are random.
    for (int i = 0; i < 2000; ++i) {
        // The larger bound comes first on purpose: the order of the arguments must not matter.
        const qint64 value = draws.between(3, -2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 6) << "both bounds and everything between";
    // A range of one value must return that value.
    EXPECT_EQ(draws.between(7, 7), 7);

    // The full range holds 2^64 values, one more than a 64-bit count can express, so a plain high
    // - low + 1 would wrap to 0.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    bool negative = false;
    bool positive = false;
    // A hundred draws of one sign only would be a chance of about 1 in 2^99, so seeing both signs
    // shows that the whole range is in use.
    for (int i = 0; i < 100; ++i) {
        const qint64 value = draws.between(lowest, highest);
        negative = negative || value < 0;
        positive = positive || value > 0;
    }
    EXPECT_TRUE(negative && positive);
    // This span is wider than a 32-bit int can hold, so it needs the 64-bit arithmetic.
    const qint64 wide = draws.between(INT32_MIN, INT32_MAX);
    EXPECT_TRUE(wide >= INT32_MIN && wide <= INT32_MAX);
}

// 25 words, one fewer than the sliders' top count of 26. From the second on each keeps its leading
// blank, because fields are cut exactly at the comma.
const QStringList seriesWords = {
    "aeolist",      " bombilate",    " causeuse",  " dompteuse",    " estrapade",  " farctate",   " gargalesis",
    " hadeharia",   " inaniloquent", " jentacular", " knismesis",   " liripip",    " mytacism",   " nelipot",
    " onychophagy", " petrichor",    " qualtagh",  " sabrage",      " thelemic",   " ulotrichous", " ventripotent",
    " witzelsucht", " xerophagy",    " yclept",    " zenzizenzizenzic"};

const QString allValueWords = QStringLiteral(
    "one,two,three,four,five,size,seven,eight,nine,ten,eleven,twelve,thirteen,fourteen,fifteen,sixteen,seventeen,"
    "eighteen,nineteen,twenty,twentyone,twentytwo,twentythree,twentyfour,twentyfive,twentysix");

// The values of one series: plain decimal integers, no blanks or groups.
QList<qint64> parsedValues(const QString &series)
{
    // Static, so the pattern is compiled once for the many series the tests parse.
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]+$"));
    QList<qint64> values;
    for (const QString &field : series.split(u',')) {
        // A mismatch is recorded but does not stop the loop; the field is then still converted,
        // with 0 when that fails.
        EXPECT_TRUE(plain.match(field).hasMatch()) << field.toStdString();
        values.append(field.toLongLong());
    }
    return values;
}

using GeneratorsTest = WindowTest;

TEST_F(GeneratorsTest, GenRandomDataMakesTheSlidersCountsWithCaptionsAndLegendAndDrawsNothing)
{
    moveTo(control<QSlider>("sldSeriesCount"), 26);
    moveTo(control<QSlider>("sldValueCount"), 26);
    Graphlet *gr = window->GR();
    // Chosen to tell apart what the generator keeps and what it resets: type and legend must
    // survive, while shadow 5 and rules 2 must both become 1.
    gr->chartType = ChartType::line;
    gr->legendShow = false;
    gr->shadowSize = 5;
    gr->rules = 2;
    // Moving the sliders drew the chart, so the log is emptied before the call that must not draw.
    testcapture::clearLog();

    window->GenRandomData();
    // 27 entries: the placeholder, 25 words and an empty caption for the 26th series, which has no
    // word left.
    EXPECT_EQ(gr->captions, QStringList{QString()} + seriesWords + QStringList{QString()});
    ASSERT_EQ(gr->series.size(), 27);
    for (const QString &series : gr->series.mid(1))
        EXPECT_EQ(parsedValues(series).size(), 26);
    EXPECT_EQ(gr->cLegendValues, allValueWords);
    EXPECT_EQ(gr->title, QStringLiteral("Sales"));
    EXPECT_EQ(gr->chartType, ChartType::line);
    EXPECT_FALSE(gr->legendShow);
    EXPECT_EQ(gr->shadowSize, 1);
    EXPECT_EQ(gr->rules, 1);
    EXPECT_EQ(testcapture::logLines(), QStringList()) << "nothing drawn";

    moveTo(control<QSlider>("sldSeriesCount"), 2);
    moveTo(control<QSlider>("sldValueCount"), 2);
    window->GenRandomData();
    // The lists shrink with the sliders; nothing of the 26 earlier entries may remain.
    EXPECT_EQ(gr->captions, (QStringList{"", "aeolist", " bombilate"}));
    EXPECT_EQ(gr->cLegendValues, QStringLiteral("one,two"));
}

TEST_F(GeneratorsTest, GenRandomDataReachesBothBoundsOfTheWindowsRange)
{
    moveTo(control<QSlider>("sldSeriesCount"), 26);
    moveTo(control<QSlider>("sldValueCount"), 26);
    // The opening range, a lopsided one and a single value. The last shows that equal bounds are
    // allowed.
    const std::pair<int, int> ranges[] = {{-100, 100}, {-3, 4}, {0, 0}};
    for (const auto &[low, high] : ranges) {
        window->nValueMin = low;
        window->nValueMax = high;
        // The extremes start reversed, so the first value parsed replaces both.
        qint64 seenLow = std::numeric_limits<qint64>::max();
        qint64 seenHigh = std::numeric_limits<qint64>::min();
        // 40 calls of 676 values make 27040 draws. For the widest range, 201 values, missing a
        // bound is practically impossible.
        for (int call = 0; call < 40; ++call) {
            window->GenRandomData();
            for (const QString &series : window->GR()->series.mid(1))
                for (const qint64 value : parsedValues(series)) {
                    seenLow = std::min(seenLow, value);
                    seenHigh = std::max(seenHigh, value);
                }
        }
        EXPECT_EQ(seenLow, low);
        EXPECT_EQ(seenHigh, high);
    }
}

TEST_F(GeneratorsTest, GenRandomData2MakesOnePositiveSeriesNamedByARandomWord)
{
    // The series slider is set to 7 to show that this generator ignores it: the list still holds
    // only the placeholder and one series. The value slider does count.
    moveTo(control<QSlider>("sldSeriesCount"), 7);
    moveTo(control<QSlider>("sldValueCount"), 4);
    QSet<QString> words;
    // 500 picks among 25 words leave a chance of missing one far below one in a million, which the
    // comparison after the loop needs.
    for (int call = 0; call < 500; ++call) {
        window->GenRandomData2();
        const Graphlet *gr = window->GR();
        ASSERT_EQ(gr->series.size(), 2);
        const QList<qint64> values = parsedValues(gr->series[1]);
        ASSERT_EQ(values.size(), 4);
        for (const qint64 value : values)
            ASSERT_TRUE(value >= 1 && value <= 1000000) << value;
        ASSERT_EQ(gr->title, gr->captions[1]);
        ASSERT_EQ(gr->cLegendValues, QStringLiteral("one,two,three,four"));
        words.insert(gr->captions[1]);
    }
    // Comparing sets demands that every word appeared and that no other caption did.
    EXPECT_EQ(words, QSet<QString>(seriesWords.begin(), seriesWords.end()));
}

TEST_F(GeneratorsTest, GenRandomData3NeverDrawsFromMinusNineToNine)
{
    // 100 calls of 26 values give 2600 draws for only 22 possible results.
    moveTo(control<QSlider>("sldValueCount"), 26);
    QSet<qint64> seen;
    for (int call = 0; call < 100; ++call) {
        window->GenRandomData3();
        const Graphlet *gr = window->GR();
        ASSERT_EQ(gr->series.size(), 2);
        ASSERT_TRUE(seriesWords.contains(gr->captions[1]));
        ASSERT_EQ(gr->title, gr->captions[1]);
        for (const qint64 value : parsedValues(gr->series[1]))
            seen.insert(value);
    }
    // The sizes 10 to 20 with either sign, 22 values. Equality proves both that each occurs and
    // that the gap around zero stays empty.
    QSet<qint64> expected;
    for (qint64 size = 10; size <= 20; ++size)
        expected << size << -size;
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(window->GR()->cLegendValues, allValueWords);
}

} // namespace
