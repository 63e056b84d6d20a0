#pragma once

#include <QRect>

class QFont;
class QString;
struct ControlRow;

// How large the labels of the settings tabs are shown, so that each shows
// its whole text in the font it is drawn in.

// The width that text takes in font, rounded up to whole pixels.
int textWidth(const QFont &font, const QString &text);

// The design rectangle of the label of row, widened to the widest text the
// label can show in font as far as its page has room: up to the nearest
// control to its right that shares a pixel row with it, or the right end of
// the page's content. Never narrower than designed.
QRect fittedLabelRect(const ControlRow &row, const QFont &font);

// The largest pixel size, up to wanted, at which text in font fits room in
// both directions; 1 when none does.
int fittedTextSize(const QFont &font, const QString &text, const QSize &room, int wanted);
