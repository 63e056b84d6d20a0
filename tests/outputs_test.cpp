// The ways a chart leaves the control (drag, clipboard, PNG file, printer)
// and the test pattern on the control's own surface.

#include "chartfixture.h"
#include "savefile.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

// A chart whose draws are counted, with the size of each surface drawn on.
class CountingChart : public TestChart
{
public:
    using TestChart::TestChart;

    // Notes the surface's size before handing over to the real drawing, so the list holds one
    // entry per draw. Its length tells how often the chart was drawn and its values tell at what
    // size.
    void drawToGraphics(Graphics &g) override
    {
        surfaces.append(QSize(g.Width(), g.Height()));
        TestChart::drawToGraphics(g);
    }

    QList<QSize> surfaces;
};

std::unique_ptr<CountingChart> makeCountingChart(int width, int height)
{
    auto chart = std::make_unique<CountingChart>();
    chart->setObjectName(QStringLiteral("GR"));
    chart->resize(width, height);
    chart->open();
    return chart;
}

// One bar of the full value range, a third of the plot wide and centred, on a
// 728 x 315 control: it covers x 242 to 483 and y 30 to the bottom edge.
constexpr int chartW = 728;
constexpr int chartH = 315;
// Sample points for the bar described above: x 362 lies between 242 and 483, x 100 lies left of
// it, and row 170 is below the top margin of 30. Moving the chart's size or margins means moving
// these too.
const QPoint inBar(362, 170);
const QPoint besideBar(100, 170);
const QColor background(250, 240, 200);

// The value 100 equals max on a fixed scale from 0, so the bar takes the full plot height. With
// the other margins, the legend, rules, labels and shadow gone, a sampled pixel can be only bar,
// background or frame.
std::unique_ptr<CountingChart> makeBarChart()
{
    auto chart = makeCountingChart(chartW, chartH);
    chart->addSeries(QString(), QStringLiteral("100"));
    chart->chartType = ChartType::bar;
    chart->autoScale = false;
    chart->max = 100;
    chart->min = 0;
    chart->marginLeft = chart->marginRight = chart->marginBottom = 0;
    chart->marginTop = 30;
    chart->legendShow = false;
    chart->rules = 0;
    chart->shadowSize = 0;
    chart->labelValues = false;
    chart->labelSeries = false;
    chart->bgcolor = background;
    chart->LoadPalette();
    return chart;
}

// Colour names, so that a failure shows which colour was found.
QString colorAt(const QImage &image, const QPoint &at)
{
    // QColor built from a QRgb ignores the alpha byte and name() gives #rrggbb, so comparisons
    // look at red, green and blue alone.
    return QColor(image.pixel(at)).name();
}

// An image without pixels also counts as all white, because the loops never run. Callers therefore
// have to check the size as well.
bool isAllWhite(const QImage &image)
{
    // Fixes the layout at 32 bits per pixel, which the cast of each scan line to QRgb below relies
    // on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // The mask drops the top byte, which carries no colour in this format. The first pixel
            // that is not full white ends the search.
            if ((line[x] & RGB_MASK) != RGB_MASK)
                return false;
        }
    }
    return true;
}

// A tmpfs mounted for one scope; needs the right to mount, which only some
// test machines give.
class ScopedTmpfs
{
public:
    // path_ is declared before mounted_ and so is initialised first; the mount call needs it. A
    // failed mount is not reported here, so the caller has to ask mounted() before relying on the
    // disk.
    ScopedTmpfs(const QString &path, const char *options, unsigned long flags = 0)
        : path_(QFile::encodeName(path)), mounted_(::mount("tmpfs", path_.constData(), "tmpfs", flags, options) == 0)
    {
    }
    ~ScopedTmpfs()
    {
        // Unmounts only what this object mounted. MNT_DETACH takes the mount out of the tree even
        // while something still has a file open on it, so the folder below can be removed
        // afterwards.
        if (mounted_)
            ::umount2(path_.constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

private:
    QByteArray path_;
    bool mounted_;
};

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // QFile buffers writes, so a full disk may show only when the buffer is flushed. Without
    // flush() a write that never reached the disk could count as done.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
}

// A file that is missing or cannot be opened reads as empty, so comparing with non-empty content
// fails in that case too.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether texts is the one message prefix followed by a reason.
testing::AssertionResult isOneMessage(const QStringList &texts, const QString &prefix)
{
    // The length check demands text after the prefix: a bare "Cannot save: " fails, and so do two
    // messages or none.
    if (texts.size() == 1 && texts.first().startsWith(prefix) && texts.first().size() > prefix.size())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "messages: \"" << texts.join(QStringLiteral("\" \"")).toStdString()
                                       << "\"";
}

// Neither prefix starts the other, since they differ right after "save", so a test that expects
// one kind of failure does not accept the other.
const QString cannotSave = QStringLiteral("Cannot save: ");
const QString ioError = QStringLiteral("Cannot save for IO Error: ");

// Every test gets its own home with a Documents folder; the chart finds the
// folder through HOME, as on a real desktop.
class OutputsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        previousHome_ = qgetenv("HOME");
        // Changes the environment of the whole process, so it has to come after the old value is
        // kept and before the test makes or uses a chart.
        qputenv("HOME", QFile::encodeName(home_.path()));
        documents_ = home_.filePath(QStringLiteral("Documents"));
        ASSERT_TRUE(QDir().mkpath(documents_));
    }

    // Runs before the fixture's members are destroyed, so HOME no longer names the temporary
    // folder when that folder is deleted.
    void TearDown() override { qputenv("HOME", previousHome_); }

    QString inDocuments(const QString &name) const { return QDir(documents_).filePath(name); }
    QStringList documentsEntries() const
    {
        // Hidden entries are included so that a temporary file left by a save would show up.
        // Sorting by name lets tests compare the whole list.
        return QDir(documents_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir home_;
    QByteArray previousHome_;
    QString documents_;
    MessageCapture messages_;
};

TEST_F(OutputsTest, PicturesAreFreshDrawingsOfTheControlsSize)
{
    struct Case
    {
        const char *output;
        // Triggers one output and returns the picture that came out of it, so all three ways go
        // through the same checks below.
        std::function<QImage(CountingChart &)> take;
    };
    const std::vector<Case> cases = {
        {"file",
         [this](CountingChart &chart) {
             chart.saveChart(QStringLiteral("chart.png"));
             return QImage(inDocuments(QStringLiteral("chart.png")), "png");
         }},
        {"clipboard",
         [](CountingChart &chart) {
             chart.copyChart();
             return QGuiApplication::clipboard()->image();
         }},
        {"drag",
         [](CountingChart &chart) {
             QImage dragged;
             QWidget *source = nullptr;
             // The handler has to run before MouseDown returns, because source and dragged are
             // checked straight after the call.
             const ScopedDrag drag([&](QWidget *from, const QImage &picture) {
                 source = from;
                 dragged = picture;
             });
             // The press position does not matter: the whole chart is dragged.
             EXPECT_FALSE(chart.MouseDown(700, 5));
             EXPECT_EQ(source, &chart);
             const QScreen *screen = QGuiApplication::primaryScreen();
             // The dragged picture follows the colour depth of the primary screen, with 32 bits
             // expected where there is no screen.
             EXPECT_EQ(dragged.depth(), screen ? screen->depth() : 32);
             return dragged;
         }},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.output);
        auto chart = makeBarChart();
        const QColor bar = chart->getPaletteColor(1);

        const QImage picture = c.take(*chart);

        ASSERT_EQ(picture.size(), QSize(chartW, chartH));
        // A list of exactly one size proves a single new drawing at the control's size, which a
        // scaled or reused picture would not give.
        EXPECT_EQ(chart->surfaces, QList<QSize>{QSize(chartW, chartH)});
        EXPECT_EQ(colorAt(picture, inBar), bar.name());
        EXPECT_EQ(colorAt(picture, besideBar), background.name());
        // One pixel on each side of the control, all away from the bar, where the black frame has
        // to show. The last column and row are chartW - 1 and chartH - 1, so a frame cut off by
        // one pixel is caught.
        for (const QPoint &edge : {QPoint(0, 170), QPoint(chartW - 1, 170), QPoint(100, 0), QPoint(100, chartH - 1)})
            EXPECT_EQ(colorAt(picture, edge), QStringLiteral("#000000")) << edge.x() << "," << edge.y();
        EXPECT_TRUE(messages_.texts().isEmpty());
    }
}

TEST_F(OutputsTest, SaveReplacesAnExistingFileInOneStep)
{
    const QString target = inDocuments(QStringLiteral("chart.png"));
    const QString otherName = home_.filePath(QStringLiteral("old.png"));
    ASSERT_TRUE(writeFile(target, "old content"));
    // A second name for the old file: rewriting the file in place would
    // change it too, replacing it leaves it alone.
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(otherName).constData()), 0);

    auto chart = makeBarChart();
    chart->saveChart(QStringLiteral("chart.png"));

    EXPECT_TRUE(messages_.texts().isEmpty());
    EXPECT_EQ(QImage(target, "png").size(), QSize(chartW, chartH));
    // The second name still leads to the old data, which shows that the save put a new file under
    // the target name. It lies outside Documents and so does not appear in the listing below.
    EXPECT_EQ(readFile(otherName), QByteArray("old content"));
    EXPECT_EQ(documentsEntries(), QStringList{QStringLiteral("chart.png")});
}

TEST_F(OutputsTest, MissingDocumentsFolderIsReportedAndNotCreated)
{
    ASSERT_TRUE(QDir(documents_).removeRecursively());
    auto chart = makeBarChart();

    chart->saveChart(QStringLiteral("chart.png"));

    EXPECT_TRUE(isOneMessage(messages_.texts(), cannotSave));
    EXPECT_FALSE(QFileInfo::exists(documents_));
}

TEST_F(OutputsTest, UnwritableDocumentsFolderIsAnIoError)
{
    // Permissions do not stop root, a read-only mount does.
    std::unique_ptr<ScopedTmpfs> readOnly;
    // Root and ordinary users need different obstacles to reach the same failure, and the checks
    // after the save are shared by both.
    if (::geteuid() == 0) {
        // Held by the pointer declared outside the branch, so the mount lasts until the test ends.
        // A local object would unmount at the closing brace, before the save.
        readOnly = std::make_unique<ScopedTmpfs>(documents_, "size=64k", MS_RDONLY);
        if (!readOnly->mounted())
            GTEST_SKIP() << "cannot mount a read-only tmpfs here";
    } else {
        // Mode 0555 takes away writing but keeps reading and searching, so the folder can still be
        // listed afterwards.
        ASSERT_EQ(::chmod(QFile::encodeName(documents_).constData(), 0555), 0);
    }
    auto chart = makeBarChart();

    chart->saveChart(QStringLiteral("chart.png"));

    EXPECT_TRUE(isOneMessage(messages_.texts(), ioError));
    EXPECT_TRUE(documentsEntries().isEmpty());
    ::chmod(QFile::encodeName(documents_).constData(), 0755);
}

TEST_F(OutputsTest, FullDiskKeepsTheOldFileAndLeavesNothingBehind)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "filling a disk needs a tmpfs, which needs root";
    // With 4 KiB pages, 16k is room for four blocks: the old chart.png takes one and the filler
    // gets the other three.
    const ScopedTmpfs disk(documents_, "size=16k");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here";
    // Has to be written before the filler, while there is still room for it.
    ASSERT_TRUE(writeFile(inDocuments(QStringLiteral("chart.png")), "old content"));
    {
        QFile filler(inDocuments(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // The work is done in the condition: the loop stops at the first block that cannot be
        // written or flushed. The limit of 64 blocks, 256 KiB, is far above the disk's size and
        // only keeps the loop finite.
        for (int i = 0; i < 64 && filler.write(block) == block.size() && filler.flush(); ++i) {
        }
    }
    auto chart = makeBarChart();

    chart->saveChart(QStringLiteral("chart.png"));

    EXPECT_TRUE(isOneMessage(messages_.texts(), ioError));
    EXPECT_EQ(readFile(inDocuments(QStringLiteral("chart.png"))), QByteArray("old content"));
    // The exact list shows that no half-written temporary file stays next to the old picture.
    EXPECT_EQ(documentsEntries(), (QStringList{QStringLiteral("chart.png"), QStringLiteral("filler")}));
}

TEST_F(OutputsTest, NamesThatLeaveTheDocumentsFolderAreRefused)
{
    // The folder a name with a separator would reach, so that such a save
    // could succeed if it were let through.
    ASSERT_TRUE(QDir(documents_).mkdir(QStringLiteral("a")));
    // Both "../x.png" and the absolute name lead to this file, so one check at the end covers the
    // two.
    const QString outside = home_.filePath(QStringLiteral("x.png"));
    const QStringList names = {
        QStringLiteral("../x.png"), outside, QStringLiteral("a/b.png"), QStringLiteral("a\\b.png"),
        QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("x.png") + QChar(0) + QStringLiteral("y"),
    };

    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        // A fresh capture for every name, because isOneMessage accepts exactly one message and
        // earlier refusals would add up.
        const MessageCapture messages;
        auto chart = makeBarChart();

        chart->saveChart(name);

        EXPECT_TRUE(isOneMessage(messages.texts(), cannotSave));
        // Also catches names that would land in Documents itself: a backslash is an ordinary
        // character in a Linux file name, and a name cut at its zero character would become x.png.
        EXPECT_EQ(documentsEntries(), QStringList{QStringLiteral("a")});
        EXPECT_TRUE(QDir(inDocuments(QStringLiteral("a"))).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(outside));
    }
}

TEST_F(OutputsTest, PrintDrawsOncePageSizedAtScreenResolution)
{
    const QString pdf = home_.filePath(QStringLiteral("chart.pdf"));
    QSize page;
    int resolution = 0;
    QPageLayout layout;
    // Stands in for the user: it reads what the chart set up, sends the output to a PDF file and
    // accepts by returning true.
    const ScopedPrintDialog dialog([&](QPrinter &printer) {
        resolution = printer.resolution();
        layout = printer.pageLayout();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Read after the switch to PDF, so that it is the page size of the output the chart then
        // draws on.
        page = QSize(printer.width(), printer.height());
        return true;
    });
    auto chart = makeBarChart();
    // Landscape A5 is an unusual choice, so a chart that ignored pageSetup and used a common
    // default page would fail the layout check.
    const QPageLayout landscapeA5(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10));
    chart->pageSetup = landscapeA5;

    chart->printChart();

    EXPECT_EQ(resolution, QPrinter(QPrinter::ScreenResolution).resolution());
    EXPECT_TRUE(layout.isEquivalentTo(landscapeA5));
    EXPECT_EQ(chart->surfaces, QList<QSize>{page});
    // Keeps the check above meaningful: if the page happened to be as large as the control,
    // drawing at the control's size would pass too.
    EXPECT_NE(page, QSize(chartW, chartH));
    EXPECT_TRUE(readFile(pdf).startsWith("%PDF"));
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(OutputsTest, CancelledPrintDialogDrawsAndReportsNothing)
{
    const QString pdf = home_.filePath(QStringLiteral("chart.pdf"));
    // The PDF is set up although the dialog is cancelled, so that printing on regardless would
    // leave a file for the check below to find.
    const ScopedPrintDialog dialog([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return false;
    });
    auto chart = makeBarChart();

    chart->printChart();

    EXPECT_TRUE(chart->surfaces.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(OutputsTest, WithoutSeriesEveryOutputCompletesOnAWhiteSheet)
{
    auto chart = makeBarChart();
    chart->clearValues();
    // A black background makes sure that the white sheet does not come from the chart's own
    // background colour.
    chart->bgcolor = QColor(Qt::black);

    QImage dragged;
    const ScopedDrag drag([&](QWidget *, const QImage &picture) { dragged = picture; });
    const QString pdf = home_.filePath(QStringLiteral("blank.pdf"));
    const ScopedPrintDialog dialog([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });

    EXPECT_FALSE(chart->MouseDown(0, 0));
    chart->copyChart();
    chart->saveChart(QStringLiteral("blank.png"));
    chart->printChart();

    // One draw each for the drag, the clipboard, the file and the printer; an empty chart is still
    // drawn and not skipped.
    EXPECT_EQ(chart->surfaces.size(), 4);
    const QImage pictures[] = {dragged, QGuiApplication::clipboard()->image(),
                               QImage(inDocuments(QStringLiteral("blank.png")), "png")};
    for (const QImage &picture : pictures) {
        // Needed beside the colour check, since isAllWhite also accepts an image that failed to
        // load.
        EXPECT_EQ(picture.size(), QSize(chartW, chartH));
        EXPECT_TRUE(isAllWhite(picture));
    }
    EXPECT_TRUE(readFile(pdf).startsWith("%PDF"));
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(OutputsTest, ControlWithoutPixelsMakesNoPicture)
{
    auto chart = makeCountingChart(0, 0);
    // The chart has data, so what stops the outputs here is the missing size and not a lack of
    // series.
    chart->addSeries(QString(), QStringLiteral("1,2,3"));
    bool dragStarted = false;
    const ScopedDrag drag([&](QWidget *, const QImage &) { dragStarted = true; });
    QImage before(4, 4, QImage::Format_RGB32);
    before.fill(Qt::red);
    // A known 4 x 4 picture goes onto the clipboard first; finding that size again shows that
    // copyChart left the clipboard alone.
    QGuiApplication::clipboard()->setImage(before);

    EXPECT_FALSE(chart->MouseDown(0, 0));
    chart->copyChart();
    chart->saveChart(QStringLiteral("empty.png"));
    chart->TestPattern();

    EXPECT_FALSE(dragStarted);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), before.size());
    // Exactly one message for the four calls, so only the save reports a failure while the drag,
    // the copy and the test pattern stay silent.
    EXPECT_TRUE(isOneMessage(messages_.texts(), ioError));
    EXPECT_TRUE(documentsEntries().isEmpty());
}

// Accepts the first `room` bytes, then fails as a full device does.
class FillingDevice : public QIODevice
{
public:
    FillingDevice(qint64 room, bool reportsError) : room_(room), reportsError_(reportsError)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // Takes what fits and returns that count, so a write may be short. With room 4 and 10 bytes
    // the first call returns 4; once nothing fits, a call gives -1 with an error text or, without
    // reportsError, a plain 0.
    qint64 writeData(const char *, qint64 size) override
    {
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
    // Against the 10 bytes of data, room 10 is the limit that must still succeed, and room 4 stops
    // partway without the device ever reporting an error.
    const std::vector<Case> cases = {
        {"everything fits", 100, true, true},
        {"exactly full", 10, true, true},
        {"full from the start", 0, true, false},
        {"a short write without an error", 4, false, false},
    };
    const QByteArray data(10, 'd');

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FillingDevice device(c.room, c.reportsError);

        const std::optional<QString> failure = savefile::writeAll(device, data);

        EXPECT_EQ(!failure, c.succeeds);
        // The text is compared only where the device supplied one; for the silent short write it
        // is enough that a failure comes back.
        if (failure && c.reportsError) {
            EXPECT_EQ(*failure, QStringLiteral("No room on the test device"));
        }
    }
}

TEST(TestPattern, DrawsRowsEveryFortyPixelsDownToTheControlsHeight)
{
    struct Case
    {
        int width;
        int height;
        int lineWidth;
        QList<int> rows;
        QList<QPair<int, int>> spans; // the first and last column each line's point passes
    };
    // A line on row y runs from x = y to width - y: at width 300, row 50 gives 50 to 250. At width
    // 60, row 90 gives 90 to -30, of which columns 0 to 59 are visible. Height 131 just lets row
    // 130 in.
    const std::vector<Case> cases = {
        {300, 100, 1, {10, 50, 90}, {{10, 290}, {50, 250}, {90, 210}}},
        {300, 131, 1, {10, 50, 90, 130}, {{10, 290}, {50, 250}, {90, 210}, {130, 170}}},
        // Past half the width a line runs back to the left; on row 90 it
        // reaches beyond the left edge.
        {60, 100, 1, {10, 50, 90}, {{10, 50}, {10, 50}, {-30, 59}}},
        {300, 100, 3, {10, 50, 90}, {{10, 290}, {50, 250}, {90, 210}}},
    };
    const QColor ink(200, 0, 40);

    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " pen " << c.lineWidth);
        auto chart = makeOpenChart(c.width, c.height);
        chart->titleColor = ink;
        chart->chartLineWidth = c.lineWidth;
        chart->show(); // the own surface takes the control's size when shown

        chart->TestPattern();

        const QImage shown = shownImage(*chart).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), QSize(c.width, c.height));
        // Positions outside the image count as not inked, so the checks one pixel beyond each end
        // also work where a line reaches the edge of the control.
        const auto inked = [&](int x, int y) { return shown.valid(x, y) && QColor(shown.pixel(x, y)) == ink; };
        // Gathers every row with at least one inked pixel, once each, so a missing row and an
        // extra one both show in the final comparison.
        QList<int> inkedRows;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (inked(x, y)) {
                    inkedRows.append(y);
                    break;
                }
            }
        }
        // The pen hangs right of and below each point the line passes.
        QList<int> expectedRows;
        for (int i = 0; i < c.rows.size(); ++i) {
            const int row = c.rows[i];
            // A pen of 3 on row 90 inks rows 90, 91 and 92; rows past the bottom edge are not
            // expected.
            for (int y = row; y < row + c.lineWidth && y < c.height; ++y)
                expectedRows.append(y);
            const auto [first, last] = c.spans[i];
            const int low = std::max(first, 0);
            // The pen's width extends the right end: with pen 3 a line ending at 290 inks up to
            // column 292. Both ends are cut to the control, so -30 becomes 0.
            const int high = std::min(last + c.lineWidth - 1, c.width - 1);
            EXPECT_TRUE(inked(low, row) && inked(high, row)) << "row " << row;
            // The pixels just outside the span must be bare, which together with the check above
            // pins both ends of the line exactly.
            EXPECT_FALSE(inked(low - 1, row) || inked(high + 1, row)) << "row " << row;
        }
        EXPECT_EQ(inkedRows, expectedRows);
    }
}

} // namespace
