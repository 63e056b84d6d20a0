#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

// Writing a file so that a failure never leaves a half-written file behind
// and never destroys the file it was meant to replace.
namespace savefile {

// Writes the whole of data to device. A file device is flushed as well, so
// that a full disk is seen here and not swallowed by a later commit or close.
// Gives the device's reason when any byte did not reach it.
std::optional<QString> writeAll(QIODevice &device, const QByteArray &data);

// Replaces the file at path with data in one step: afterwards the file holds
// either all of data or exactly what it held before. Gives the file's reason
// when the write failed.
std::optional<QString> replaceFile(const QString &path, const QByteArray &data);

} // namespace savefile
