#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// The conversions every part of the chart shares: splitting text into fields,
// reading numbers from text, writing numbers as text, and turning doubles into
// pixels. Each rule lives here once so that the renderers cannot drift apart.
namespace conv {

// The separator of the lines of titles and captions.
inline constexpr QChar lineSeparator = QChar(13);

// Splits text exactly at sep, without trimming. An empty text has no fields;
// any other text has one more field than it has separators.
QStringList fields(const QString &text, QChar sep = QLatin1Char(','));
int fieldCount(const QString &text, QChar sep = QLatin1Char(','));

// Reads a number in the chart's notation: an optional leading minus (or plus),
// digits, an optional full stop and more digits ("-12.5", "7", ".5", "5.").
// Blanks (spaces and tabs) around the number are ignored. Anything else (a
// word, an exponent, "nan", "--5", "1,5", an empty field) reads as 0. Too many
// digits for a double read as the largest finite double of that sign, never
// as an infinity; digits too small for one read as 0. The result is never
// -0, infinite or NaN, and does not depend on the locale.
double toNumber(const QString &field);
// Every field of a comma-separated series text, read as above. The text is
// split once, so this is linear in the length of the text.
QList<double> numbers(const QString &text);

// Plain number text: integers in plain decimal ("-12"), doubles in their
// shortest round-trip form (5.4 gives "5.4", 25.0 gives "25"). Doubles from
// 1e-7 up to 1e21 in magnitude are written without an exponent; every other
// one in the exponent form ("1e+21", "1.2345678901234568e+21"), which keeps
// the text short. -0 gives "0";
// non-finite values give "inf", "-inf" or "nan".
QString plainText(qint64 value);
QString plainText(double value);

// Number text by mask, e.g. "-###,###.##": "#" a digit that shows no leading
// or trailing zero, "," groups the integer digits by threes, the number of
// "#" after "." is the most decimals shown (the value is rounded to them,
// halves away from zero, as its shortest decimal text reads), a leading "-"
// is where a negative value's sign goes. Integer digits beyond the mask's
// positions are shown in full. A zero integer part shows as "0" (0.25 gives
// "0.25", 0 gives "0"); a value that rounds to 0 shows no sign. A negative
// value keeps its minus even under a mask without "-", so no label misleads.
// Non-finite values give their plain text.
QString formatMask(double value, const QString &mask);

// Rounding to the nearest whole number, halves away from zero.
double roundHalfAway(double value);
// True for a whole number: the labels print those without decimals.
inline bool isWhole(double value)
{
    return value == roundHalfAway(value);
}

// The one double-to-pixel conversion of the chart: the fraction is cut off
// (towards zero), NaN gives 0 and values beyond the 32-bit range saturate.
int toPixel(double value);

// Saturates an integer result to 32 bits. Integer pixel arithmetic is done in
// 64 bits and brought back through here, so no sum of properties overflows.
int saturate(qint64 value);

// a + b, stopping at the largest finite double of the sum's sign: a total
// shown as "inf" and placed at an infinite row helps nobody.
double finiteSum(double a, double b);

} // namespace conv
