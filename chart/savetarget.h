#pragma once

#include <QString>

// Where a saved chart may go: which names are accepted, what may stand in the
// way of a save, and the free name a save takes beside existing files. Apart
// from entryAt(), which looks at the disk, these are plain rules on text.
namespace savetarget {

// What stands at a path.
enum class Entry { none, file, folder, link, other };

// The entry at path. A symbolic link is reported as a link unless
// followLinks, in which case it is what it leads to (none when dangling).
Entry entryAt(const QString &path, bool followLinks);

// Why fileName may not name a file directly inside the Documents folder, or
// an empty text when it may. Outside input must not choose where the file
// goes, nor may two different names end as the same file.
QString refusedName(const QString &fileName);

// Why no file can be saved into the Documents folder at folder, or an empty
// text when it can. home is the HOME variable's value and homeEntry what
// stands at it; folderEntry is what folder leads to, links followed, so that
// a Documents folder that is a link to a folder is one.
QString folderProblem(const QString &home, Entry homeEntry, const QString &folder, Entry folderEntry);

// Why the entry already standing at fileName in the Documents folder stops a
// save, or an empty text when the save may go on: the name is free, or a
// plain file that the save keeps, writing beside it under a free name.
QString takenNameProblem(const QString &fileName, Entry entry);

// The names a save tries in turn while the earlier ones are taken, counted
// from 1: the first is fileName itself, then "<base>-2.<suffix>",
// "<base>-3.<suffix>" and so on, the suffix being what follows the last full
// stop that is not the name's first character.
QString candidateName(const QString &fileName, int n);

// How many names a save tries before it gives up.
inline constexpr int candidateCount = 999;

// Why a save of fileName gave up: every name it tries is taken.
QString noFreeName(const QString &fileName);

} // namespace savetarget
