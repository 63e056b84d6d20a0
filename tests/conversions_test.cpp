// The shared conversions, one table per family. Each row names a rule that a
// renderer relies on; a failing row prints its input.

#include "conversions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
// NaN compares unequal even to itself, so the rows that use it expect a text or a pixel of 0 and
// never compare a result with NaN directly.
const double nan = std::numeric_limits<double>::quiet_NaN();

// The rows below show how a mask is read: commas in it turn on grouping by thousands, and the
// places after its point are a maximum. Its count of # before the point is no limit, as 1e18 has
// 19 digits and prints them all through the 15 here.
const QString wholeMask = QStringLiteral("-###,###,###,###,###");
const QString fractionMask = QStringLiteral("-###,###,###,###.##");
// No comma, so no grouping: 1234 prints as 1234 here but would print as 1,234 under wholeMask.
const QString ruleMask = QStringLiteral("-###");
const QString smallRuleMask = QStringLiteral("-#.##");
const QString nodeMask = QStringLiteral("-###.#");

// Splits a text with both fields and fieldCount and holds them to the same answer, so a count can
// stand for the size of the list. A text with n separators gives n + 1 fields, except that an
// empty text gives none.
TEST(Conversions, FieldsSplitExactlyAtOneCharacter)
{
    // The rows that use it write \r in their text, so they also fail if lineSeparator becomes
    // another character.
    const QChar cr = conv::lineSeparator;
    struct Case
    {
        QString text;
        QChar sep;
        QStringList expected;
    };
    // Empty fields keep their place, at the end too: "1,2," gives three. Spaces are part of a
    // field and stay, and a separator other than the one asked for is plain text, as in "a,b\rc".
    // QString compares null and empty as equal, so these rows do not tell the two apart.
    const Case cases[] = {
        {QString(), u',', {}},
        {QStringLiteral("5"), u',', {QStringLiteral("5")}},
        {QStringLiteral("1,2,3"), u',', {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}},
        {QStringLiteral("a,,b"), u',', {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral(",,"), u',', {QString(), QString(), QString()}},
        {QStringLiteral("1,2,"), u',', {QStringLiteral("1"), QStringLiteral("2"), QString()}},
        {QStringLiteral(" 1 , 2"), u',', {QStringLiteral(" 1 "), QStringLiteral(" 2")}},
        {QStringLiteral(" "), u',', {QStringLiteral(" ")}},
        {QStringLiteral("Sales\r2024"), cr, {QStringLiteral("Sales"), QStringLiteral("2024")}},
        {QStringLiteral("a,b\rc"), cr, {QStringLiteral("a,b"), QStringLiteral("c")}},
        {QStringLiteral("\r\r"), cr, {QString(), QString(), QString()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(conv::fields(c.text, c.sep), c.expected);
        EXPECT_EQ(conv::fieldCount(c.text, c.sep), c.expected.size());
    }
}

TEST(Conversions, NumbersReadTheChartNotationAndZeroOtherwise)
{
    struct Case
    {
        QString field;
        double expected;
    };
    // One sign and blanks around the number are accepted, but a blank or a second sign inside it
    // makes the whole field 0. No valid prefix is kept: "5x" is 0, not 5.
    const Case cases[] = {
        {QStringLiteral("7"), 7},
        {QStringLiteral("-12.5"), -12.5},
        {QStringLiteral(".5"), 0.5},
        {QStringLiteral("5."), 5},
        {QStringLiteral("-.25"), -0.25},
        {QStringLiteral("0005"), 5},
        {QStringLiteral("0.1"), 0.1},
        {QStringLiteral(" 5"), 5},
        {QStringLiteral("5 "), 5},
        {QStringLiteral("\t-3\t"), -3},
        {QStringLiteral("+5"), 5},
        {QStringLiteral("-0"), 0},
        {QStringLiteral("-0.000"), 0},
        {QString(100, u'0') + QStringLiteral("12.5"), 12.5},
        // Not numbers in this notation: all read 0.
        {QString(), 0},
        {QStringLiteral("   "), 0},
        {QStringLiteral("abc"), 0},
        {QStringLiteral("1e999"), 0},
        {QStringLiteral("1e5"), 0},
        {QStringLiteral("nan"), 0},
        {QStringLiteral("inf"), 0},
        {QStringLiteral("-inf"), 0},
        {QStringLiteral("--5"), 0},
        {QStringLiteral("+-5"), 0},
        {QStringLiteral("- 5"), 0},
        {QStringLiteral("5 5"), 0},
        {QStringLiteral("1,5"), 0},
        {QStringLiteral("5x"), 0},
        {QStringLiteral("1.2.3"), 0},
        {QStringLiteral("."), 0},
        {QStringLiteral("-"), 0},
        {QStringLiteral("0x10"), 0},
        {QString::fromUtf8("\xef\xbc\x95"), 0}, // a full-width five
        // Beyond a double: the largest finite value of that sign, and 0 for
        // digits too small to show.
        {QString(400, u'9'), DBL_MAX},
        {QStringLiteral("-") + QString(400, u'9') + QStringLiteral(".5"), -DBL_MAX},
        {QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1"), 0},
    };
    for (const Case &c : cases) {
        // Cut to 40 characters because some rows hold 400 digits or more.
        SCOPED_TRACE(c.field.left(40).toStdString());
        const double value = conv::toNumber(c.field);
        EXPECT_EQ(value, c.expected);
        // EXPECT_EQ takes -0.0 and 0.0 as equal, so the sign bit needs its own check; "-0" and
        // "-0.000" are the rows that could trip it.
        EXPECT_FALSE(std::signbit(value) && value == 0) << "reads as -0";
    }

    // A series text is read field by field under the same rule.
    struct SeriesCase
    {
        QString text;
        QList<double> expected;
    };
    // A field that is no number still takes its place as 0, so the values after it keep their
    // positions: in "1,,abc, 2,-3.5" the 2 stays fourth.
    const SeriesCase series[] = {
        {QString(), {}},
        {QStringLiteral(","), {0, 0}},
        {QStringLiteral("1,,abc, 2,-3.5"), {1, 0, 0, 2, -3.5}},
        {QStringLiteral("1e999,nan,--5"), {0, 0, 0}},
    };
    for (const SeriesCase &c : series) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(conv::numbers(c.text), c.expected);
    }
}

TEST(Conversions, PlainTextIsPlainDecimalOrShortestRoundTrip)
{
    struct IntegerCase
    {
        // Passed on as qint64, so these rows test the integer form of plainText and not the one
        // for doubles.
        qint64 value;
        QString expected;
    };
    // The smallest qint64 has no positive counterpart, so code that negates a value before writing
    // its digits would overflow on that row.
    const IntegerCase integers[] = {
        {0, QStringLiteral("0")},
        {-12, QStringLiteral("-12")},
        {1234567, QStringLiteral("1234567")},
        {std::numeric_limits<qint64>::min(), QStringLiteral("-9223372036854775808")},
    };
    for (const IntegerCase &c : integers)
        EXPECT_EQ(conv::plainText(c.value), c.expected);

    struct DoubleCase
    {
        double value;
        QString expected;
    };
    // Plain decimals run from 1e-7 up to, but not including, 1e21; beyond either end the exponent
    // form takes over. 0.1 + 0.2 needs all 17 digits, since "0.3" would read back as a different
    // double. Negative zero loses its sign.
    const DoubleCase doubles[] = {
        {5.4, QStringLiteral("5.4")},
        {25.0, QStringLiteral("25")},
        {-0.5, QStringLiteral("-0.5")},
        {0.1 + 0.2, QStringLiteral("0.30000000000000004")},
        {12000000.0, QStringLiteral("12000000")},
        {1e20, QStringLiteral("100000000000000000000")},
        {1e-7, QStringLiteral("0.0000001")},
        {1e21, QStringLiteral("1e+21")},
        // Seventeen significant digits from 1e21 on are as long in either
        // form; the rule still asks for the exponent.
        {1.2345678901234567e21, QStringLiteral("1.2345678901234568e+21")},
        {-1.0000000000000001e21, QStringLiteral("-1.0000000000000001e+21")},
        {4.4444444444444443e21, QStringLiteral("4.4444444444444443e+21")},
        {1e-8, QStringLiteral("1e-08")},
        {DBL_MAX, QStringLiteral("1.7976931348623157e+308")},
        {-0.0, QStringLiteral("0")},
        {inf, QStringLiteral("inf")},
        {-inf, QStringLiteral("-inf")},
        {nan, QStringLiteral("nan")},
    };
    for (const DoubleCase &c : doubles) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(conv::plainText(c.value), c.expected);
        // The plain forms are shortest round-trip texts: they read back exactly.
        if (std::isfinite(c.value) && !c.expected.contains(u'e')) {
            // Exponent texts are left out because toNumber reads them as 0, as its own row for 1e5
            // shows. The -0.0 row passes since 0 equals -0.0.
            EXPECT_EQ(conv::toNumber(c.expected), c.value);
        }
    }
}

// Runs formatMask over rounding, grouping and sign together, because they affect each other:
// grouping and sign must follow from the rounded digits, not from the value passed in.
TEST(Conversions, MasksRoundGroupAndPlaceTheSign)
{
    struct Case
    {
        double value;
        QString mask;
        QString expected;
    };
    // Halves go away from zero, judged on the decimal text: 1.005 is stored slightly below that,
    // yet gives 1.01. 999999.996 carries into a new group as 1,000,000, trailing zeros after the
    // point are dropped, and -0.004 rounds to 0 without a sign. A negative value shows its minus
    // even when the mask has none.
    const Case cases[] = {
        {12345, wholeMask, QStringLiteral("12,345")},
        {-12, wholeMask, QStringLiteral("-12")},
        {1500, wholeMask, QStringLiteral("1,500")},
        {999, wholeMask, QStringLiteral("999")},
        {-1000, wholeMask, QStringLiteral("-1,000")},
        {0, wholeMask, QStringLiteral("0")},
        {1234567890123, wholeMask, QStringLiteral("1,234,567,890,123")},
        {1e18, wholeMask, QStringLiteral("1,000,000,000,000,000,000")},
        {9.876, fractionMask, QStringLiteral("9.88")},
        {2.5, fractionMask, QStringLiteral("2.5")},
        {2.25, fractionMask, QStringLiteral("2.25")},
        {0.25, fractionMask, QStringLiteral("0.25")},
        {1234.5, fractionMask, QStringLiteral("1,234.5")},
        {9.999, fractionMask, QStringLiteral("10")},
        {999999.996, fractionMask, QStringLiteral("1,000,000")},
        {0.005, fractionMask, QStringLiteral("0.01")},
        {-0.005, fractionMask, QStringLiteral("-0.01")},
        {1.005, fractionMask, QStringLiteral("1.01")}, // as its decimal text reads
        {-0.004, fractionMask, QStringLiteral("0")},
        {1e-300, fractionMask, QStringLiteral("0")},
        {12.7, ruleMask, QStringLiteral("13")},
        {12.5, ruleMask, QStringLiteral("13")},
        {-12.5, ruleMask, QStringLiteral("-13")},
        {0.4, ruleMask, QStringLiteral("0")},
        {-0.4, ruleMask, QStringLiteral("0")},
        {1234, ruleMask, QStringLiteral("1234")},
        {1e15, ruleMask, QStringLiteral("1000000000000000")},
        {1e300, ruleMask, QStringLiteral("1") + QString(300, u'0')},
        {-DBL_MAX, ruleMask, QStringLiteral("-17976931348623157") + QString(292, u'0')},
        {0.8, smallRuleMask, QStringLiteral("0.8")},
        {1.255, smallRuleMask, QStringLiteral("1.26")},
        {-0.25, smallRuleMask, QStringLiteral("-0.25")},
        {12.5, nodeMask, QStringLiteral("12.5")},
        {12.25, nodeMask, QStringLiteral("12.3")},
        {12.04, nodeMask, QStringLiteral("12")},
        {0.05, nodeMask, QStringLiteral("0.1")},
        {0.04, nodeMask, QStringLiteral("0")},
        {-5, QStringLiteral("###"), QStringLiteral("-5")},
        {inf, wholeMask, QStringLiteral("inf")},
        {-inf, fractionMask, QStringLiteral("-inf")},
        {nan, ruleMask, QStringLiteral("nan")},
    };
    for (const Case &c : cases) {
        // The value is written with plainText, so the trace shows it unrounded beside the mask
        // that rounds it.
        SCOPED_TRACE((conv::plainText(c.value) + QStringLiteral(" with ") + c.mask).toStdString());
        EXPECT_EQ(conv::formatMask(c.value, c.mask), c.expected);
    }
}

// Covers three helpers: toPixel cuts toward zero, saturate clamps a 64-bit sum to int, and
// roundHalfAway rounds but stays a double.
TEST(Conversions, PixelsTruncateAndSaturate)
{
    struct PixelCase
    {
        double value;
        int expected;
    };
    // Converting a double outside int's range is undefined in C++, so such values must be clamped
    // before the cast. -2147483647.9 is still in range and cuts to -2147483647. NaN fails every
    // comparison with a limit, so it needs a result of its own, 0.
    const PixelCase pixels[] = {
        {0.0, 0},
        {2.9, 2},
        {-2.9, -2},
        {0.5, 0},
        {-0.5, 0},
        {2147483646.7, 2147483646},
        {2147483647.0, INT_MAX},
        {3e9, INT_MAX},
        {DBL_MAX, INT_MAX},
        {inf, INT_MAX},
        {-2147483647.9, -2147483647},
        {-2147483648.0, INT_MIN},
        {-3e9, INT_MIN},
        {-inf, INT_MIN},
        {nan, 0},
    };
    for (const PixelCase &c : pixels)
        EXPECT_EQ(conv::toPixel(c.value), c.expected) << c.value;

    struct SaturateCase
    {
        qint64 value;
        int expected;
    };
    // INT_MAX and INT_MIN are widened to qint64 before the arithmetic; in plain int the sums would
    // overflow before saturate saw them.
    const SaturateCase sums[] = {
        {-5, -5},
        {qint64(INT_MAX), INT_MAX},
        {qint64(INT_MAX) + 1, INT_MAX},
        {qint64(INT_MAX) * 3, INT_MAX},
        {qint64(INT_MIN), INT_MIN},
        {qint64(INT_MIN) - 1, INT_MIN},
        {std::numeric_limits<qint64>::max(), INT_MAX},
        {std::numeric_limits<qint64>::min(), INT_MIN},
    };
    for (const SaturateCase &c : sums)
        EXPECT_EQ(conv::saturate(c.value), c.expected) << c.value;

    struct RoundCase
    {
        double value;
        // A double, not an integer, because 1e300 must come back unchanged and no integer type
        // here could hold it.
        double expected;
    };
    // 2.5 and -2.5 tell this rule from its neighbours: rounding halves to even would give 2 and
    // -2, and rounding halves upward would give 3 and -2.
    const RoundCase rounds[] = {
        {2.5, 3}, {-2.5, -3}, {0.5, 1}, {-0.5, -1}, {2.4, 2}, {-2.4, -2}, {1e300, 1e300},
    };
    for (const RoundCase &c : rounds)
        EXPECT_EQ(conv::roundHalfAway(c.value), c.expected) << c.value;
}

} // namespace
