#include "savefile.h"

#include <QFileDevice>
#include <QSaveFile>

namespace savefile {

std::optional<QString> writeAll(QIODevice &device, const QByteArray &data)
{
    // A short count without an error is still a failure: the device would
    // otherwise be committed holding only part of the data.
    if (device.write(data) != data.size())
        return device.errorString();
    if (auto *file = qobject_cast<QFileDevice *>(&device)) {
        if (!file->flush() || file->error() != QFileDevice::NoError)
            return file->errorString();
    }
    return std::nullopt;
}

std::optional<QString> replaceFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // commit() can report success on a full disk and install a truncated
    // file, so nothing is committed unless the bytes are known to be there.
    if (std::optional<QString> failure = writeAll(file, data)) {
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace savefile
