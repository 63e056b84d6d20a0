// The main window's frame, start-up order, opening and menus.

#include "appfixture.h"

#include "chartexamples2.h"
#include "graphlet.h"
#include "mainmenubar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

namespace {

// The labels whose texts only their handlers write.
const char *const untouchedLabels[] = {"lblSeries", "lblValues", "lblLineChartNodeSize", "lblShadow",
                                       "lblSeriesLabelLocation", "lbllabelValueLocation"};

// What a window found when its Open began.
struct AtOpen
{
    // Counted up rather than set, so a second opening would show as 2.
    int opens = 0;
    QStringList log;
    int paletteNames = 0;
    QStringList missingControls;
    int buttons = 0;
    QSize content;
    QString title;
    QStringList untouchedLabelTexts;
    // Holds the list's size less one, because the first element of the chart's series list is not
    // a series.
    int seriesCount = 0;
    int seriesValueLocation = 0;
    // Starts at -1 so that an Open that never ran can't be mistaken for an empty pop-up menu,
    // which gives 0.
    int cboPaletteRows = -1;
};

// Takes a snapshot at the moment Open is called and only then lets the real opening run. The test
// can so see what construction and showing left behind, before the first example is drawn.
class RecordingWindow : public Window1
{
public:
    AtOpen seen;

protected:
    void Open() override
    {
        ++seen.opens;
        // The log is copied here, before the base class's Open can add lines to it.
        seen.log = testcapture::logLines();
        seen.paletteNames = int(GR()->PaletteList.size());
        // Only names that can't be found are kept, so a failing test can print exactly which
        // controls are missing.
        for (const ControlRow &row : controlTable())
            if (!findChild<QWidget *>(QLatin1String(row.name)))
                seen.missingControls.append(QLatin1String(row.name));
        seen.buttons = int(ChartExamples21()->findChildren<QPushButton *>().size());
        seen.content = centralWidget()->size();
        seen.title = windowTitle();
        for (const char *name : untouchedLabels)
            seen.untouchedLabelTexts.append(findChild<QLabel *>(QLatin1String(name))->text());
        seen.seriesCount = int(GR()->series.size()) - 1;
        seen.seriesValueLocation = GR()->seriesValueLocation;
        seen.cboPaletteRows = cboPalette()->count();
        // This call must stay last: opening fills the palette menu, changes the title and draws
        // data, all of which the snapshot has to precede.
        Window1::Open();
    }
};

TEST(WindowStartTest, TheWindowOpensOnceAfterTheChartWithEveryControlBuiltAndNoHandlerRun)
{
    // Lines left by earlier tests would otherwise come first, and the check of the first log line
    // below would read one of them.
    testcapture::clearLog();
    // The window is allocated with new because it deletes itself when closed.
    auto *window = new RecordingWindow;
    window->show();
    // The accessor must hand out the window built here, derived class and all, and not build
    // another.
    EXPECT_EQ(instance::Window1(), window);

    // A reference and not a copy, so the count read after the second show is the current one. It
    // must not be used once the window is closed.
    const AtOpen &seen = window->seen;
    EXPECT_EQ(seen.opens, 1);
    // The chart's start line is already in the log when the window's Open begins, which proves
    // that the chart opened first.
    EXPECT_EQ(seen.log.value(0), QStringLiteral("GR :: ===== Graphlet Start ====="));
    EXPECT_EQ(seen.paletteNames, 6);
    EXPECT_TRUE(seen.missingControls.isEmpty()) << seen.missingControls.join(u' ').toStdString();
    EXPECT_EQ(seen.buttons, 11);
    EXPECT_EQ(seen.content, contentDesign);
    // The title still lacks its version here; after opening it reads "Graphlet - v5.4".
    EXPECT_EQ(seen.title, QStringLiteral("Graphlet - v"));

    // The design-time values raised no events: the labels that only their
    // handlers write keep their texts, no data was generated, the scroll bar
    // at 1 did not reach the chart and the pop-up menu is empty.
    QStringList designTexts;
    // The design texts are gathered in the same order as the recorded ones, so the two lists can
    // be compared as a whole.
    for (const char *name : untouchedLabels)
        designTexts.append(QLatin1String(tableRow(name).text));
    EXPECT_EQ(seen.untouchedLabelTexts, designTexts);
    EXPECT_EQ(seen.seriesCount, 0);
    EXPECT_EQ(seen.seriesValueLocation, 2);
    EXPECT_EQ(seen.cboPaletteRows, 0);

    // Shown again after a hide, the window does not open again.
    window->hide();
    window->show();
    EXPECT_EQ(seen.opens, 1);
    closeWindow(window);
}

TEST(WindowStartTest, TheChartStartsWithTheWindowsDesignValues)
{
    // Built but never shown: the chart has not opened yet.
    Window1 window;
    const Graphlet *gr = window.GR();
    // Everything below reads through this pointer, so a null has to end the test here.
    ASSERT_NE(gr, nullptr);
    EXPECT_FALSE(gr->autoScale);
    EXPECT_TRUE(gr->autoScaleLegend);
    EXPECT_TRUE(gr->autoScaleRules);
    EXPECT_EQ(gr->bgcolor, QColor(0, 0, 0));
    EXPECT_EQ(gr->chartColor, QColor(0, 0, 0));
    // The design size of 100 by 100 doesn't last: after opening, the tests expect neither side to
    // be 100 any more.
    EXPECT_EQ(gr->chartHeight, 100);
    EXPECT_EQ(gr->chartLineWidth, 1);
    EXPECT_EQ(gr->chartType, ChartType::bar);
    EXPECT_EQ(gr->chartWidth, 100);
    EXPECT_EQ(gr->cLegendValues, QString());
    EXPECT_EQ(gr->interval, 1.0);
    EXPECT_EQ(gr->labelColor, QColor(51, 51, 51));
    EXPECT_TRUE(gr->labelSeries);
    EXPECT_EQ(gr->labelSeriesLocation, 1);
    EXPECT_TRUE(gr->labelShadow);
    EXPECT_EQ(gr->labelTextSize, 12);
    EXPECT_EQ(gr->labelValueLocation, 1);
    EXPECT_TRUE(gr->labelValues);
    EXPECT_TRUE(gr->legendBorder);
    EXPECT_EQ(gr->legendBorderColor, QColor(0, 0, 0));
    EXPECT_EQ(gr->legendHeight, 20);
    EXPECT_EQ(gr->legendLineSpacing, 2);
    EXPECT_EQ(gr->legendLocation, 1);
    EXPECT_EQ(gr->legendNodeSize, 4);
    EXPECT_EQ(gr->legendPadding, 2);
    // Opening the window switches the legend on, so this value, like the title below, holds only
    // until the first example is drawn.
    EXPECT_FALSE(gr->legendShow);
    EXPECT_EQ(gr->legendTextSize, 12);
    EXPECT_EQ(gr->legendWidth, 20);
    EXPECT_EQ(gr->lineColor, QColor(0, 0, 0));
    EXPECT_EQ(gr->marginBottom, 0);
    EXPECT_EQ(gr->marginLeft, 0);
    EXPECT_EQ(gr->marginRight, 0);
    // Opening raises this margin to 25, and nPalette below from 1 to 5. A changed default must be
    // checked against the tests of the open window too.
    EXPECT_EQ(gr->marginTop, 10);
    EXPECT_EQ(gr->max, 99999.0);
    EXPECT_EQ(gr->min, 100.0);
    EXPECT_EQ(gr->nodeSize, 4);
    EXPECT_EQ(gr->nPalette, 1);
    EXPECT_EQ(gr->rules, 0);
    EXPECT_EQ(gr->seriesValueLocation, 2);
    EXPECT_FALSE(gr->seriesValues);
    EXPECT_EQ(gr->shadowColor, QColor(0, 0, 0));
    EXPECT_EQ(gr->shadowSize, 1);
    EXPECT_FALSE(gr->showMargins);
    EXPECT_TRUE(gr->showZeroValues);
    EXPECT_EQ(gr->title, QStringLiteral("Graphlet Title"));
    EXPECT_EQ(gr->titleColor, QColor(0, 0, 0));
    EXPECT_EQ(gr->titleFont, QStringLiteral("System"));
    EXPECT_EQ(gr->titleTextSize, 16);
    EXPECT_TRUE(gr->useColoredValues);
    EXPECT_EQ(gr->valueCount, 0);
    EXPECT_EQ(gr->yscale, 0.0);
    EXPECT_EQ(gr->yzero, 0);

    // These limits match the range from -100 to 100 that the test of the first example allows for
    // its values.
    EXPECT_EQ(window.nValueMax, 100);
    EXPECT_EQ(window.nValueMin, -100);
}

TEST(WindowStartTest, TheFrameHasCloseAndMinimizeButtonsOnlyAndContentLimits)
{
    Window1 window;
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowFullscreenButtonHint));
    EXPECT_TRUE(window.testAttribute(Qt::WA_DeleteOnClose));
    // The size limits belong to the content widget, so they apply to the area inside the frame.
    EXPECT_EQ(window.centralWidget()->minimumSize(), QSize(64, 64));
    EXPECT_EQ(window.centralWidget()->maximumSize(), QSize(32000, 32000));
    // Only the width is compared for the window itself, since a main window's height can also
    // include its menu bar.
    EXPECT_EQ(window.maximumWidth(), 32000);
}

using OpenWindowTest = WindowTest;

TEST_F(OpenWindowTest, OpeningPlacesTitlesAndSetsUpTheWindow)
{
    // Opening completes the design-time title with the version number, so this text changes with
    // each new version.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Graphlet - v5.4"));
    EXPECT_EQ(window->pos(), QPoint(50, 50));
    EXPECT_EQ(contentSize(), QSize(768, 638));

    const Graphlet *gr = window->GR();
    EXPECT_EQ(gr->marginTop, 25);
    // The stored palette number is 5 although the pop-up menu stands on its first row. The two are
    // not kept in step here, and the colours drawn are those of the first row.
    EXPECT_EQ(gr->nPalette, 5);

    QStringList rows;
    for (int i = 0; i < window->cboPalette()->count(); ++i)
        rows.append(window->cboPalette()->itemText(i));
    EXPECT_EQ(rows, (QStringList{"Berry", "Bright", "Bright Pastel", "Chocolate", "Earth Tones", "Gray Scale"}));
    EXPECT_EQ(window->cboPalette()->currentIndex(), 0);

    // Each caption must show the chart's value after opening. marginTop therefore reads 25, while
    // the others still carry the design values.
    const std::pair<const QLabel *, const char *> captions[] = {
        {window->lblMarginTop(), "marginTop: 25"},
        {window->lblMarginLeft(), "marginLeft: 0"},
        {window->lblMarginBottom(), "marginBottom: 0"},
        {window->lblMarginRight(), "marginRight: 0"},
        {window->lblLegendLocation(), "legendLocation: 1: Right"},
        {window->lblLegendNodeSize(), "legendNodeSize: 4"},
        {window->lblLegendPadding(), "legendPadding: 2"},
        {window->lblLegendLineSpacing(), "legendLineSpacing: 2"},
        {window->lblLegendTextSize(), "legendTextSize: 12"},
        {window->lblTitleTextSize(), "titleTextSize: 16"},
        {window->lblLabelTextSize(), "labelTextSize: 12"},
        {window->lblPalette(), "Color Palette"},
    };
    for (const auto &[label, text] : captions)
        EXPECT_EQ(label->text(), QLatin1String(text)) << label->objectName().toStdString();
    // The two text-size labels are themselves drawn at the size they name, so their fonts have to
    // match their captions.
    EXPECT_EQ(window->lblTitleTextSize()->font().pixelSize(), 16);
    EXPECT_EQ(window->lblLabelTextSize()->font().pixelSize(), 12);
}

TEST_F(OpenWindowTest, OnceOpenEveryCaptionAndControlShowsTheChart)
{
    expectControlsShowChart(window);
    // The plot the first example drew, not the chart's defaults.
    const Graphlet *gr = window->GR();
    // The expected caption is built from the chart's current width, as the drawn size isn't a
    // fixed number in this test.
    EXPECT_EQ(window->lblChartWidth()->text(), QStringLiteral("chartWidth: ") + QString::number(gr->chartWidth));
    EXPECT_NE(gr->chartWidth, 100);
    EXPECT_NE(gr->chartHeight, 100);
    // The controls that started other than the chart: the shadow slider at 2
    // and the series-value scroll bar at 1.
    EXPECT_EQ(window->sldShadow()->value(), 1);
    EXPECT_EQ(window->lblShadow()->text(), QStringLiteral("shadowSize: 1"));
    EXPECT_EQ(window->scrSeriesValueLocation()->value(), 2);
    // Five series make a list of six elements, so the caption leaves out the first one.
    EXPECT_EQ(window->lblSeries()->text(), QStringLiteral("Series Count: 5"));
    EXPECT_EQ(window->lbllabelValueLocation()->text(), QStringLiteral("labelValueLocation: 1 (Top)"));
}

TEST_F(OpenWindowTest, ShowingTheChartsValuesRunsNoHandler)
{
    Graphlet *gr = window->GR();
    // Writing the chart's fields directly leaves the controls on their old values until
    // showChartValues runs. Each value differs from the one after opening, so a control that isn't
    // updated is noticed.
    gr->shadowSize = 7;
    gr->nodeSize = 12;
    gr->seriesValueLocation = 4;
    gr->labelValues = false;
    // A copy of the data, so that newly generated values would differ from it even if their number
    // stayed the same.
    const QStringList series = gr->series;
    testcapture::clearLog();
    // Setting a slider or check box normally emits a signal that would start its handler. The
    // empty log and the unchanged series below show that none ran.
    window->showChartValues();
    EXPECT_EQ(window->sldShadow()->value(), 7);
    EXPECT_EQ(window->sldNodeSize()->value(), 12);
    EXPECT_EQ(window->scrSeriesValueLocation()->value(), 4);
    EXPECT_FALSE(window->chkLabelValues()->isChecked());
    expectControlsShowChart(window);
    EXPECT_TRUE(testcapture::logLines().isEmpty()) << "nothing was drawn";
    EXPECT_EQ(gr->series, series) << "no data was made";
}

TEST_F(OpenWindowTest, OpeningShowsTheFirstBarExampleInTheFirstPalette)
{
    const Graphlet *gr = window->GR();
    EXPECT_EQ(gr->chartType, ChartType::bar);
    EXPECT_TRUE(gr->legendShow);
    EXPECT_EQ(gr->title, QStringLiteral("Sales"));
    // The first caption is an empty placeholder, matching the unused first element of series. The
    // spaces before the later names are part of the expected text.
    EXPECT_EQ(gr->captions, (QStringList{"", "aeolist", " bombilate", " causeuse", " dompteuse", " estrapade"}));
    EXPECT_EQ(gr->cLegendValues, QStringLiteral("one,two,three,four,five"));
    // One unused element and five series. This is an ASSERT, so the loop below works on a list of
    // the right length.
    ASSERT_EQ(gr->series.size(), 6);
    for (const QString &values : gr->series.mid(1)) {
        const QStringList fields = values.split(u',');
        ASSERT_EQ(fields.size(), 5) << values.toStdString();
        for (const QString &field : fields) {
            bool ok = false;
            const int value = field.toInt(&ok);
            // The values are made anew and can't be compared exactly, so each one only has to be a
            // whole number within the range.
            EXPECT_TRUE(ok && value >= -100 && value <= 100) << field.toStdString();
        }
    }

    // The palette the pop-up menu's first row names, not the 5 stored after.
    Graphlet berry;
    // A second chart supplies the reference colours. It is opened before its palette number is set
    // and loaded, and palette 1 matches the pop-up menu's first row, Berry.
    berry.open();
    berry.nPalette = 1;
    berry.LoadPalette();
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(window->GR()->getPaletteColor(i), berry.getPaletteColor(i)) << i;

    // The chart was drawn on its surface: the bars of the first value show.
    const QImage shown = shownImage(*window->GR()).convertToFormat(QImage::Format_RGB32);
    // rgb() gives an opaque colour and pixels of an RGB32 image read as opaque too, so the two can
    // be compared directly.
    const QRgb firstColor = berry.getPaletteColor(1).rgb();
    bool drawn = false;
    // Both loops test the flag, so the scan stops at the first pixel with exactly this colour. One
    // match is enough.
    for (int y = 0; y < shown.height() && !drawn; ++y)
        for (int x = 0; x < shown.width() && !drawn; ++x)
            drawn = shown.pixel(x, y) == firstColor;
    EXPECT_TRUE(drawn);
}

TEST_F(OpenWindowTest, TheWindowSharesTheOneMenuBarAndFindsItsEntries)
{
    EXPECT_EQ(window->menuBar(), instance::MainMenuBar());
    EXPECT_EQ(window->FileMenu()->title(), QStringLiteral("&File"));
    EXPECT_EQ(window->EditMenu()->title(), QStringLiteral("&Edit"));
    EXPECT_EQ(window->FileMenu()->actions(), QList<QAction *>{window->FileQuit()});
    EXPECT_EQ(window->FileQuit()->menuRole(), QAction::QuitRole);
    // Asking twice must give the same action, so the lookup may not create a new one each time.
    EXPECT_EQ(window->FileQuit(), window->FileQuit());
    // The order counts here and the separators take part in it, so moving an entry in the menu
    // fails this check.
    EXPECT_EQ(window->EditMenu()->actions(),
              (QList<QAction *>{window->EditUndo(), window->EditSeparator1(), window->EditCut(), window->EditCopy(),
                                window->EditPaste(), window->EditClear(), window->EditSeparator2(),
                                window->EditSelectAll()}));
    EXPECT_TRUE(window->EditSeparator1()->isSeparator());
    EXPECT_TRUE(window->EditSeparator2()->isSeparator());
    EXPECT_TRUE(window->EditClear()->shortcut().isEmpty());
}

// The chart's data and every control's state, to see that something changed
// nothing.
QStringList windowState(const Window1 *window)
{
    const Graphlet *gr = window->GR();
    QStringList state = gr->series + gr->captions;
    // Values are added in a fixed order without names, so two snapshots are only comparable when
    // taken from the same window with the same widgets.
    state << gr->cLegendValues << gr->title << QString::number(gr->chartType) << QString::number(gr->nPalette);
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        // The casts pick out what each kind of widget shows. QAbstractSlider covers sliders and
        // scroll bars together.
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            state << label->text();
        else if (const auto *slider = qobject_cast<const QAbstractSlider *>(widget))
            state << QString::number(slider->value());
        else if (const auto *box = qobject_cast<const QCheckBox *>(widget))
            state << QString::number(box->isChecked());
    }
    return state;
}

TEST_F(OpenWindowTest, TheEditEntriesHaveNoHandler)
{
    const QStringList before = windowState(window);
    // The separators are triggered along with the entries, which is harmless as they are actions
    // too and must change nothing either.
    for (QAction *entry : window->EditMenu()->actions())
        entry->trigger();
    EXPECT_EQ(windowState(window), before);
}

TEST_F(OpenWindowTest, TheAccessorReturnsTheOpenWindowAndBuildsNoSecond)
{
    EXPECT_EQ(instance::Window1(), window.data());
    // Running another example from its button makes the program's own handlers work on the open
    // window. The new title shows that this chart was the one drawn.
    click(window->ChartExamples21()->cmdBar2());
    EXPECT_EQ(window->GR()->title, QStringLiteral("Sales by Month"));
    int windows = 0;
    // Counting the top-level widgets finds a second window even if nothing refers to it. Windows
    // left open by earlier tests would be counted as well.
    for (const QWidget *widget : QApplication::topLevelWidgets())
        windows += qobject_cast<const Window1 *>(widget) ? 1 : 0;
    EXPECT_EQ(windows, 1);
}

TEST_F(OpenWindowTest, AClosedWindowIsGoneAndTheNextOneGetsAFreshMenuBar)
{
    // The QPointer shows whether the bar was destroyed together with the window, without keeping
    // it alive.
    const QPointer<QMenuBar> bar = window->menuBar();
    closeWindow(window);
    EXPECT_TRUE(bar.isNull()) << "the window owned its menu bar";

    // With the old window gone the accessor has to build and open a new one, whose bar must again
    // be the shared one. The complete title proves that opening ran.
    window = instance::Window1();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->menuBar(), instance::MainMenuBar());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Graphlet - v5.4"));
}

} // namespace
