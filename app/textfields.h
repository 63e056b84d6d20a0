#pragma once

#include <QString>

// Texts split into fields at a one-character separator, taken exactly as
// they stand: nothing is trimmed, so a blank after a separator stays at the
// start of the next field.
namespace textfields {

// Field n, counted from 1; a field number past the last field gives the
// empty text.
QString field(const QString &text, QChar separator, int n);

// The number of fields: 0 for the empty text, else the separators plus one.
int fieldCount(const QString &text, QChar separator);

} // namespace textfields
