#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// Writing a file so that a failure never leaves a half-written file behind
// and never destroys the file it was meant to replace.
namespace savefile {

// Writes the whole of data to device. A short write is followed by another
// for the rest, so that the device's reason for stopping (a full disk, say)
// is the one reported. A file device is flushed as well, so that a full disk
// is seen here and not swallowed by a later commit or close. Gives the
// device's reason when any byte did not reach it.
std::optional<QString> writeAll(QIODevice &device, const QByteArray &data);

// Replaces the file at path with data in one step: afterwards the file holds
// either all of data or exactly what it held before. Gives the file's reason
// when the write failed.
std::optional<QString> replaceFile(const QString &path, const QByteArray &data);

// How writeNewFile() ended.
struct NewFile
{
    enum class Outcome { written, noFreeName, failed };
    Outcome outcome = Outcome::failed;
    QString name;   // the name written, when written
    QString reason; // the system's reason, when failed
};

// Writes data as a new file in folder under the first of the names
// nameAt(1) .. nameAt(count) that nothing stands at. An existing entry of any
// kind (a file, a folder, a symbolic link, dangling or not) is never replaced,
// written into or followed, also when it appears while the file is written.
// The file appears under its name only once it holds all of data, so a
// failure leaves nothing behind.
NewFile writeNewFile(const QString &folder, int count, const std::function<QString(int)> &nameAt,
                     const QByteArray &data);

} // namespace savefile
