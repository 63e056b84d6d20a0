// The rules of where a save may go, and writing a file whole: never through
// or over anything that stands at its name, never half.

#include "outputfixture.h"
#include "savefile.h"
#include "savetarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using savetarget::Entry;

// Number 1 stands for the name as it is; from 2 on, a hyphen and the number go before the last
// full stop, or to the end when there is none past the first character. So archive.tar.gz becomes
// archive.tar-2.gz and .hidden becomes .hidden-2.
TEST(SaveTarget, CandidateNamesNumberTheBaseBeforeTheLastSuffix)
{
    struct Case
    {
        const char *fileName;
        int n;
        const char *expected;
    };
    const Case cases[] = {
        {"Graphlet_2026-12-29.png", 1, "Graphlet_2026-12-29.png"},
        {"Graphlet_2026-12-29.png", 2, "Graphlet_2026-12-29-2.png"},
        {"Graphlet_2026-12-29.png", 3, "Graphlet_2026-12-29-3.png"},
        {"Graphlet_2026-12-29.png", 999, "Graphlet_2026-12-29-999.png"},
        {"chart", 2, "chart-2"},
        {"archive.tar.gz", 2, "archive.tar-2.gz"},
        {"trailing.", 2, "trailing-2."},
        // A leading full stop hides a file; it starts the name, not a suffix.
        {".hidden", 2, ".hidden-2"},
        {".hidden.png", 2, ".hidden-2.png"},
        {"two words.p n g", 2, "two words-2.p n g"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.fileName << " " << c.n);
        EXPECT_EQ(savetarget::candidateName(QString::fromUtf8(c.fileName), c.n), QString::fromUtf8(c.expected));
    }
}

// What stands at each path is handed in, so no real folder is needed. The order of the checks
// shows in the cases: an unset home is told even when the folder is there, and a missing home is
// told before the missing Documents folder inside it, since that is the cause.
TEST(SaveTarget, AFolderProblemNamesTheFirstMissingStep)
{
    struct Case
    {
        const char *home;
        Entry homeEntry;
        const char *folder;
        Entry folderEntry;
        const char *expected;
    };
    const Case cases[] = {
        {"/home/ann", Entry::folder, "/home/ann/Documents", Entry::folder, ""},
        // Where the Documents folder is need not be in the home.
        {"/home/ann", Entry::none, "/data/ann/Documents", Entry::folder, ""},
        {"", Entry::none, "//Documents", Entry::folder, "no home folder is set"},
        {"", Entry::none, "//Documents", Entry::none, "no home folder is set"},
        {"/home/ann", Entry::folder, "", Entry::none, "the Documents folder is not known"},
        {"/home/ann", Entry::none, "/home/ann/Documents", Entry::none, "the home folder /home/ann does not exist"},
        {"/home/ann", Entry::file, "/home/ann/Documents", Entry::none, "the home folder /home/ann is not a folder"},
        {"/home/ann", Entry::folder, "/home/ann/Documents", Entry::none,
         "the Documents folder /home/ann/Documents does not exist"},
        {"/home/ann", Entry::folder, "/home/ann/Documents", Entry::file,
         "the Documents folder /home/ann/Documents is not a folder"},
        {"/home/ann", Entry::folder, "/home/ann/Documents", Entry::other,
         "the Documents folder /home/ann/Documents is not a folder"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.home << "\" " << c.folder << " " << int(c.folderEntry));
        EXPECT_EQ(savetarget::folderProblem(QString::fromUtf8(c.home), c.homeEntry, QString::fromUtf8(c.folder),
                                            c.folderEntry),
                  QString::fromUtf8(c.expected));
    }
}

// A link is refused whatever it points to, since writing through it would change a file elsewhere.
TEST(SaveTarget, OnlyAFreeNameOrAPlainFileLetsASaveGoOn)
{
    const std::pair<Entry, const char *> cases[] = {
        {Entry::none, ""},
        {Entry::file, ""},
        {Entry::link, "\"a.png\" in the Documents folder is a symbolic link, not a plain file"},
        {Entry::folder, "\"a.png\" in the Documents folder is a folder, not a plain file"},
        {Entry::other, "\"a.png\" in the Documents folder is not a plain file"},
    };
    for (const auto &[entry, expected] : cases) {
        SCOPED_TRACE(int(entry));
        EXPECT_EQ(savetarget::takenNameProblem(QStringLiteral("a.png"), entry), QString::fromUtf8(expected));
    }
}

TEST(SaveTarget, EntriesAreSeenWithOrWithoutFollowingLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto at = [&](const char *name) { return dir.filePath(QString::fromUtf8(name)); };
    ASSERT_TRUE(writeFile(at("file"), "x"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(makeLink(at("file"), at("link to file")));
    ASSERT_TRUE(makeLink(at("folder"), at("link to folder")));
    // Its target is never made, so the link itself is there while following it finds nothing.
    ASSERT_TRUE(makeLink(at("missing"), at("dangling link")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("fifo")).constData(), 0644), 0);

    struct Case
    {
        const char *name;
        Entry itself;
        Entry followed;
    };
    const Case cases[] = {
        {"missing", Entry::none, Entry::none},
        {"file", Entry::file, Entry::file},
        {"folder", Entry::folder, Entry::folder},
        {"link to file", Entry::link, Entry::file},
        {"link to folder", Entry::link, Entry::folder},
        {"dangling link", Entry::link, Entry::none},
        {"fifo", Entry::other, Entry::other},
        {"file/below a file", Entry::none, Entry::none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument says whether links are followed. Only for links do the two answers
        // differ; the path below a plain file gives none, just as a missing name does.
        EXPECT_EQ(savetarget::entryAt(at(c.name), false), c.itself);
        EXPECT_EQ(savetarget::entryAt(at(c.name), true), c.followed);
    }
}

// Accepts the first `room` bytes, then fails as a full device does.
class FillingDevice : public QIODevice
{
public:
    FillingDevice(qint64 room, bool reportsError) : room_(room), reportsError_(reportsError)
    {
        // Unbuffered, so that each write reaches writeData at once and a full device is noticed by
        // the write that meets it.
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override
    {
        // With room for 4, a write of 10 takes 4 and returns that; the next write takes nothing
        // and fails with the error text or, when reportsError_ is false, returns 0. A short write
        // by itself is thus no error yet.
        const qint64 taken = std::min(size, room_);
        room_ -= taken;
        if (taken == 0 && reportsError_) {
            setErrorString(QStringLiteral("No room on the test device"));
            return -1;
        }
        return taken;
    }

private:
    qint64 room_;
    bool reportsError_;
};

TEST(SaveFileWriteAll, AnyByteThatDoesNotArriveIsAFailureWithTheDevicesReason)
{
    struct Case
    {
        const char *name;
        qint64 room;
        bool reportsError;
        bool succeeds;
    };
    const std::vector<Case> cases = {
        {"everything fits", 100, true, true},
        {"exactly full", 10, true, true},
        {"full from the start", 0, true, false},
        // As a file on a filling disk: part is taken, the next write says why.
        {"part fits, then the device is full", 4, true, false},
        {"a short write without an error", 4, false, false},
    };
    const QByteArray data(10, 'd');

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FillingDevice device(c.room, c.reportsError);

        // The case where part fits expects the device's reason, which is set only by a write that
        // takes nothing. So writeAll has to try again after a short write, and has to give up when
        // a write returns 0 without an error.
        const std::optional<QString> failure = savefile::writeAll(device, data);

        EXPECT_EQ(!failure, c.succeeds);
        if (failure && c.reportsError) {
            EXPECT_EQ(*failure, QStringLiteral("No room on the test device"));
        }
    }
}

class WriteNewFileTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
    // folder.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString at(const QString &name) const { return dir_.filePath(name); }
    // Static, so it can be passed as it is where writeNewFile wants a function from number to
    // name.
    static QString numbered(int n) { return QStringLiteral("name-%1.png").arg(n); }

    QTemporaryDir dir_;
    const QByteArray data_ = QByteArray(100000, 'p');
};

TEST_F(WriteNewFileTest, ANameTakenWhileTheFileIsWrittenIsPassedByEvenAsALink)
{
    const QString outside = at(QStringLiteral("outside"));
    // The first name is taken by a link only once the data is on the disk,
    // as a racing program would take it.
    const auto nameAt = [&](int n) {
        // Asking for a name is used as the moment to take it: the link appears after writeNewFile
        // asks and before it can use the answer, so a check made beforehand cannot notice it.
        if (n == 1) {
            EXPECT_TRUE(makeLink(outside, at(numbered(1))));
        }
        return numbered(n);
    };

    const savefile::NewFile file = savefile::writeNewFile(dir_.path(), 3, nameAt, data_);

    EXPECT_EQ(file.outcome, savefile::NewFile::Outcome::written);
    EXPECT_EQ(file.name, numbered(2));
    EXPECT_EQ(readFile(at(numbered(2))), data_);
    // The link's target did not exist, so a write that followed the link would have created it.
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_EQ(QFileInfo(at(numbered(1))).symLinkTarget(), outside);
    EXPECT_EQ(entriesOf(dir_.path()), (QStringList{numbered(1), numbered(2)}));
}

TEST_F(WriteNewFileTest, TheFileGetsThePermissionsOfAnyNewFile)
{
    // New files are commonly made with 0666 less the umask: 0666 without 022 is 0644. The mask
    // belongs to the whole process, so it is set for the comparison and put back before a failed
    // check can leave the test.
    const mode_t previous = ::umask(022);
    const savefile::NewFile file = savefile::writeNewFile(dir_.path(), 1, numbered, data_);
    ::umask(previous);

    ASSERT_EQ(file.outcome, savefile::NewFile::Outcome::written);
    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(at(file.name)).constData(), &status), 0);
    // The mask 0777 drops the file type bits. Temporary files usually start as 0600, which would
    // show here if one were merely renamed.
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST_F(WriteNewFileTest, EveryWayItEndsWithoutAFileLeavesTheFolderAsItWas)
{
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(writeFile(at(numbered(n)), QByteArray::number(n)));
    const QStringList before = entriesOf(dir_.path());

    // All three names allowed are taken, and no fourth may be tried.
    const savefile::NewFile taken = savefile::writeNewFile(dir_.path(), 3, numbered, data_);
    EXPECT_EQ(taken.outcome, savefile::NewFile::Outcome::noFreeName);
    EXPECT_EQ(entriesOf(dir_.path()), before);

    // 300 characters exceed the 255 bytes that common Linux file systems allow in a name, so the
    // failure comes from the name itself, not from its being taken.
    const QString tooLong(300, QLatin1Char('n'));
    const savefile::NewFile failed = savefile::writeNewFile(dir_.path(), 1, [&](int) { return tooLong; }, data_);
    EXPECT_EQ(failed.outcome, savefile::NewFile::Outcome::failed);
    EXPECT_EQ(failed.reason, QStringLiteral("File name too long"));
    EXPECT_EQ(entriesOf(dir_.path()), before);

    const savefile::NewFile noFolder =
        savefile::writeNewFile(at(QStringLiteral("missing")), 1, numbered, data_);
    EXPECT_EQ(noFolder.outcome, savefile::NewFile::Outcome::failed);
    EXPECT_EQ(noFolder.reason, QStringLiteral("No such file or directory"));
    EXPECT_EQ(entriesOf(dir_.path()), before);

    // The files that held the names must still have their own contents, which shows that none was
    // overwritten on the way.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(readFile(at(numbered(n))), QByteArray::number(n));
}

} // namespace
