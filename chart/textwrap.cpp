#include "textwrap.h"

#include <QFont>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace textwrap {

namespace {

// Up to this length a text is laid out in one piece; past it, in windows.
constexpr qsizetype kWholeText = 512;
// The smallest window: large enough that the cost of a layout is spread over
// several lines, small enough that the rescan of a long word stays short.
constexpr qsizetype kMinWindow = 128;

// The lines of text.mid(start, length), their starts counted in the whole text.
QList<TextPiece> layOut(const QString &text, qsizetype start, qsizetype length, const QFont &font,
                        const QPaintDevice *device, int wrapWidth)
{
    QTextLayout layout(start == 0 && length == text.size() ? text : text.mid(start, length), font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<TextPiece> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth);
        lines.append(TextPiece{start + line.textStart(), line.textLength()});
    }
    layout.endLayout();
    return lines;
}

} // namespace

QList<TextPiece> wrap(const QString &text, const QFont &font, const QPaintDevice *device, int wrapWidth)
{
    if (text.size() <= kWholeText)
        return layOut(text, 0, text.size(), font, device, wrapWidth);

    QList<TextPiece> pieces;
    qsizetype start = 0;
    qsizetype window = kMinWindow;
    while (start < text.size()) {
        const qsizetype rest = text.size() - start;
        if (rest <= std::max(window, kWholeText)) {
            pieces.append(layOut(text, start, rest, font, device, wrapWidth));
            break;
        }
        QList<TextPiece> lines = layOut(text, start, window, font, device, wrapWidth);
        if (lines.size() < 2) {
            // The window fitted on one line: it says nothing yet about where
            // that line ends.
            window *= 2;
            continue;
        }
        lines.removeLast();
        const qsizetype taken = lines.last().start + lines.last().length - start;
        if (taken <= 0) {
            window *= 2;
            continue;
        }
        start += taken;
        // A few lines' worth per window keeps both the layouts and the
        // rescans short.
        window = std::max(kMinWindow, 4 * taken / lines.size() + 64);
        pieces.append(std::move(lines));
    }
    return pieces;
}

} // namespace textwrap
