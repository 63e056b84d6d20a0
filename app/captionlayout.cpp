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

// The widest text that caption can show in metrics: each name's, for a
// caption that names its values; else its literal and as many of the widest
// digit as its widest number has digits, with the sign where the numbers go
// below zero. No number of that many digits is wider.
double widestCaption(const CaptionRow &caption, const QFontMetricsF &metrics)
{
    if (caption.valueText) {
        double widest = 0;
        for (int value = caption.lowest; value <= caption.highest; ++value)
            widest = std::max(widest, metrics.horizontalAdvance(captionText(caption.caption, value)));
        return widest;
    }
    double digit = 0;
    for (char16_t d = u'0'; d <= u'9'; ++d)
        digit = std::max(digit, metrics.horizontalAdvance(QChar(d)));
    const auto digits = [](int value) { return QString::number(qAbs(qint64(value))).size(); };
    const qsizetype most = std::max(digits(caption.lowest), digits(caption.highest));
    const double sign = caption.lowest < 0 ? metrics.horizontalAdvance(u'-') : 0;
    return metrics.horizontalAdvance(QLatin1String(caption.literal)) + sign + most * digit;
}

} // namespace

int textWidth(const QFont &font, const QString &text)
{
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

QRect fittedLabelRect(const ControlRow &row, const QFont &font)
{
    const QFontMetricsF metrics(font);
    double widest = metrics.horizontalAdvance(QString::fromUtf8(row.text));
    if (const CaptionRow *caption = captionOfLabel(row.name))
        widest = std::max(widest, widestCaption(*caption, metrics));
    const int needed = int(std::ceil(widest));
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
