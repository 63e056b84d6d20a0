/*
 * Stands in for a drawing surface by turning each drawing call into a list entry that carries the
 * colour, pen and text size then in force. The setters change only the current settings, and
 * record() copies them, so a later change leaves earlier entries as they were. Text measures use
 * character counts and the text size alone, no fonts, so expected geometry can be worked out by
 * hand.
 */
#include "recordinggraphics.h"

#include "conversions.h"

#include <algorithm>
#include <cmath>

namespace {

// Lines end at carriage returns, a CRLF pair being one break; a lone line
// feed is a character of its line, as on the real surface.
QStringList textLines(const QString &text)
{
    // Splitting at "\r" leaves the line feed of a CRLF pair at the front of the next piece, where
    // the loop removes it. It starts at 1 because a line feed that opens the text follows no
    // carriage return. An empty text still gives one empty line.
    QStringList lines = text.split(QLatin1Char('\r'));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1Char('\n')))
            lines[i].remove(0, 1);
    }
    return lines;
}

} // namespace

int RecordingGraphics::TextHeight() const
{
    // The sum is made in 64 bits so that a huge size cannot overflow before it is saturated. The
    // division drops the remainder: size 13 gives 16.
    return conv::saturate(qint64(textSize_) + textSize_ / 4);
}

double RecordingGraphics::StringWidth(const QString &text) const
{
    qsizetype widest = 0;
    for (const QString &line : textLines(text))
        widest = std::max(widest, line.size());
    return double(widest) * textSize_ / 2.0;
}

int RecordingGraphics::StringHeight(const QString &text, int wrapWidth) const
{
    qint64 lines = 0;
    for (const QString &line : textLines(text)) {
        const double width = double(line.size()) * textSize_ / 2.0;
        // Lines wrap by width, not at words: 11 characters at size 12 are 66 wide, which at a wrap
        // width of 30 takes 3 lines, 45 pixels high. The minimum of 1 keeps an empty line's
        // height, and a wrap width of 0 or less turns wrapping off.
        lines += wrapWidth > 0 ? std::max(1, conv::toPixel(std::ceil(width / wrapWidth))) : 1;
    }
    return conv::toPixel(double(lines) * TextHeight());
}

void RecordingGraphics::DrawString(const QString &text, int x, int y, int wrapWidth, bool condense)
{
    record(QStringLiteral("DrawString"), {x, y, wrapWidth, condense ? 1 : 0}, text);
}

void RecordingGraphics::DrawLine(int x1, int y1, int x2, int y2)
{
    record(QStringLiteral("DrawLine"), {x1, y1, x2, y2});
}

void RecordingGraphics::DrawRect(int x, int y, int width, int height)
{
    record(QStringLiteral("DrawRect"), {x, y, width, height});
}

void RecordingGraphics::FillRect(int x, int y, int width, int height)
{
    record(QStringLiteral("FillRect"), {x, y, width, height});
}

void RecordingGraphics::FillOval(int x, int y, int width, int height)
{
    record(QStringLiteral("FillOval"), {x, y, width, height});
}

void RecordingGraphics::FillPolygon(const QList<int> &points)
{
    record(QStringLiteral("FillPolygon"), points);
}

QList<RecordedCall> RecordingGraphics::calls(const QString &op) const
{
    QList<RecordedCall> result;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(result),
                 [&op](const RecordedCall &call) { return call.op == op; });
    return result;
}

QStringList RecordingGraphics::strings() const
{
    QStringList result;
    for (const RecordedCall &call : calls_) {
        if (call.op == QLatin1String("DrawString"))
            result.append(call.text);
    }
    return result;
}

void RecordingGraphics::record(const QString &op, QList<int> args, const QString &text)
{
    // The values must follow the field order of RecordedCall; the last three are all int, so a
    // swapped pair would still compile.
    calls_.append(RecordedCall{op, std::move(args), text, color_, penWidth_, penHeight_, textSize_});
}
