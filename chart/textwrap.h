#pragma once

#include <QList>
#include <QString>

class QFont;
class QPaintDevice;

// One line of a wrapped text: where it starts in the text and how many
// characters it holds.
struct TextPiece
{
    qsizetype start = 0;
    qsizetype length = 0;

    bool operator==(const TextPiece &) const = default;
};

namespace textwrap {

// The lines that QTextLayout breaks text into at wrapWidth, at word
// boundaries and inside words wider than a line.
//
// QTextLayout scans the rest of a word for every line it breaks, so a long
// word broken into many lines costs it time quadratic in the word's length.
// A long text is therefore laid out a window at a time: every line of a window
// but its last was decided on text that already overflowed the line, so it
// breaks where the whole text would; the last line starts the next window.
// Texts short enough to be laid out at once are, exactly as before.
QList<TextPiece> wrap(const QString &text, const QFont &font, const QPaintDevice *device, int wrapWidth);

} // namespace textwrap
