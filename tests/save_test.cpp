// Saving the chart as a PNG file into the Documents folder: what ends on the
// disk, byte for byte, and every message shown, whatever stands in the way.

#include "outputfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// One set-up of its own: a home with a Documents folder, and a file outside
// of both that no save may touch.
struct SaveSetUp
{
    // Members are initialised in the order they stand, so this one has to come before the paths
    // built from it. Its destructor deletes the whole tree, including whatever a case put beside
    // the home folder.
    QTemporaryDir root;
    QString home = root.filePath(QStringLiteral("home"));
    QString documents = QDir(home).filePath(QStringLiteral("Documents"));
    // Only a path at first: no file exists here until a case writes one, so a case that doesn't
    // can check that the path still leads to nothing.
    QString outside = root.filePath(QStringLiteral("outside.png"));

    QString inDocuments(const QString &name) const { return QDir(documents).filePath(name); }
};

// The target is reported even when nothing exists there, and is empty for anything that is not a
// link. A match therefore shows both that the entry is still a link and that it points where it
// did.
QString linkTarget(const QString &link)
{
    return QFileInfo(link).symLinkTarget();
}

// The prefix for saves that are refused, such as a bad name or a missing folder; the one below it
// goes with the system's own reason when writing fails.
const QString cannotSave = QStringLiteral("Cannot save: ");
const QString ioError = QStringLiteral("Cannot save for IO Error: ");
const char *const isALink = "Cannot save: \"chart.png\" in the Documents folder is a symbolic link, not a plain file";
// This is no PNG data, so a save that overwrote such a file would fail the byte comparison.
const QByteArray oldContent = "old content";
const QByteArray outsideContent = "a file outside the Documents folder";

using SaveTest = HomeTest;

// The message a case expects, with "{home}" and "{documents}" standing for
// the set-up's folders.
QString expanded(const char *message, const SaveSetUp &s)
{
    // A message without placeholders comes back unchanged, so every case can go through here.
    return QString::fromUtf8(message)
        .replace(QStringLiteral("{home}"), QDir::toNativeSeparators(s.home))
        .replace(QStringLiteral("{documents}"), QDir::toNativeSeparators(s.documents));
}

// Runs each row of the table on its own folders: arrange the obstacle, save one or more times,
// then compare the reported names, the messages, the folder's entries and the written bytes.
TEST_F(SaveTest, EverySetUpEndsWithThePictureUnderAFreeNameOrOneMessageAndNothingTouched)
{
    struct Case
    {
        const char *name;
        // Called without a test for null, unlike check, so a case with nothing to arrange must
        // pass the empty lambda below. It runs once the Documents folder exists and HOME is set,
        // and may remove or replace either.
        std::function<void(SaveSetUp &)> arrange;
        int saves;           // saves of "chart.png" in a row
        QStringList written; // the name each save reports, in order; none when it fails
        const char *message; // the one message shown; none when null
        // Listed in the order entriesOf returns, which puts "chart-2.png" before "chart.png". The
        // list is also empty when the Documents folder is missing or is a plain file.
        QStringList entries; // the Documents folder afterwards, hidden entries too
        std::function<void(const SaveSetUp &)> check; // what else must hold on the disk
    };
    const auto nothing = [](SaveSetUp &) {};
    const std::vector<Case> cases = {
        {"a fresh Documents folder", nothing, 1, {"chart.png"}, nullptr, {"chart.png"}, nullptr},
        {"an existing file of that name",
         [](SaveSetUp &s) { ASSERT_TRUE(writeFile(s.inDocuments("chart.png"), oldContent)); }, 1, {"chart-2.png"},
         nullptr, {"chart-2.png", "chart.png"},
         [](const SaveSetUp &s) { EXPECT_EQ(readFile(s.inDocuments("chart.png")), oldContent); }},
        {"a second save", nothing, 2, {"chart.png", "chart-2.png"}, nullptr, {"chart-2.png", "chart.png"}, nullptr},
        {"the next names taken by a dangling link and a folder",
         [](SaveSetUp &s) {
             ASSERT_TRUE(writeFile(s.inDocuments("chart.png"), oldContent));
             // An existence test that follows links calls this name free, and writing to it would
             // create the file outside. The search has to count it as taken, like the folder at
             // "chart-3.png", and so ends at "chart-4.png".
             ASSERT_TRUE(makeLink(s.outside, s.inDocuments("chart-2.png")));
             ASSERT_TRUE(QDir(s.documents).mkdir("chart-3.png"));
         },
         1, {"chart-4.png"}, nullptr, {"chart-2.png", "chart-3.png", "chart-4.png", "chart.png"},
         [](const SaveSetUp &s) {
             EXPECT_EQ(readFile(s.inDocuments("chart.png")), oldContent);
             // Still absent, so nothing was written through the link.
             EXPECT_FALSE(QFileInfo::exists(s.outside));
             EXPECT_EQ(linkTarget(s.inDocuments("chart-2.png")), s.outside);
             EXPECT_TRUE(QDir(s.inDocuments("chart-3.png")).isEmpty());
         }},
        {"a link to a file outside",
         [](SaveSetUp &s) {
             ASSERT_TRUE(writeFile(s.outside, outsideContent));
             // A link under the requested name itself refuses the save, whereas a link under a
             // numbered name, as in the case above, is merely passed over.
             ASSERT_TRUE(makeLink(s.outside, s.inDocuments("chart.png")));
         },
         1, {}, isALink, {"chart.png"},
         [](const SaveSetUp &s) {
             EXPECT_EQ(readFile(s.outside), outsideContent);
             EXPECT_EQ(linkTarget(s.inDocuments("chart.png")), s.outside);
         }},
        {"a dangling link", [](SaveSetUp &s) { ASSERT_TRUE(makeLink(s.outside, s.inDocuments("chart.png"))); }, 1,
         {}, isALink, {"chart.png"},
         [](const SaveSetUp &s) {
             EXPECT_FALSE(QFileInfo::exists(s.outside));
             EXPECT_EQ(linkTarget(s.inDocuments("chart.png")), s.outside);
         }},
        {"a folder of the file's name", [](SaveSetUp &s) { ASSERT_TRUE(QDir(s.documents).mkdir("chart.png")); }, 1,
         {}, "Cannot save: \"chart.png\" in the Documents folder is a folder, not a plain file", {"chart.png"},
         [](const SaveSetUp &s) { EXPECT_TRUE(QDir(s.inDocuments("chart.png")).isEmpty()); }},
        // Opening a fifo for writing would wait for a reader forever.
        {"a fifo of the file's name",
         [](SaveSetUp &s) { ASSERT_EQ(::mkfifo(QFile::encodeName(s.inDocuments("chart.png")).constData(), 0644), 0); },
         1, {}, "Cannot save: \"chart.png\" in the Documents folder is not a plain file", {"chart.png"}, nullptr},
        {"no Documents folder", [](SaveSetUp &s) { ASSERT_TRUE(QDir(s.documents).removeRecursively()); }, 1, {},
         "Cannot save: the Documents folder {documents} does not exist", {},
         [](const SaveSetUp &s) { EXPECT_FALSE(QFileInfo::exists(s.documents)); }},
        {"a plain file as the Documents folder",
         [](SaveSetUp &s) {
             // The path has to be free before a plain file can take it.
             ASSERT_TRUE(QDir(s.documents).removeRecursively());
             ASSERT_TRUE(writeFile(s.documents, oldContent));
         },
         1, {}, "Cannot save: the Documents folder {documents} is not a folder", {},
         [](const SaveSetUp &s) { EXPECT_EQ(readFile(s.documents), oldContent); }},
        // Users move their Documents folder elsewhere and leave a link.
        {"a Documents folder that is a link to a folder",
         [](SaveSetUp &s) {
             ASSERT_TRUE(QDir(s.documents).removeRecursively());
             // The new folder lies outside the home folder, so the save succeeds only if a link in
             // place of the Documents folder itself is followed, unlike a link in place of the
             // file.
             ASSERT_TRUE(QDir().mkpath(s.root.filePath("moved")));
             ASSERT_TRUE(makeLink(s.root.filePath("moved"), s.documents));
         },
         1, {"chart.png"}, nullptr, {"chart.png"},
         [](const SaveSetUp &s) { EXPECT_EQ(entriesOf(s.root.filePath("moved")), QStringList{"chart.png"}); }},
        {"no home folder", [](SaveSetUp &s) { ASSERT_TRUE(QDir(s.home).removeRecursively()); }, 1, {},
         "Cannot save: the home folder {home} does not exist", {},
         [](const SaveSetUp &s) { EXPECT_FALSE(QFileInfo::exists(s.home)); }},
        {"a plain file as the home folder",
         [](SaveSetUp &s) {
             // This takes the Documents folder along with it, yet the message expected is the one
             // about the home folder: the outer obstacle is the one reported.
             ASSERT_TRUE(QDir(s.home).removeRecursively());
             ASSERT_TRUE(writeFile(s.home, oldContent));
         },
         1, {}, "Cannot save: the home folder {home} is not a folder", {},
         [](const SaveSetUp &s) { EXPECT_EQ(readFile(s.home), oldContent); }},
        // Without HOME, Qt would name a Documents folder in the root folder.
        {"an empty HOME", [](SaveSetUp &) { qputenv("HOME", QByteArray()); }, 1, {},
         "Cannot save: no home folder is set", {}, nullptr},
        {"no HOME", [](SaveSetUp &) { qunsetenv("HOME"); }, 1, {}, "Cannot save: no home folder is set", {}, nullptr},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SaveSetUp s;
        ASSERT_TRUE(QDir().mkpath(s.documents));
        // Must come before arrange, because the last two cases empty or unset the variable and
        // would otherwise have that undone.
        qputenv("HOME", QFile::encodeName(s.home));
        c.arrange(s);
        // Created after arrange and anew for each case, so a message from one case cannot count
        // towards the next.
        const MessageCapture messages;
        auto chart = makeBarChart();

        QStringList written;
        for (int i = 0; i < c.saves; ++i) {
            // Starts with a leftover value so that a failed save has to clear it; had it started
            // empty, the check below would pass even if the save never touched it.
            QString savedName = QStringLiteral("left from before");
            if (chart->saveChart(QStringLiteral("chart.png"), &savedName))
                written.append(savedName);
            else
                EXPECT_EQ(savedName, QString());
        }

        EXPECT_EQ(written, c.written);
        // The whole list is compared: a failure must show exactly one message, and a successful
        // save must show none.
        EXPECT_EQ(messages.texts(), c.message ? QStringList{expanded(c.message, s)} : QStringList());
        EXPECT_EQ(entriesOf(s.documents), c.entries);
        // One rendering serves for all names written, so in the case of two saves both files must
        // hold the same bytes.
        const QByteArray png = pngOf(*chart);
        for (const QString &name : written)
            EXPECT_EQ(readFile(s.inDocuments(name)), png) << name.toStdString();
        // An empty std::function is false here; calling one would throw.
        if (c.check)
            c.check(s);
    }
}

TEST_F(SaveTest, WhenEveryNameIsTakenNothingIsWrittenAndTheMessageSaysSo)
{
    ASSERT_TRUE(writeFile(inDocuments(QStringLiteral("chart.png")), oldContent));
    // Numbering starts at 2 because the plain name counts as the first. Together with "chart.png"
    // this fills 999 names, up to the last one the message mentions.
    for (int n = 2; n <= 999; ++n)
        ASSERT_TRUE(writeFile(inDocuments(QStringLiteral("chart-%1.png").arg(n)), QByteArray()));
    // Taken before the save, so that the comparison afterwards shows any entry added or removed.
    const QStringList before = documentsEntries();
    auto chart = makeBarChart();

    EXPECT_FALSE(chart->saveChart(QStringLiteral("chart.png")));

    EXPECT_EQ(messages_.texts(), QStringList{cannotSave + QStringLiteral("no free name is left beside \"chart.png\" "
                                                                         "in the Documents folder (tried up to "
                                                                         "\"chart-999.png\")")});
    EXPECT_EQ(documentsEntries(), before);
    EXPECT_EQ(readFile(inDocuments(QStringLiteral("chart.png"))), oldContent);
}

TEST_F(SaveTest, NamesThatLeaveTheDocumentsFolderOrAreNoTextAreRefused)
{
    // The folder a name with a separator would reach, so that such a save
    // could succeed if it were let through.
    ASSERT_TRUE(QDir(documents_).mkdir(QStringLiteral("a")));
    // An absolute path in the home folder, used both as a name to refuse and as a place that must
    // stay empty.
    const QString outside = inHome(QStringLiteral("x.png"));
    const QString notAName = QStringLiteral("\"%1\" is not a file name inside the Documents folder");
    const QString noText = QStringLiteral("the file name is not valid text");
    struct Case
    {
        QString name;
        QString reason;
    };
    // The backslash is refused although Linux allows it in a file name. The last four rows hold
    // surrogates without a partner: a high one in front, a low one in the middle, a high one at
    // the end, and a pair in the wrong order.
    const std::vector<Case> cases = {
        {QStringLiteral("../x.png"), notAName.arg(QStringLiteral("../x.png"))},
        {outside, notAName.arg(outside)},
        {QStringLiteral("a/b.png"), notAName.arg(QStringLiteral("a/b.png"))},
        {QStringLiteral("a\\b.png"), notAName.arg(QStringLiteral("a\\b.png"))},
        {QString(), QStringLiteral("no file name given")},
        {QStringLiteral("."), notAName.arg(QStringLiteral("."))},
        {QStringLiteral(".."), notAName.arg(QStringLiteral(".."))},
        {QStringLiteral("x.png") + QChar(0) + QStringLiteral("y"),
         notAName.arg(QStringLiteral("x.png") + QChar(0) + QStringLiteral("y"))},
        // Each would be written as "\uFFFDx.png" or the like, which a
        // different name could be too.
        {QString(QChar(0xD800)) + QStringLiteral("x.png"), noText},
        {QStringLiteral("x") + QChar(0xDC00) + QStringLiteral(".png"), noText},
        {QStringLiteral("x.png") + QChar(0xDBFF), noText},
        {QString(QChar(0xDC00)) + QChar(0xD800) + QStringLiteral(".png"), noText},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const MessageCapture messages;
        auto chart = makeBarChart();

        EXPECT_FALSE(chart->saveChart(c.name));

        EXPECT_EQ(messages.texts(), QStringList{cannotSave + c.reason});
        EXPECT_EQ(documentsEntries(), QStringList{QStringLiteral("a")});
        // A save of "a/b.png" that was let through would have left its file here.
        EXPECT_TRUE(QDir(inDocuments(QStringLiteral("a"))).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(outside));
    }
}

TEST_F(SaveTest, NamesOutsideTheBasicPlaneAreSavedUnderExactlyThatName)
{
    // U+1F4C8 is stored as the pair D83D DCC8, so a check that refused every surrogate, and not
    // just unpaired ones, would fail here.
    const QString name = QStringLiteral("chart \U0001F4C8 \u00E9t\u00E9.png");
    auto chart = makeBarChart();

    QString savedName;
    EXPECT_TRUE(chart->saveChart(name, &savedName));

    EXPECT_EQ(savedName, name);
    EXPECT_EQ(documentsEntries(), QStringList{name});
    EXPECT_EQ(readFile(inDocuments(name)), pngOf(*chart));
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(SaveTest, AReadOnlyDocumentsFolderIsAnIoErrorThatNamesTheCause)
{
    // Permissions do not stop root, a read-only mount does.
    std::unique_ptr<ScopedTmpfs> readOnly;
    // The text for an ordinary user, for whom mode 0555 below lets the folder be read and entered
    // but no file be created in it.
    QString reason = QStringLiteral("Permission denied");
    if (::geteuid() == 0) {
        // Held by the pointer declared outside this block, so the mount stays in place during the
        // save and the checks.
        readOnly = std::make_unique<ScopedTmpfs>(documents_, "size=64k", MS_RDONLY);
        if (!readOnly->mounted())
            GTEST_SKIP() << "cannot mount a read-only tmpfs here";
        reason = QStringLiteral("Read-only file system");
    } else {
        ASSERT_EQ(::chmod(QFile::encodeName(documents_).constData(), 0555), 0);
    }
    auto chart = makeBarChart();

    EXPECT_FALSE(chart->saveChart(QStringLiteral("chart.png")));

    EXPECT_EQ(messages_.texts(), QStringList{ioError + reason});
    // No partial or temporary file may remain either.
    EXPECT_TRUE(documentsEntries().isEmpty());
    ::chmod(QFile::encodeName(documents_).constData(), 0755);
}

TEST_F(SaveTest, AFullDiskSaysNoSpaceIsLeftKeepsTheOldFileAndLeavesNothingBehind)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "filling a disk needs a tmpfs, which needs root";
    auto chart = makeBarChart();
    // The data, legend, labels and rules make the picture larger, which the size check below
    // depends on.
    loadSampleChart(*chart, ChartType::bar);
    chart->legendShow = chart->labelValues = chart->labelSeries = true;
    chart->rules = 2;
    // With two blocks left there is room for 8192 bytes; a picture that fitted would be saved, and
    // the second pass would not see the failure it expects.
    ASSERT_GT(pngOf(*chart).size(), 2 * 4096) << "the picture must not fit in the room left";
    // With no room at all the first write fails; with a block or two left
    // the file takes what fits and the system tells why only afterwards.
    for (const int blocksLeft : {0, 2}) {
        SCOPED_TRACE(testing::Message() << blocksLeft << " blocks left");
        // Mounted anew in each pass, so the second does not start with the first one's files. 64
        // KiB make 16 blocks of 4096 bytes.
        const ScopedTmpfs disk(documents_, "size=64k");
        if (!disk.mounted())
            GTEST_SKIP() << "cannot mount a tmpfs here";
        // Has to be written before the disk is filled, as there is no room for it afterwards.
        ASSERT_TRUE(writeFile(inDocuments(QStringLiteral("chart.png")), oldContent));
        fillDisk(documents_);
        const QString filler = inDocuments(QStringLiteral("filler"));
        // Shrinking the filler gives back whole blocks: for 2 it loses 8192 bytes, for 0 it keeps
        // its size and the disk stays full.
        ASSERT_TRUE(QFile::resize(filler, QFileInfo(filler).size() - blocksLeft * 4096));
        const MessageCapture messages;

        EXPECT_FALSE(chart->saveChart(QStringLiteral("chart.png")));

        // Both passes expect the same text, whether the first write fails or the shortage shows
        // only later.
        EXPECT_EQ(messages.texts(), QStringList{ioError + QStringLiteral("No space left on device")});
        EXPECT_EQ(readFile(inDocuments(QStringLiteral("chart.png"))), oldContent);
        // With "chart.png" taken, the save would go to a numbered name; neither that file nor a
        // piece of it may be left.
        EXPECT_EQ(documentsEntries(), (QStringList{QStringLiteral("chart.png"), QStringLiteral("filler")}));
    }
}

} // namespace
