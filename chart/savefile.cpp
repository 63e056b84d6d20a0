#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace savefile {
namespace {

// Gives data the name `to` in one step, only where nothing stands yet; 0 on
// success, else the system's error number (EEXIST when the name is taken).
//
// A hard link is made only where no entry stands, and never through a
// symbolic link standing there, dangling or not, so the file appears under
// its name whole, or not at all, and never replaces anything. The other
// sound way, creating the named file exclusively and removing it when a
// write fails, would show a half-written file under the name until then and
// leave it behind after a crash.
int installExclusively(const QByteArray &from, const QByteArray &to)
{
    if (::link(from.constData(), to.constData()) == 0) {
        // Should this fail, a complete hidden copy stays behind, which harms
        // nothing that the save was asked to keep.
        ::unlink(from.constData());
        return 0;
    }
    int error = errno;
    // File systems without hard links (FAT, exFAT) can still move a file to
    // a free name in one step.
    if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS) {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return 0;
        error = errno;
    }
    return error;
}

NewFile failed(const QString &reason)
{
    return NewFile{NewFile::Outcome::failed, QString(), reason};
}

} // namespace

std::optional<QString> writeAll(QIODevice &device, const QByteArray &data)
{
    // A short count is not yet a failure: a file on a disk that fills up
    // takes what fits and tells why only on the next write.
    for (qint64 done = 0; done < data.size();) {
        const qint64 written = device.write(data.constData() + done, data.size() - done);
        if (written <= 0)
            return device.errorString();
        done += written;
    }
    if (auto *file = qobject_cast<QFileDevice *>(&device)) {
        if (!file->flush() || file->error() != QFileDevice::NoError)
            return file->errorString();
    }
    return std::nullopt;
}

std::optional<QString> replaceFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    // Unbuffered: a buffered flush that gets only part of its bytes onto a
    // full disk fails without the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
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

NewFile writeNewFile(const QString &folder, int count, const std::function<QString(int)> &nameAt,
                     const QByteArray &data)
{
    const QDir dir(folder);
    // The data is written under a hidden name of its own first, unbuffered
    // for the same reason as above.
    QFile part(dir.filePath(
        QStringLiteral(".graphlet-%1.part").arg(QRandomGenerator::global()->generate64(), 0, 36)));
    if (!part.open(QIODevice::NewOnly | QIODevice::Unbuffered))
        return failed(part.errorString());
    std::optional<QString> failure = writeAll(part, data);
    // The bytes must be on the disk before the name is given: some file
    // systems report a full disk or a failing device only here.
    if (!failure && ::fdatasync(part.handle()) != 0)
        failure = qt_error_string(errno);
    part.close();
    if (!failure && part.error() != QFileDevice::NoError)
        failure = part.errorString();
    if (failure) {
        part.remove();
        return failed(*failure);
    }

    const QByteArray from = QFile::encodeName(part.fileName());
    for (int n = 1; n <= count; ++n) {
        const QString name = nameAt(n);
        const int error = installExclusively(from, QFile::encodeName(dir.filePath(name)));
        if (error == 0)
            return NewFile{NewFile::Outcome::written, name, QString()};
        if (error != EEXIST) {
            part.remove();
            return failed(qt_error_string(error));
        }
    }
    part.remove();
    return NewFile{NewFile::Outcome::noFreeName, QString(), QString()};
}

} // namespace savefile
