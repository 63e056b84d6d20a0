/*
 * Splits the whole text on each call; empty parts keep their number, so field 3 of "a,,b" is "b".
 */
#include "textfields.h"

#include <QStringList>

namespace textfields {

QString field(const QString &text, QChar separator, int n)
{
    return n < 1 ? QString() : text.split(separator, Qt::KeepEmptyParts).value(n - 1);
}

int fieldCount(const QString &text, QChar separator)
{
    return text.isEmpty() ? 0 : int(text.count(separator)) + 1;
}

} // namespace textfields
