#include "captionlayout.h"

#include "captiontext.h"
#include "controltable.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// The page's content keeps the distance from the panel's right edge that
// the example buttons' container keeps.
constexpr int pageContentRight = tabPanelDesign.right() + 1 - 20;

// Where the label of row may end: at the nearest control to its right on the
// same page that shares a pixel row with it, or at the page content's end.
int roomRight(const ControlRow &row)
{
    int right = pageContentRight;
    for (const ControlRow &other : controlTable()) {
        const bool sharesRows = other.rect.top() <= row.rect.bottom() && row.rect.top() <= other.rect.bottom();
        if (&other != &row && other.page == row.page && sharesRows && other.rect.left() > row.rect.left())
            right = std::min(right, other.rect.left());
    }
    return right;
}

} // namespace

int textWidth(const QFont &font, const QString &text)
{
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

QRect fittedLabelRect(const ControlRow &row, const QFont &font)
{
    int needed = textWidth(font, QString::fromUtf8(row.text));
    if (const CaptionRow *caption = captionOfLabel(row.name))
        for (const QString &text : captionTexts(caption->caption))
            needed = std::max(needed, textWidth(font, text));
    QRect rect = row.rect;
    rect.setWidth(std::clamp(needed, row.rect.width(), std::max(row.rect.width(), roomRight(row) - row.rect.left())));
    return rect;
}

int fittedTextSize(const QFont &font, const QString &text, const QSize &room, int wanted)
{
    QFont sized = font;
    for (int size = std::min(wanted, room.height()); size > 1; --size) {
        sized.setPixelSize(size);
        if (QFontMetrics(sized).height() <= room.height() && textWidth(sized, text) <= room.width())
            return size;
    }
    return 1;
}
