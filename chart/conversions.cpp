#include "conversions.h"
#include <QLocale>
#include <cmath>

namespace conv {
QStringList fields(const QString &text, QChar sep) { return text.isEmpty() ? QStringList() : text.split(sep); }
int fieldCount(const QString &text, QChar sep) { return int(fields(text, sep).size()); }
double toNumber(const QString &field) { return field.toDouble(); }
QList<double> numbers(const QString &text) { QList<double> r; for (const QString &f : fields(text)) r.append(toNumber(f)); return r; }
QString plainText(qint64 value) { return QString::number(value); }
QString plainText(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }
QString formatMask(double value, const QString &) { return plainText(value); }
double roundHalfAway(double value) { return std::round(value); }
int toPixel(double value) { return value != value ? 0 : value >= 2147483647.0 ? 2147483647 : value <= -2147483648.0 ? -2147483647 - 1 : int(value); }
int saturate(qint64 value) { return value > 2147483647 ? 2147483647 : value < -2147483648LL ? -2147483647 - 1 : int(value); }
} // namespace conv
