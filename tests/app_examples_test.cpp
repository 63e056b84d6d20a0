// The example buttons, what each example leaves for the next, and the save,
// print and copy actions.

#include "appfixture.h"
#include "modalwatch.h"
#include "windowdriver.h"

#include "chartexamples2.h"
#include "graphlet.h"
#include "platform.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace {

// Every value of every series, as numbers.
QList<double> allValues(const Graphlet *chart)
{
    QList<double> values;
    // Element 0 of the series list is an empty placeholder, so the real series start at 1. A list
    // of "", "1,2,3" and "4,5,6" gives six numbers.
    for (const QString &series : chart->series.mid(1))
        for (const QString &field : series.split(u','))
            values.append(field.toDouble());
    return values;
}

using ExamplesTest = WindowTest;

// What one example button is expected to leave in the chart. The cases run in table order in the
// same window, so a case can depend on the one before it.
struct ButtonCase
{
    const char *button;
    int chartType;      // 0: the type stays as it was
    // Counts the real series, without the empty element 0.
    int seriesCount;
    const char *title;  // nullptr: the title is the series caption
};

const ButtonCase buttonCases[] = {
    {"cmdBar1", ChartType::bar, 5, "Sales"},
    {"cmdBar2", ChartType::bar, 11, "Sales by Month"},
    {"cmdBar3", ChartType::bar, 5, "Best Hard Rock Guitarists"},
    {"cmdBar4", ChartType::bar, 5, "Sales"},
    {"cmdPieChart", ChartType::pie, 1, nullptr},
    {"cmdLine1", ChartType::line, 5, "Sales"},
    {"cmdStackedBar", ChartType::stackedBar, 5, "Sales"},
    // The legend alone keeps the title of the example before it.
    {"cmdLegendOnly", 0, 0, "Sales"},
};

TEST_F(ExamplesTest, EveryExampleButtonFillsTheChartAndChoosesItsType)
{
    for (const ButtonCase &c : buttonCases) {
        SCOPED_TRACE(c.button);
        Graphlet *gr = window->GR();
        // 99 is a marker that differs from the types expected in the table. A button that sets the
        // type must replace it, and the legend example, with type 0 in its case, must leave it
        // there.
        gr->chartType = 99;
        click(control<QPushButton>(c.button));
        EXPECT_EQ(gr->chartType, c.chartType ? c.chartType : 99);
        EXPECT_EQ(gr->series.size() - 1, c.seriesCount);
        // Captions and series run in parallel, with the same empty element at index 0, so their
        // sizes must agree even when there are no series.
        EXPECT_EQ(gr->captions.size(), gr->series.size());
        // value(1) gives an empty string when the list has no such element, where the index
        // operator would stop on an assertion.
        EXPECT_EQ(gr->title, c.title ? QString::fromUtf8(c.title) : gr->captions.value(1));
    }
}

TEST_F(ExamplesTest, ASecondClickOfBarChart1DrawsNewRandomData)
{
    // A copy, taken before the click replaces the chart's list. The window already holds data when
    // the test starts, so the click below is the second filling.
    const QStringList first = window->GR()->series;
    click(window->ChartExamples21()->cmdBar1());
    EXPECT_NE(window->GR()->series, first);
    EXPECT_EQ(window->GR()->series.size(), first.size());
}

TEST_F(ExamplesTest, BarChart2ShowsTheMonthsWithoutJulyOrLegendNames)
{
    // Read before the click, as the reference for showing that the colours in use did not change
    // with the palette number.
    const QColor firstColour = window->GR()->getPaletteColor(1);
    // Clears what opening the window has logged, so that the count at the end covers this click
    // alone.
    testcapture::clearLog();
    click(window->ChartExamples21()->cmdBar2());
    Graphlet *gr = window->GR();
    EXPECT_EQ(gr->captions, (QStringList{"", "January", "February", "March", "April", "May", "June", "August",
                                         "September", "October", "November", "December"}));
    EXPECT_EQ(gr->series, (QStringList{"", "1,2,3", "4,5,6", "7,8,9", "0,9,8", "7,6,5", "4,3,2", "1,0,1", "2,3,4",
                                       "5,6,7", "8,9,0", "9,8,7"}));
    EXPECT_EQ(gr->cLegendValues, QString());
    EXPECT_EQ(gr->titleColor, QColor(0, 128, 0));
    EXPECT_TRUE(gr->legendShow) << "left on by the first example";
    // Palette 6 is stored but not loaded.
    EXPECT_EQ(gr->nPalette, 6);
    EXPECT_EQ(gr->getPaletteColor(1), firstColour);
    EXPECT_EQ(drawsLogged(), 1);
}

TEST_F(ExamplesTest, BarChart3ShowsTheGuitaristsAndDrawsTwiceEndingWithTheLegend)
{
    // The legend is turned off first and the state asserted, so that finding it on later can only
    // come from the example.
    click(window->chkShowLegend());
    ASSERT_FALSE(window->GR()->legendShow);
    // Cleared after the check box was clicked, so that a draw caused by that click does not count
    // among the two expected below.
    testcapture::clearLog();
    click(window->ChartExamples21()->cmdBar3());
    const Graphlet *gr = window->GR();
    EXPECT_EQ(gr->captions, (QStringList{"", "Zorvath", "Velt", "Kromm", "Pellacund", "Quenlow"}));
    EXPECT_EQ(gr->series,
              (QStringList{"", "0.1,-0.2,0.7", "0.4,-0.5,0.6", "0.3,0.8,-0.2", "0.7,0.3,0.8", "-0.7,0.2,0.5"}));
    EXPECT_EQ(gr->cLegendValues, QStringLiteral("Made,Up,Data"));
    EXPECT_EQ(gr->titleColor, QColor(0, 128, 0));
    EXPECT_EQ(gr->nPalette, 6);
    EXPECT_TRUE(gr->legendShow);
    EXPECT_TRUE(window->chkShowLegend()->isChecked()) << "the check box shows the legend turned on";
    EXPECT_EQ(drawsLogged(), 2);
}

// The value range lives in the window and not in the chart, so it carries over from one example to
// the next. cmdLine1 and cmdStackedBar use the range they find, and cmdBar1 sets it back to -100
// to 100.
TEST_F(ExamplesTest, TheValueRangeOfBarChart4StaysUntilBarChart1)
{
    ChartExamples2 *buttons = window->ChartExamples21();
    click(buttons->cmdBar4());
    EXPECT_EQ(window->nValueMax, 1000000);
    EXPECT_EQ(window->nValueMin, -100000);
    EXPECT_EQ(window->GR()->nPalette, 6);
    EXPECT_TRUE(window->GR()->legendShow);

    // Enough values that some lie outside the first example's range.
    moveTo(control<QSlider>("sldSeriesCount"), 26);
    moveTo(control<QSlider>("sldValueCount"), 26);
    for (QPushButton *button : {buttons->cmdLine1(), buttons->cmdStackedBar()}) {
        click(button);
        const QList<double> values = allValues(window->GR());
        EXPECT_EQ(values.size(), 26 * 26);
        EXPECT_GE(*std::min_element(values.begin(), values.end()), -100000);
        EXPECT_LE(*std::max_element(values.begin(), values.end()), 1000000);
        // A value above 100 cannot come from the first example's range, so it proves that the wide
        // one is in force. If the values are spread evenly, about 9 percent of the wide range lies
        // at or below 100, and 676 values will not all fall there.
        EXPECT_GT(*std::max_element(values.begin(), values.end()), 100);
    }

    click(buttons->cmdBar1());
    EXPECT_EQ(window->nValueMax, 100);
    EXPECT_EQ(window->nValueMin, -100);
    const QList<double> values = allValues(window->GR());
    EXPECT_LE(*std::max_element(values.begin(), values.end()), 100);
    EXPECT_GE(*std::min_element(values.begin(), values.end()), -100);
}

TEST_F(ExamplesTest, OnlyThePieAndStackedBarsTakeTheShadowFromTheSlider)
{
    ChartExamples2 *buttons = window->ChartExamples21();
    // The slider shows the shadow the chart was reset to, 1; a shadow that
    // code gave the chart does not reach the slider or the next example.
    for (QPushButton *button : {buttons->cmdPieChart(), buttons->cmdBar1(), buttons->cmdStackedBar(),
                                buttons->cmdLine1(), buttons->cmdBar2(), buttons->cmdBar3(), buttons->cmdBar4()}) {
        // Values set by code, bypassing the controls. Each click must bring both back to 1,
        // whether the example resets the shadow or reads it from the slider, which still shows 1.
        window->GR()->shadowSize = 7;
        window->GR()->rules = 2;
        click(button);
        EXPECT_EQ(window->GR()->shadowSize, 1) << button->text().toStdString();
        EXPECT_EQ(window->GR()->rules, 1) << button->text().toStdString();
    }

    // A shadow the user chose stays for the pie and the stacked bars, until
    // an example resets it.
    moveTo(window->sldShadow(), 5);
    // The order matters. The pie and the stacked bars take 5 from the slider, then cmdLine1 resets
    // chart and slider to 1, and so the second pie finds 1.
    const std::pair<QPushButton *, int> shadows[] = {
        {buttons->cmdPieChart(), 5}, {buttons->cmdStackedBar(), 5}, {buttons->cmdLine1(), 1},
        {buttons->cmdPieChart(), 1},
    };
    for (const auto &[button, shadow] : shadows) {
        click(button);
        EXPECT_EQ(window->GR()->shadowSize, shadow) << button->text().toStdString();
        EXPECT_EQ(window->sldShadow()->value(), shadow) << button->text().toStdString();
    }
}

TEST_F(ExamplesTest, AfterEveryExampleEveryCaptionAndControlShowsTheChart)
{
    // Controls away from what the examples reset or set, first.
    click(window->chkRules());
    moveTo(window->sldShadow(), 6);
    click(window->chkShowLegend());
    clickUp(window->spnLegendLocation());
    for (const ButtonCase &c : buttonCases) {
        SCOPED_TRACE(c.button);
        click(control<QPushButton>(c.button));
        expectControlsShowChart(window);
    }
    // The last case of the table was the legend alone, which leaves no series. This click checks
    // the way back from that state to a full chart, with an example that turns the legend on by
    // itself.
    click(window->ChartExamples21()->cmdBar3());
    expectControlsShowChart(window);
}

TEST_F(ExamplesTest, LegendOnlyDrawsTheLegendAtTheLeftAndLeavesNoSeries)
{
    // Turns the legend off, so that the drawing found below cannot come from the setting.
    click(window->chkShowLegend());
    // Set by code to a type that the example would have to overwrite if it chose one. Finding line
    // afterwards shows that it does not.
    window->GR()->chartType = ChartType::line;
    click(window->ChartExamples21()->cmdLegendOnly());
    Graphlet *gr = window->GR();
    EXPECT_EQ(gr->series, QStringList{QString()});
    EXPECT_EQ(gr->cLegendValues, QStringLiteral("Apples,Bananas,Carrots,Donuts"));
    EXPECT_EQ(gr->legendLocation, 2);
    EXPECT_TRUE(gr->autoScaleLegend);
    EXPECT_FALSE(gr->legendShow);
    EXPECT_EQ(gr->chartType, ChartType::line);
    EXPECT_EQ(window->lblLegendLocation()->text(), QStringLiteral("legendLocation: 2: Left"));

    // Drawn although the legend is off: its frame stands in the left part.
    const QImage shown = shownImage(*gr).convertToFormat(QImage::Format_RGB32);
    int inked = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < gr->legendWidth + 10; ++x)
            inked += shown.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    // The two upright sides of a black frame already give 2 * legendHeight pixels when they are
    // one pixel wide. Asking for more also requires the horizontal sides or the text.
    EXPECT_GT(inked, 2 * gr->legendHeight);

    // With no series, a settings change draws nothing.
    testcapture::clearLog();
    click(window->chkLabelValues());
    EXPECT_EQ(drawsLogged(), 0);
    EXPECT_TRUE(testcapture::logLines().contains(QStringLiteral("GR :: No series found. Not drawing chart.")));

    // The legend stays at the left for the next example.
    click(window->ChartExamples21()->cmdBar1());
    EXPECT_EQ(window->GR()->legendLocation, 2);
}

TEST_F(ExamplesTest, TheTitleTurnsBlackAgainAfterTheNextReset)
{
    click(window->ChartExamples21()->cmdBar2());
    ASSERT_EQ(window->GR()->titleColor, QColor(0, 128, 0));
    click(window->ChartExamples21()->cmdLine1());
    EXPECT_EQ(window->GR()->titleColor, QColor(0, 0, 0));
}

// The name that a first save of the day is expected to use. Month and day have two digits, so the
// names sort by date.
QString todaysFileName()
{
    return QStringLiteral("Graphlet_") + QDate::currentDate().toString(u"yyyy-MM-dd") + QStringLiteral(".png");
}

const QString savedMessage = QStringLiteral("Your chart should now be saved in the DOCUMENTS folder: ");

// Asks Qt for the folder instead of naming a path, so the tests look where the platform's settings
// put it.
QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

TEST_F(ExamplesTest, SaveChartWritesTodaysPictureIntoTheDocumentsFolderAndSaysSo)
{
    const QDir folder(documentsFolder());
    const QString first = todaysFileName();
    // chopped(4) takes off ".png", so the suffix -2 lands before the extension and not after it.
    const QString second = first.chopped(4) + QStringLiteral("-2.png");
    // The folder has to be empty at the start: an earlier picture of today would shift the
    // numbering, and any other file would spoil the listing below.
    ASSERT_TRUE(folder.isEmpty());
    QPushButton *save = window->ChartExamples21()->cmdSave();
    EXPECT_EQ(save->toolTip(), QStringLiteral("Save the chart as a PNG file in the Documents folder"));

    click(save);
    click(save);

    // The second save of the day keeps the first picture.
    EXPECT_EQ(testcapture::messages(), (QStringList{savedMessage + first, savedMessage + second}));
    // The entries are sorted by name, and the hyphen sorts before the full stop, so the -2 picture
    // comes first. Hidden entries are included so that a leftover temporary file would show.
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{second, first}));
    for (const QString &name : {first, second}) {
        // A file that is missing or not a picture loads as a null image of size 0 x 0 and fails
        // the comparison.
        const QImage saved(folder.filePath(name));
        EXPECT_EQ(saved.size(), window->GR()->size()) << name.toStdString();
        // Removed so that the folder is empty again for the other tests that require it.
        QFile::remove(folder.filePath(name));
    }
}

TEST_F(ExamplesTest, SaveChartSaysSavedOnlyWhenTheFileWasWritten)
{
    const QString folder = documentsFolder();
    const QString moved = folder + QStringLiteral("-away");
    const QString outside = moved + QStringLiteral(".png");
    const QString todays = QDir(folder).filePath(todaysFileName());
    // One way for a save to fail. arrange sets up the obstacle and undo takes it away. Both return
    // nothing, because the ASSERT macros can only be used in functions without a result.
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        QString message;
        std::function<void()> undo;
    };
    const Case cases[] = {
        {"no Documents folder", [&] { ASSERT_TRUE(QDir().rename(folder, moved)); },
         QStringLiteral("Cannot save: the Documents folder %1 does not exist").arg(QDir::toNativeSeparators(folder)),
         [&] { ASSERT_TRUE(QDir().rename(moved, folder)); }},
        {"today's name a link to a file outside",
         [&] { ASSERT_TRUE(QFile::link(outside, todays)); },
         QStringLiteral("Cannot save: \"%1\" in the Documents folder is a symbolic link, not a plain file")
             .arg(todaysFileName()),
         [&] { ASSERT_TRUE(QFile::remove(todays)); }},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testcapture::clearMessages();
        c.arrange();
        click(window->ChartExamples21()->cmdSave());
        // Undone before the checks, so that they look at the real folder under its usual name and
        // the link itself no longer counts as an entry.
        c.undo();

        EXPECT_EQ(testcapture::messages(), QStringList{c.message});
        EXPECT_TRUE(QDir(folder).isEmpty());
        // The link points to a file that does not exist. A save that followed the link would have
        // created it there.
        EXPECT_FALSE(QFile::exists(outside));
    }
}

// Replaces the print dialog for one test: the dialog "prints" into a PDF
// file when confirmed.
class PrintDialogStub
{
public:
    explicit PrintDialogStub(bool confirm)
    {
        // The function holds a pointer to this stub, so the stub must stay in place while it is
        // installed. The dialog it replaces is kept so that the destructor can put it back.
        previous_ = platform::setPrintDialog([this, confirm](QPrinter &printer) {
            ++shown;
            // The output is set up even when the answer will be no. A missing file after a refusal
            // then means that nothing was printed, not that the page went elsewhere.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path());
            return confirm;
        });
    }
    ~PrintDialogStub() { platform::setPrintDialog(previous_); }
    // A copy would restore the previous dialog a second time, while the installed function would
    // still point to the first object.
    PrintDialogStub(const PrintDialogStub &) = delete;
    PrintDialogStub &operator=(const PrintDialogStub &) = delete;

    QString path() const { return folder_.filePath(QStringLiteral("page.pdf")); }
    int shown = 0;

private:
    QTemporaryDir folder_;
    platform::PrintDialogFunction previous_;
};

TEST_F(ExamplesTest, PrintChartPrintsThroughTheDialogAndSaysNothing)
{
    {
        // The block ends the first stub before the second is installed, so the dialogs are
        // restored in turn. Each stub has its own temporary folder, so the second cannot find the
        // page of the first.
        PrintDialogStub dialog(true);
        click(window->ChartExamples21()->cmdPrint());
        EXPECT_EQ(dialog.shown, 1);
        // size() is 0 for a file that does not exist, so this checks both that the page was
        // written and that it has content.
        EXPECT_GT(QFile(dialog.path()).size(), 0);
    }
    {
        PrintDialogStub dialog(false);
        click(window->ChartExamples21()->cmdPrint());
        EXPECT_EQ(dialog.shown, 1);
        EXPECT_FALSE(QFile::exists(dialog.path()));
    }
    EXPECT_TRUE(testcapture::messages().isEmpty());
}

TEST_F(ExamplesTest, CopyChartStaysDisabledWhileTheCopyActionStillWorks)
{
    QPushButton *copy = window->ChartExamples21()->cmdCopy();
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_EQ(copy->toolTip(), QStringLiteral("Not yet implemented"));
    // Emptied first, so that a picture found after the click could only come from the button.
    QGuiApplication::clipboard()->clear();
    click(copy);
    EXPECT_TRUE(testcapture::messages().isEmpty());
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());

    // Called directly, since the disabled button passes no click on to the action.
    window->ChartCopy();
    EXPECT_EQ(testcapture::messages(),
              QStringList{QStringLiteral(
                  "Your chart should be in the Clipboard now.  Try pasting it into another document.")});
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), window->GR()->size());
}

// Code (or a desktop log-out) closes the window while an action's dialog is
// open: the action comes back into a deleted window and must neither use it
// nor free its message box a second time. The sanitizer build catches both.
TEST_F(ExamplesTest, AnActionWhoseWindowClosedWhileItsDialogWasOpenTouchesNothingOfIt)
{
    const QString folder = documentsFolder();
    const QString moved = folder + QStringLiteral("-away");
    const QString pdf = QDir(folder).filePath(QStringLiteral("page.pdf"));
    // Deletes the window and then answers yes, so the print action resumes as if confirmed when
    // its window is already gone.
    const ScopedPrintDialog dialog([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        windowdriver::closeAndDelete(window);
        return true;
    });
    // The message boxes really open in this test instead of being captured as text, which is why
    // the list of captured messages must still be empty at the end.
    const ScopedRealMessageBox realBox;
    struct Case
    {
        const char *name;
        std::function<void()> act;
        QString message; // the box open when the window closed; none for the print dialog
        QStringList saved;
    };
    // The actions capture window by reference and read it when they run, because each pass of the
    // loop puts a new window there.
    const Case cases[] = {
        {"the saved message", [&] { click(window->ChartExamples21()->cmdSave()); }, savedMessage + todaysFileName(),
         {todaysFileName()}},
        {"a failed save's message",
         [&] {
             ASSERT_TRUE(QDir().rename(folder, moved));
             click(window->ChartExamples21()->cmdSave());
             // Runs after the window has been deleted, so it uses nothing but the two local paths.
             ASSERT_TRUE(QDir().rename(moved, folder));
         },
         QStringLiteral("Cannot save: the Documents folder %1 does not exist").arg(QDir::toNativeSeparators(folder)),
         {}},
        {"the copy message", [&] { window->ChartCopy(); },
         QStringLiteral("Your chart should be in the Clipboard now.  Try pasting it into another document."), {}},
        {"the print dialog", [&] { click(window->ChartExamples21()->cmdPrint()); }, QString(), {}},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The pass before has deleted its window, so each pass fetches one for itself.
        window = instance::Window1();
        // Closes the window as soon as a message box opens. In the print case no box opens, the
        // dialog function does the closing, and the recorded text stays empty.
        const WhenMessageBoxOpens whileOpen([&] { window->close(); });

        c.act();

        EXPECT_TRUE(window.isNull());
        EXPECT_EQ(whileOpen.text(), c.message);
        EXPECT_FALSE(whileOpen.outlivedAct());
        EXPECT_EQ(messageBoxesLeft(), 0);
        // In the print case the list is empty, so page.pdf must not exist: even a confirmed dialog
        // prints nothing once the window is gone.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), c.saved);
        for (const QString &name : c.saved)
            QFile::remove(QDir(folder).filePath(name));
    }
    EXPECT_TRUE(testcapture::messages().isEmpty());
}

TEST_F(ExamplesTest, AnExceptionEscapingAHandlerIsReportedAndTheWindowGoesOn)
{
    QPushButton *bar1 = window->ChartExamples21()->cmdBar1();
    const QStringList before = window->GR()->series;
    // Qt calls the slots of a signal in the order they were connected, so the example's own
    // handler runs first and this one throws after it.
    const QMetaObject::Connection failing =
        QObject::connect(bar1, &QPushButton::clicked, [] { throw std::runtime_error("no chart today"); });
    click(bar1);
    // Takes the throwing slot off the button again, so that the failure belongs to this one click.
    QObject::disconnect(failing);

    EXPECT_NE(window->GR()->series, before) << "the example ran before the failure";
    EXPECT_EQ(testcapture::messages(), QStringList{QStringLiteral("An error was not handled: no chart today")});
    // The same text goes to the user and to the log, where it carries the prefix "App :: ".
    EXPECT_TRUE(testcapture::logLines().contains(QStringLiteral("App :: An error was not handled: no chart today")));

    // A different example must still run to its end, which shows that the exception did not leave
    // the window unable to handle clicks.
    click(window->ChartExamples21()->cmdBar2());
    EXPECT_EQ(window->GR()->title, QStringLiteral("Sales by Month"));
}

} // namespace
