#include "conversions.h"

#include <QStringView>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace conv {
namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads one field in the chart's notation; see toNumber().
double readNumber(QStringView field)
{
    qsizetype begin = 0;
    qsizetype end = field.size();
    while (begin < end && isBlank(field[begin]))
        ++begin;
    while (end > begin && isBlank(field[end - 1]))
        --end;
    if (begin == end)
        return 0;

    const bool negative = field[begin] == u'-';
    if (negative || field[begin] == u'+')
        ++begin;

    // Validate by hand: std::from_chars alone would also take exponents,
    // "inf" and "nan", which are not numbers in a series text.
    qsizetype point = -1;
    bool anyDigit = false;
    bool wholePartNonZero = false;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = field[i];
        if (isDigit(c)) {
            anyDigit = true;
            wholePartNonZero = wholePartNonZero || (point < 0 && c != u'0');
        } else if (c == u'.' && point < 0) {
            point = i;
        } else {
            return 0;
        }
    }
    if (!anyDigit)
        return 0;

    // The field is plain ASCII now. A leading "0" and a dropped trailing point
    // spell ".5" and "5." the way every double parser accepts.
    constexpr qsizetype inlineSize = 64;
    char inlineBuffer[inlineSize + 1];
    std::string longBuffer;
    char *out = inlineBuffer;
    if (end - begin + 1 > inlineSize) {
        longBuffer.resize(std::size_t(end - begin + 1));
        out = longBuffer.data();
    }
    char *last = out;
    if (point == begin)
        *last++ = '0';
    const qsizetype copyEnd = point == end - 1 ? end - 1 : end;
    for (qsizetype i = begin; i < copyEnd; ++i)
        *last++ = char(field[i].unicode());

    double value = 0;
    const auto [ptr, ec] = std::from_chars(out, last, value);
    if (ec == std::errc::result_out_of_range)
        value = wholePartNonZero ? std::numeric_limits<double>::max() : 0.0;
    else if (ec != std::errc() || ptr != last)
        return 0;
    if (value == 0)
        return 0; // never -0: "-0" reads as a plain zero
    return negative ? -value : value;
}

// The shortest round-trip decimal digits of a finite, non-negative value, with
// the decimal point after pointAt of them (pointAt may lie outside the digits:
// 0.05 is "5" with pointAt -1, 500 is "5" with pointAt 3).
struct Decimal
{
    std::string digits;
    qint64 pointAt = 0;
};

Decimal shortestDecimal(double magnitude)
{
    // The longest scientific form, "d.dddddddddddddddde-308", fits with room.
    char buffer[64];
    const char *const end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    Decimal d;
    // The text reads "d.ddde+xx" or "de-xx".
    const char *p = buffer;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.')
            d.digits.push_back(*p);
    }
    int exponent = 0;
    bool negativeExponent = false;
    if (p < end)
        ++p;
    if (p < end && (*p == '+' || *p == '-'))
        negativeExponent = *p++ == '-';
    std::from_chars(p, end, exponent);
    d.pointAt = (negativeExponent ? -qint64(exponent) : qint64(exponent)) + 1;
    return d;
}

// Rounds d to at most `decimals` digits after the point, halves away from
// zero, and drops the trailing zeros.
void roundTo(Decimal &d, qint64 decimals)
{
    const qint64 keep = d.pointAt + decimals;
    if (keep < qint64(d.digits.size())) {
        const bool up = keep >= 0 && d.digits[std::size_t(keep)] >= '5';
        d.digits.resize(std::size_t(keep < 0 ? 0 : keep));
        if (up) {
            std::size_t i = d.digits.size();
            while (i > 0 && d.digits[i - 1] == '9')
                d.digits[--i] = '0';
            if (i == 0) {
                d.digits.insert(d.digits.begin(), '1');
                ++d.pointAt;
            } else {
                ++d.digits[i - 1];
            }
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

} // namespace

QStringList fields(const QString &text, QChar sep)
{
    if (text.isEmpty())
        return {};
    return text.split(sep, Qt::KeepEmptyParts);
}

int fieldCount(const QString &text, QChar sep)
{
    if (text.isEmpty())
        return 0;
    return saturate(qint64(text.count(sep)) + 1);
}

double toNumber(const QString &field)
{
    return readNumber(field);
}

QList<double> numbers(const QString &text)
{
    QList<double> result;
    if (text.isEmpty())
        return result;
    result.reserve(text.count(u',') + 1);
    const QStringView view(text);
    qsizetype start = 0;
    for (;;) {
        const qsizetype comma = view.indexOf(u',', start);
        if (comma < 0) {
            result.append(readNumber(view.sliced(start)));
            return result;
        }
        result.append(readNumber(view.sliced(start, comma - start)));
        start = comma + 1;
    }
}

QString plainText(qint64 value)
{
    return QString::number(value);
}

QString plainText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    if (value == 0)
        return QStringLiteral("0");
    // Inside this range the plain form reads best even where an exponent
    // would be shorter (12000000 rather than 1.2e+07). Its longest text, 21
    // whole digits or 17 significant digits behind 6 zeros, fits with room.
    // Outside it the exponent form is asked for by name: the general form
    // would pick the plain digits whenever they are no longer, as they are
    // for 17 significant digits from 1e21 up to 1e22.
    char buffer[128];
    const double magnitude = std::fabs(value);
    const bool plain = magnitude >= 1e-7 && magnitude < 1e21;
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    const char *const end = std::to_chars(buffer, buffer + sizeof buffer, value, format).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

QString formatMask(double value, const QString &mask)
{
    if (!std::isfinite(value))
        return plainText(value);

    const QStringView view(mask);
    const qsizetype point = view.indexOf(u'.');
    const QStringView wholeMask = point < 0 ? view : view.first(point);
    const bool grouped = wholeMask.contains(u',');
    const qint64 decimals = point < 0 ? 0 : view.sliced(point + 1).count(u'#');

    Decimal d = shortestDecimal(std::fabs(value));
    roundTo(d, decimals);
    if (d.digits.empty())
        return QStringLiteral("0");

    const qint64 count = qint64(d.digits.size());
    QString whole;
    if (d.pointAt <= 0) {
        whole = QStringLiteral("0");
    } else {
        const qint64 fromDigits = std::min(d.pointAt, count);
        whole = QString::fromLatin1(d.digits.data(), fromDigits);
        whole.append(QString(d.pointAt - fromDigits, u'0'));
    }

    QString text;
    text.reserve(whole.size() + whole.size() / 3 + count + 3);
    if (value < 0)
        text.append(u'-');
    if (grouped) {
        const qsizetype firstGroup = whole.size() % 3 == 0 ? 3 : whole.size() % 3;
        text.append(QStringView(whole).first(firstGroup));
        for (qsizetype i = firstGroup; i < whole.size(); i += 3) {
            text.append(u',');
            text.append(QStringView(whole).sliced(i, 3));
        }
    } else {
        text.append(whole);
    }
    if (count > d.pointAt) {
        text.append(u'.');
        if (d.pointAt < 0)
            text.append(QString(-d.pointAt, u'0'));
        const qint64 fractionStart = std::max<qint64>(d.pointAt, 0);
        text.append(QString::fromLatin1(d.digits.data() + fractionStart, count - fractionStart));
    }
    return text;
}

double roundHalfAway(double value)
{
    return std::round(value);
}

int toPixel(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

int saturate(qint64 value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

double finiteSum(double a, double b)
{
    const double sum = a + b;
    return std::isinf(sum) ? std::copysign(std::numeric_limits<double>::max(), sum) : sum;
}

} // namespace conv
