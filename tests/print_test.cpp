// Printing the chart: one draw on the page the print dialog leaves, the PDF
// file that the printer would write itself, and every failure told, with no
// truncated file left under the chosen name.

#include "outputfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <vector>

namespace {

using PrintTest = HomeTest;

// A PDF file with the time of its making taken out, so that two files made
// a second apart compare equal when all else is.
QByteArray timeless(QByteArray pdf)
{
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[^)]*\\)|<xmp:CreateDate>[^<]*<"));
    // Latin-1 maps each byte to one character and back, so the binary parts of the file survive
    // the trip; UTF-8 would spoil them.
    return QString::fromLatin1(pdf).remove(date).toLatin1();
}

TEST_F(PrintTest, PrintDrawsOncePageSizedAtScreenResolution)
{
    const QString pdf = inHome(QStringLiteral("chart.pdf"));
    QSize page;
    int resolution = 0;
    QPageLayout layout;
    // The function stands in for the user at the dialog: it sees the printer as the chart prepared
    // it, changes it, and returns true to print or false to cancel. Resolution and layout are read
    // before it changes anything.
    const ScopedPrintDialog dialog([&](QPrinter &printer) {
        resolution = printer.resolution();
        layout = printer.pageLayout();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Read last, once the output is a PDF, so that it is the size the chart will meet when it
        // draws.
        page = QSize(printer.width(), printer.height());
        return true;
    });
    auto chart = makeBarChart();
    const QPageLayout landscapeA5(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10));
    chart->pageSetup = landscapeA5;

    chart->printChart();

    // Compared with a fresh printer rather than a number, as the screen resolution depends on the
    // machine.
    EXPECT_EQ(resolution, QPrinter(QPrinter::ScreenResolution).resolution());
    EXPECT_TRUE(layout.isEquivalentTo(landscapeA5));
    // surfaces gets an entry for each draw with the size drawn to, so one equal entry shows both a
    // single draw and the right size.
    EXPECT_EQ(chart->surfaces, QList<QSize>{page});
    // Without this the check above could pass for a chart drawn at its own size.
    EXPECT_NE(page, QSize(chartW, chartH));
    EXPECT_TRUE(readFile(pdf).startsWith("%PDF"));
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(PrintTest, APdfFileHoldsWhatThePrinterWouldWriteItselfAndReplacesTheChosenFile)
{
    const QString pdf = inHome(QStringLiteral("chart.pdf"));
    ASSERT_TRUE(writeFile(pdf, "an older file the user chose to replace"));
    const QPageLayout layout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(12, 8, 6, 4));
    // What the print dialog may set that the file carries.
    const auto configure = [&](QPrinter &printer) {
        // The dialog and the reference printer below are both set up by this function, so the two
        // files can differ only through the way the chart prints.
        printer.setPageLayout(layout);
        printer.setDocName(QStringLiteral("Quarterly sales"));
        printer.setCreator(QStringLiteral("Graphlet tests"));
        printer.setPdfVersion(QPrinter::PdfVersion_1_6);
        printer.setColorMode(QPrinter::GrayScale);
        printer.setOutputFormat(QPrinter::PdfFormat);
    };
    const ScopedPrintDialog dialog([&](QPrinter &printer) {
        configure(printer);
        printer.setOutputFileName(pdf);
        return true;
    });
    auto chart = makeBarChart();
    loadSampleChart(*chart, ChartType::bar);

    chart->printChart();

    QPrinter reference(QPrinter::ScreenResolution);
    configure(reference);
    reference.setOutputFileName(inHome(QStringLiteral("reference.pdf")));
    {
        // The braces end the painting before the file is read, as a PDF is complete only then.
        PainterGraphics g(&reference);
        chart->drawToGraphics(g);
    }
    EXPECT_EQ(timeless(readFile(pdf)), timeless(readFile(inHome(QStringLiteral("reference.pdf")))));
    // One draw by printChart and one for the reference; a third would mean that printing draws
    // twice.
    EXPECT_EQ(chart->surfaces.size(), 2);
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(PrintTest, CancelledPrintDialogDrawsAndReportsNothing)
{
    const QString pdf = inHome(QStringLiteral("chart.pdf"));
    const ScopedPrintDialog dialog([&](QPrinter &printer) {
        // The dialog names a file before it is cancelled, so a print that went on regardless would
        // leave one to be found.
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

TEST_F(PrintTest, EveryFailedPrintIsToldAndLeavesNoFile)
{
    struct Case
    {
        const char *name;
        QString file;                               // the PDF file chosen; none for the printer itself
        std::function<void(QPrinter &)> configure;  // what the dialog changed beyond that
        // How often the chart is drawn before the failure shows: 0 when the printer is refused
        // beforehand, 1 when only the writing of the file fails.
        int draws;
        QString message;
    };
    const QString missingFolder = inHome(QStringLiteral("no such folder"));
    const QString inMissingFolder = QDir(missingFolder).filePath(QStringLiteral("chart.pdf"));
    const std::vector<Case> cases = {
        {"a 1 x 1 mm page", inHome(QStringLiteral("chart.pdf")),
         [](QPrinter &printer) { printer.setPageSize(QPageSize(QSizeF(1, 1), QPageSize::Millimeter)); }, 0,
         QStringLiteral("Cannot print: the page has no printable area")},
        // A PDF printer without a file is one that cannot begin.
        {"a printer that cannot begin", QString(), [](QPrinter &) {}, 0,
         QStringLiteral("Cannot print: the printer could not start printing")},
        {"a file in a folder that does not exist", inMissingFolder, [](QPrinter &) {}, 1,
         QStringLiteral("Cannot print: the file %1 could not be written: No such file or directory")
             .arg(QDir::toNativeSeparators(inMissingFolder))},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so texts holds that case's message alone.
        const MessageCapture messages;
        const ScopedPrintDialog dialog([&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(c.file);
            c.configure(printer);
            return true;
        });
        auto chart = makeBarChart();

        chart->printChart();

        EXPECT_EQ(chart->surfaces.size(), c.draws);
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        // The home may hold nothing but its Documents folder: no file, no draft and no folder made
        // for the missing one.
        EXPECT_EQ(entriesOf(home_.path()), QStringList{QStringLiteral("Documents")});
        EXPECT_TRUE(documentsEntries().isEmpty());
    }
}

TEST_F(PrintTest, AFullDiskSaysNoSpaceIsLeftAndKeepsTheChosenFileAsItWas)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "filling a disk needs a tmpfs, which needs root";
    const QString folder = inHome(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Not const: the dialog function holds it by reference, so assigning it below sends the later
    // prints to the small disk.
    QString pdf = inHome(QStringLiteral("measure.pdf"));
    const ScopedPrintDialog dialog([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    auto chart = makeBarChart();
    loadSampleChart(*chart, ChartType::bar);
    chart->printChart();
    // With one block of 4096 bytes free, a smaller file could be written whole and the second
    // round would meet no failure.
    ASSERT_GT(QFileInfo(pdf).size(), 4096) << "the file must not fit in the room left";
    pdf = QDir(folder).filePath(QStringLiteral("chart.pdf"));
    // With no room at all the first write fails; with a block left the file
    // takes what fits and the system tells why only afterwards.
    for (const int blocksLeft : {0, 1}) {
        SCOPED_TRACE(testing::Message() << blocksLeft << " blocks left");
        const ScopedTmpfs disk(folder, "size=64k");
        if (!disk.mounted())
            GTEST_SKIP() << "cannot mount a tmpfs here";
        // Written before the disk is filled, as there is no room for it afterwards.
        ASSERT_TRUE(writeFile(pdf, "the old file"));
        fillDisk(folder);
        const QString filler = QDir(folder).filePath(QStringLiteral("filler"));
        // The filler takes all the room, then gives back 0 or 4096 bytes, so the room left is
        // exact whatever else is on the disk.
        ASSERT_TRUE(QFile::resize(filler, QFileInfo(filler).size() - blocksLeft * 4096));
        const MessageCapture messages;

        chart->printChart();

        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Cannot print: the file %1 could not be written: No "
                                                               "space left on device")
                                                    .arg(QDir::toNativeSeparators(pdf))});
        EXPECT_EQ(readFile(pdf), QByteArray("the old file"));
        EXPECT_EQ(entriesOf(folder), (QStringList{QStringLiteral("chart.pdf"), QStringLiteral("filler")}));
    }
}

TEST_F(PrintTest, AFullTemporaryFolderLeavesTheChosenFileAsItWas)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "filling a disk needs a tmpfs, which needs root";
    const QString temporary = inHome(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(temporary));
    // Only the temporary folder is on the small disk; the chosen file lies outside it, so the lack
    // of room touches the draft alone.
    const ScopedTmpfs disk(temporary, "size=64k");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here";
    fillDisk(temporary);
    const QString filler = QDir(temporary).filePath(QStringLiteral("filler"));
    // Room for the draft's folder, not for the draft.
    ASSERT_TRUE(QFile::resize(filler, QFileInfo(filler).size() - 4096));
    // On Unix, Qt takes its temporary folder from TMPDIR. The variable belongs to the whole
    // process, so its old value is kept here and put back right after the print, before the
    // checks.
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary));
    const QString pdf = inHome(QStringLiteral("chart.pdf"));
    ASSERT_TRUE(writeFile(pdf, "the old file"));
    const ScopedPrintDialog dialog([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    auto chart = makeBarChart();
    loadSampleChart(*chart, ChartType::bar);

    chart->printChart();
    qputenv("TMPDIR", oldTemporary);

    EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("Cannot print: the file %1 could not be written: no space "
                                                            "was left for a draft in %2")
                                                 .arg(QDir::toNativeSeparators(pdf), QDir::toNativeSeparators(temporary))});
    EXPECT_EQ(readFile(pdf), QByteArray("the old file"));
    // The draft's folder, for which there was room, must be gone as well.
    EXPECT_EQ(entriesOf(temporary), QStringList{QStringLiteral("filler")});
}

} // namespace
