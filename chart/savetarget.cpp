/*
 * Turns what stands on the disk, and the text of names, into the reasons a save may not go ahead.
 * Only entryAt() touches the file system; the other functions work on the strings and Entry values
 * handed to them, so the caller does the looking first. The functions that give problems return an
 * empty QString for no objection, and otherwise a sentence to show. candidateName() builds the
 * numbered names, and noFreeName() uses it to quote the last one.
 */
#include "savetarget.h"

#include <QDir>
#include <QFile>
#include <QStringView>

#include <sys/stat.h>

namespace savetarget {

Entry entryAt(const QString &path, bool followLinks)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status;
    const int result = followLinks ? ::stat(native.constData(), &status) : ::lstat(native.constData(), &status);
    if (result != 0)
        return Entry::none;
    // Only lstat() can report a link, so this branch is never taken when links are followed.
    if (S_ISLNK(status.st_mode))
        return Entry::link;
    if (S_ISREG(status.st_mode))
        return Entry::file;
    if (S_ISDIR(status.st_mode))
        return Entry::folder;
    return Entry::other;
}

QString refusedName(const QString &fileName)
{
    if (fileName.isEmpty())
        return QStringLiteral("no file name given");
    // A lone surrogate would be written to the disk as a replacement
    // character, so that two different names could end as one file.
    if (!QStringView(fileName).isValidUtf16())
        return QStringLiteral("the file name is not valid text");
    // A zero character would end the name early in the C calls that receive it, so "a", zero, "b"
    // would reach the disk as "a".
    if (fileName == QLatin1String(".") || fileName == QLatin1String("..") || QDir::isAbsolutePath(fileName)
        || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName.contains(QChar(0)))
        return QStringLiteral("\"%1\" is not a file name inside the Documents folder").arg(fileName);
    return QString();
}

QString folderProblem(const QString &home, Entry homeEntry, const QString &folder, Entry folderEntry)
{
    // Without HOME, Qt takes the root folder for the home, and the Documents
    // folder it names there is nobody's.
    if (home.isEmpty())
        return QStringLiteral("no home folder is set");
    if (folder.isEmpty())
        return QStringLiteral("the Documents folder is not known");
    const QString shownFolder = QDir::toNativeSeparators(folder);
    switch (folderEntry) {
    case Entry::folder:
        return QString();
    case Entry::none:
        // The home folder is looked at only once the Documents folder is found missing, so that
        // the outermost missing folder is the one named.
        if (homeEntry == Entry::none)
            return QStringLiteral("the home folder %1 does not exist").arg(QDir::toNativeSeparators(home));
        if (homeEntry != Entry::folder)
            return QStringLiteral("the home folder %1 is not a folder").arg(QDir::toNativeSeparators(home));
        return QStringLiteral("the Documents folder %1 does not exist").arg(shownFolder);
    case Entry::file:
    case Entry::link:
    case Entry::other:
        break;
    }
    return QStringLiteral("the Documents folder %1 is not a folder").arg(shownFolder);
}

QString takenNameProblem(const QString &fileName, Entry entry)
{
    switch (entry) {
    case Entry::none:
    case Entry::file:
        return QString();
    case Entry::link:
        return QStringLiteral("\"%1\" in the Documents folder is a symbolic link, not a plain file").arg(fileName);
    case Entry::folder:
        return QStringLiteral("\"%1\" in the Documents folder is a folder, not a plain file").arg(fileName);
    case Entry::other:
        break;
    }
    return QStringLiteral("\"%1\" in the Documents folder is not a plain file").arg(fileName);
}

QString candidateName(const QString &fileName, int n)
{
    if (n <= 1)
        return fileName;
    // With n = 2, "chart.png" gives "chart-2.png" and "a.tar.gz" gives "a.tar-2.gz". Without a
    // full stop, or with only a leading one, the number goes at the end: ".png" gives ".png-2".
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype end = dot > 0 ? dot : fileName.size();
    return fileName.left(end) + QLatin1Char('-') + QString::number(n) + fileName.mid(end);
}

QString noFreeName(const QString &fileName)
{
    // Both texts go into one arg() call, so a "%2" inside the file name is not taken for a
    // placeholder.
    return QStringLiteral("no free name is left beside \"%1\" in the Documents folder (tried up to \"%2\")")
        .arg(fileName, candidateName(fileName, candidateCount));
}

} // namespace savetarget
