// The settings tabs: every handler driven through its real control, with its
// bounds, its caption and its redraw.

#include "appfixture.h"

#include "chartexamples2.h"
#include "graphlet.h"
#include "updownarrows.h"

#include <QCheckBox>
#include <QPushButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <climits>

namespace {

// Drives the arrows, sliders, scroll bars, check boxes and palette list of the settings tabs, then
// compares the Graphlet field, the caption and the number of draws. The larger tests loop over
// tables that hold a control's object name and a pointer to the Graphlet member it should change,
// so one loop body serves many controls. Draws are counted from a shared capture log, which has to
// be cleared just before the action under test. Rows of one table share one window, so a row
// either restores what it changed or leaves its state to the next.
struct StepCase
{
    const char *arrows;
    bool up;
    int Graphlet::*property;
    int start;
    int expected;
    const char *label;
    const char *caption;
};

using G = Graphlet;

// One arrow click from a start value: the step, the bound and the caption
// that shows the value. The font captions show no ceiling; a value that code
// left outside a range is bounded only on the side of the step, and an Up
// click never lowers it.
const StepCase stepCases[] = {
    {"spnTitleFontSize", false, &G::titleTextSize, 16, 15, "lblTitleTextSize", "titleTextSize: 15"},
    {"spnTitleFontSize", false, &G::titleTextSize, 1, 1, "lblTitleTextSize", "titleTextSize: 1"},
    {"spnTitleFontSize", true, &G::titleTextSize, 40, 41, "lblTitleTextSize", "titleTextSize: 41"},
    {"spnLabelFontSize", false, &G::labelTextSize, 12, 11, "lblLabelTextSize", "labelTextSize: 11"},
    {"spnLabelFontSize", false, &G::labelTextSize, 1, 1, "lblLabelTextSize", "labelTextSize: 1"},
    {"spnLabelFontSize", true, &G::labelTextSize, 12, 13, "lblLabelTextSize", "labelTextSize: 13"},
    {"spnMarginTop", false, &G::marginTop, 25, 24, "lblMarginTop", "marginTop: 24"},
    {"spnMarginTop", false, &G::marginTop, 0, 0, "lblMarginTop", "marginTop: 0"},
    {"spnMarginTop", true, &G::marginTop, 25, 26, "lblMarginTop", "marginTop: 26"},
    {"spnMarginLeft", false, &G::marginLeft, 0, 0, "lblMarginLeft", "marginLeft: 0"},
    {"spnMarginLeft", false, &G::marginLeft, INT_MIN, 0, "lblMarginLeft", "marginLeft: 0"},
    {"spnMarginLeft", true, &G::marginLeft, 0, 1, "lblMarginLeft", "marginLeft: 1"},
    {"spnMarginBottom", false, &G::marginBottom, 3, 2, "lblMarginBottom", "marginBottom: 2"},
    {"spnMarginBottom", true, &G::marginBottom, 0, 1, "lblMarginBottom", "marginBottom: 1"},
    {"spnMarginRight", false, &G::marginRight, 0, 0, "lblMarginRight", "marginRight: 0"},
    {"spnMarginRight", true, &G::marginRight, 7, 8, "lblMarginRight", "marginRight: 8"},
    {"spnLegendNodeSize", false, &G::legendNodeSize, 2, 2, "lblLegendNodeSize", "legendNodeSize: 2"},
    {"spnLegendNodeSize", false, &G::legendNodeSize, 4, 3, "lblLegendNodeSize", "legendNodeSize: 3"},
    {"spnLegendNodeSize", true, &G::legendNodeSize, 20, 20, "lblLegendNodeSize", "legendNodeSize: 20"},
    {"spnLegendNodeSize", true, &G::legendNodeSize, 19, 20, "lblLegendNodeSize", "legendNodeSize: 20"},
    {"spnLegendPadding", false, &G::legendPadding, 1, 1, "lblLegendPadding", "legendPadding: 1"},
    {"spnLegendPadding", false, &G::legendPadding, 25, 24, "lblLegendPadding", "legendPadding: 24"},
    {"spnLegendPadding", false, &G::legendPadding, INT_MIN, 1, "lblLegendPadding", "legendPadding: 1"},
    {"spnLegendPadding", true, &G::legendPadding, 25, 25, "lblLegendPadding", "legendPadding: 25"},
    {"spnLegendLineSpacing", false, &G::legendLineSpacing, 1, 1, "lblLegendLineSpacing", "legendLineSpacing: 1"},
    {"spnLegendLineSpacing", true, &G::legendLineSpacing, 20, 20, "lblLegendLineSpacing", "legendLineSpacing: 20"},
    {"spnLegendLineSpacing", true, &G::legendLineSpacing, 2, 3, "lblLegendLineSpacing", "legendLineSpacing: 3"},
    {"spnLegendTextSize", false, &G::legendTextSize, 1, 1, "lblLegendTextSize", "legendTextSize: 1"},
    {"spnLegendTextSize", true, &G::legendTextSize, 20, 20, "lblLegendTextSize", "legendTextSize: 20"},
    {"spnLegendTextSize", true, &G::legendTextSize, 12, 13, "lblLegendTextSize", "legendTextSize: 13"},
    {"spnLegendLocation", false, &G::legendLocation, 1, 1, "lblLegendLocation", "legendLocation: 1: Right"},
    {"spnLegendLocation", false, &G::legendLocation, 3, 2, "lblLegendLocation", "legendLocation: 2: Left"},
    {"spnLegendLocation", true, &G::legendLocation, 2, 3, "lblLegendLocation", "legendLocation: 3: Bottom (TBD)"},
    {"spnLegendLocation", true, &G::legendLocation, 4, 4, "lblLegendLocation", "legendLocation: 4: Top (TBD)"},
    {"spnLegendLocation", false, &G::legendLocation, 9, 8, "lblLegendLocation", "legendLocation: "},
};

using SettingsTest = WindowTest;

// A click held at its bound is still expected to draw once: titleTextSize at 1 stays 1 after a
// Down click, yet one draw is logged. The row starting legendLocation at 9 steps to 8, outside the
// named positions, and its caption ends after the colon.
TEST_F(SettingsTest, EveryArrowStepsItsValueWithinItsBoundsAndRedraws)
{
    for (const StepCase &c : stepCases) {
        SCOPED_TRACE(::testing::Message() << c.arrows << (c.up ? " up from " : " down from ") << c.start);
        Graphlet *gr = window->GR();
        // Writing the field directly reaches starts that clicks could hardly produce, such as
        // INT_MIN, where stepping down without a check would overflow.
        gr->*c.property = c.start;
        testcapture::clearLog();
        if (c.up)
            clickUp(control<UpDownArrows>(c.arrows));
        else
            clickDown(control<UpDownArrows>(c.arrows));
        EXPECT_EQ(gr->*c.property, c.expected);
        EXPECT_EQ(control<QLabel>(c.label)->text(), QLatin1String(c.caption));
        EXPECT_EQ(drawsLogged(), 1);
        // Put the value back for the next row.
        gr->*c.property = c.start;
        // A margin row may just have put back a start such as INT_MIN, so this has to come after
        // that write, or the next row would draw with it.
        restoreOpeningMargins(gr);
    }
}

// Whether label's text would show whole at pixel size.
bool holds(const QLabel *label, int size)
{
    // The size is tried on a copy of the font, so measuring leaves the label as it was.
    QFont font = label->font();
    font.setPixelSize(size);
    // The width is measured in fractions of a pixel, so text that overruns by less than one pixel
    // still counts as too wide. The contents rectangle leaves out the label's frame and margins.
    return QFontMetrics(font).height() <= label->contentsRect().height()
           && QFontMetricsF(font).horizontalAdvance(label->text()) <= label->contentsRect().width();
}

TEST_F(SettingsTest, TheFontCaptionsShowAtTheSizeTheyNameAsFarAsTheirLabelsHoldIt)
{
    // Three steps down from 12 give 9. The title caption is checked too, to show that its font
    // stays at 16.
    clickDown(window->spnLabelFontSize(), 3);
    EXPECT_EQ(window->GR()->labelTextSize, 9);
    EXPECT_EQ(window->lblLabelTextSize()->font().pixelSize(), 9);
    EXPECT_EQ(window->lblTitleTextSize()->font().pixelSize(), 16);

    // Twenty steps up have no ceiling; the caption still names the size and
    // shows as large as its label holds it.
    clickUp(window->spnTitleFontSize(), 24);
    // The label size continues from the 9 left above, so 23 clicks give 32, while the title goes
    // from 16 to 40 in 24.
    clickUp(window->spnLabelFontSize(), 23);
    EXPECT_EQ(window->GR()->titleTextSize, 40);
    EXPECT_EQ(window->GR()->labelTextSize, 32);
    EXPECT_EQ(window->lblTitleTextSize()->text(), QStringLiteral("titleTextSize: 40"));
    EXPECT_EQ(window->lblLabelTextSize()->text(), QStringLiteral("labelTextSize: 32"));
    for (const QLabel *caption : {window->lblTitleTextSize(), window->lblLabelTextSize()}) {
        SCOPED_TRACE(caption->objectName().toStdString());
        const int shown = caption->font().pixelSize();
        // 32 is the smaller of the two sizes named, so this proves that both captions are drawn
        // smaller than the number they state.
        EXPECT_LT(shown, 32);
        EXPECT_TRUE(holds(caption, shown));
        // Fitting at this size but not at one pixel more pins the largest size that fits, with no
        // font-dependent number written into the test.
        EXPECT_FALSE(holds(caption, shown + 1));
    }
}

struct RangeCase
{
    const char *control;
    Qt::Key key;
    int Graphlet::*property;  // nullptr when the handler regenerates the data
    // Compared with the control's own value and, where the row names a property, with that field
    // as well.
    int expected;
    const char *label;        // nullptr when no caption shows the value
    const char *caption;
};

// Rows run in order on one window and nothing is reset between them. The labelValueLocation rows,
// for instance, go to 2 with Right, to 3 with End and back to 1 with Home.
const RangeCase rangeCases[] = {
    {"sldNodeSize", Qt::Key_Right, &G::nodeSize, 6, "lblLineChartNodeSize", "Line Chart :: nodeSize: 6"},
    {"sldShadow", Qt::Key_Right, &G::shadowSize, 2, "lblShadow", "shadowSize: 2"},
    {"sldShadow", Qt::Key_Home, &G::shadowSize, 0, "lblShadow", "shadowSize: 0"},
    {"scrSeriesValueLocation", Qt::Key_End, &G::seriesValueLocation, 4, nullptr, nullptr},
    {"scrSeriesValueLocation", Qt::Key_Home, &G::seriesValueLocation, 1, nullptr, nullptr},
    {"ScrSeriesLabelLocation", Qt::Key_Up, &G::labelSeriesLocation, 2, "lblSeriesLabelLocation",
     "Series Label Loc: 2"},
    {"sldLabelValueLocation", Qt::Key_Right, &G::labelValueLocation, 2, "lbllabelValueLocation",
     "labelValueLocation: 2 (Bottom)"},
    {"sldLabelValueLocation", Qt::Key_End, &G::labelValueLocation, 3, "lbllabelValueLocation",
     "labelValueLocation: 3 (Center Vertically)"},
    {"sldLabelValueLocation", Qt::Key_Home, &G::labelValueLocation, 1, "lbllabelValueLocation",
     "labelValueLocation: 1 (Top)"},
    {"sldSeriesCount", Qt::Key_End, nullptr, 26, "lblSeries", "Series Count: 26"},
    {"sldValueCount", Qt::Key_Home, nullptr, 2, "lblValues", "Value Count: 2"},
};

TEST_F(SettingsTest, EverySliderAndScrollBarWritesItsValueAndCaptionAndRedraws)
{
    for (const RangeCase &c : rangeCases) {
        SCOPED_TRACE(::testing::Message() << c.control << " key " << c.key);
        testcapture::clearLog();
        // QSlider and QScrollBar share this base class, so one lookup serves both kinds of row.
        auto *slider = control<QAbstractSlider>(c.control);
        press(slider, c.key);
        // If the key did not move the control, the checks below would mean nothing, so the test
        // stops here.
        ASSERT_EQ(slider->value(), c.expected);
        if (c.property) {
            EXPECT_EQ(window->GR()->*c.property, c.expected);
        }
        if (c.label) {
            EXPECT_EQ(control<QLabel>(c.label)->text(), QLatin1String(c.caption));
        }
        // The count rows are held to one draw too, although their handlers regenerate the data.
        EXPECT_EQ(drawsLogged(), 1);
    }
}

TEST_F(SettingsTest, TheCountSlidersRegenerateTheDataAndKeepTheChartsOtherSettings)
{
    click(window->ChartExamples21()->cmdPieChart());
    // Values other than the 1 expected at the end, so that the reset of these two fields can be
    // seen.
    window->GR()->shadowSize = 4;
    window->GR()->rules = 2;
    // Taken before the sliders move, to show that new data leaves the palette alone.
    const QColor colour = window->GR()->getPaletteColor(1);

    moveTo(control<QSlider>("sldSeriesCount"), 26);
    moveTo(control<QSlider>("sldValueCount"), 3);
    const Graphlet *gr = window->GR();
    // The list holds one entry more than the slider's count: 26 series give 27.
    EXPECT_EQ(gr->series.size(), 27);
    EXPECT_EQ(gr->series.last().split(u',').size(), 3);
    EXPECT_EQ(gr->captions.last(), QString()) << "the 26th series has no word";
    EXPECT_EQ(gr->cLegendValues, QStringLiteral("one,two,three"));
    EXPECT_EQ(gr->chartType, ChartType::pie);
    EXPECT_TRUE(gr->legendShow);
    EXPECT_EQ(window->GR()->getPaletteColor(1), colour);
    EXPECT_EQ(gr->shadowSize, 1);
    EXPECT_EQ(gr->rules, 1);
}

struct CheckCase
{
    const char *box;
    bool Graphlet::*property;
};

const CheckCase checkCases[] = {
    {"chkSeriesValues", &G::seriesValues}, {"chkLabelSeries", &G::labelSeries},
    {"chkLabelShadow", &G::labelShadow},   {"chkLabelValues", &G::labelValues},
    {"chkShowLegend", &G::legendShow},     {"chkLegendBorder", &G::legendBorder},
    {"chkShowMargins", &G::showMargins},
};

TEST_F(SettingsTest, EveryCheckBoxClickSetsItsPropertyToItsStateAndRedraws)
{
    for (const CheckCase &c : checkCases) {
        SCOPED_TRACE(c.box);
        auto *box = control<QCheckBox>(c.box);
        // Two clicks cover both directions whatever state the box opened in, and leave it as it
        // was found.
        for (int click = 0; click < 2; ++click) {
            testcapture::clearLog();
            const bool before = box->isChecked();
            // The loop counter hides the fixture's click method, so the call needs this.
            this->click(box);
            // Without a real toggle the next check could pass on a field and box that merely
            // agreed beforehand.
            ASSERT_NE(box->isChecked(), before);
            EXPECT_EQ(window->GR()->*c.property, box->isChecked());
            EXPECT_EQ(drawsLogged(), 1);
        }
    }
}

TEST_F(SettingsTest, TheRulesBoxChoosesTicksOrLinesButNeverNone)
{
    QCheckBox *rules = window->chkRules();
    // 0 is a value that neither click may bring back: the first gives 2, the second 1.
    window->GR()->rules = 0;
    click(rules);
    EXPECT_EQ(window->GR()->rules, 2);
    click(rules);
    EXPECT_EQ(window->GR()->rules, 1);

    // Only a click is the box's event: a state set by code changes nothing.
    rules->setChecked(true);
    // setChecked emits toggled but not clicked, so a handler tied to toggled would change the
    // field here.
    EXPECT_EQ(window->GR()->rules, 1);
}

TEST_F(SettingsTest, PickingAPaletteLoadsItAndRedraws)
{
    // The list's tab is brought forward before keys are sent to the list.
    chooseTab(3);
    QComboBox *palettes = window->cboPalette();
    QTest::keyClick(palettes, Qt::Key_Down);
    QTest::keyClick(palettes, Qt::Key_Down);
    // Cleared after two of the three key presses, so only the draw for the last pick is counted.
    testcapture::clearLog();
    QTest::keyClick(palettes, Qt::Key_Down);
    ASSERT_EQ(palettes->currentText(), QStringLiteral("Chocolate"));
    // Palette numbers run one above the list's index: index 3 is palette 4, and index 5 below is
    // palette 6.
    EXPECT_EQ(window->GR()->nPalette, 4);
    EXPECT_EQ(drawsLogged(), 1);

    // A separate Graphlet, loaded directly with the same palette number, supplies the expected
    // colours, so none are written into the test.
    Graphlet chocolate;
    chocolate.open();
    chocolate.nPalette = 4;
    chocolate.LoadPalette();
    EXPECT_EQ(window->GR()->getPaletteColor(1), chocolate.getPaletteColor(1));

    // Loaded with no series to draw: the palette still changes.
    click(window->ChartExamples21()->cmdLegendOnly());
    // Here the index is set by code, with no key press, and the palette must still follow.
    palettes->setCurrentIndex(5);
    EXPECT_EQ(window->GR()->nPalette, 6);
    chocolate.nPalette = 6;
    chocolate.LoadPalette();
    EXPECT_EQ(window->GR()->getPaletteColor(2), chocolate.getPaletteColor(2));
}

TEST_F(SettingsTest, LoadingThePalettesAgainLeavesSixRowsWithTheFirstSelected)
{
    // Moves off the first row, so the return to index 0 and palette 1 is a real change.
    window->cboPalette()->setCurrentIndex(3);
    window->LoadColorPalettes();
    // Rows added without clearing the old ones would make this 12.
    EXPECT_EQ(window->cboPalette()->count(), 6);
    EXPECT_EQ(window->cboPalette()->currentIndex(), 0);
    EXPECT_EQ(window->GR()->nPalette, 1);
}

// Counts the layout requests that reach a widget.
class LayoutRequests : public QObject
{
public:
    // The filter is installed on the watched widget itself, so requests sent to other widgets are
    // not counted.
    explicit LayoutRequests(QWidget *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::LayoutRequest ? 1 : 0;
        // Returning false lets the event go on to the widget, so counting doesn't suppress the
        // layout being watched for.
        return false;
    }
};

TEST_F(SettingsTest, ANewCaptionRepaintsItsLabelWithoutLayingOutItsPageAgain)
{
    chooseTab(4);
    // Switching tabs can leave layout requests queued. They are delivered before the counter
    // exists, or they would be blamed on the captions.
    QCoreApplication::processEvents();
    QLabel *caption = window->lblTitleTextSize();
    // A label whose size hint changes posts its request to its parent, so the page is watched, not
    // the label.
    LayoutRequests requests(caption->parentWidget());
    clickUp(window->spnTitleFontSize(), 30);
    // Layout requests are posted, not sent at once, so without this the count would be 0 even if
    // the clicks had caused some.
    QCoreApplication::processEvents();
    // A page laid out again sets the geometry of all its controls and has the
    // tab panel repaint, at every step.
    EXPECT_EQ(requests.count, 0);
    // The larger text stays inside the label's designed size.
    EXPECT_EQ(caption->size(), tableRow("lblTitleTextSize").rect.size());
}

} // namespace
