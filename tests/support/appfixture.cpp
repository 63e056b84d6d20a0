/*
 * Drives the main window with simulated clicks and key presses, and compares what its labels,
 * sliders and check boxes show with the chart's properties. The input helpers bring the control's
 * tab to the front before they send events to it. The captured log and messages are shared by the
 * whole process, so they are emptied on both sides of each test. The free functions work on a
 * window or chart passed in, so they also serve tests that hold their own.
 */
#include "appfixture.h"

#include "updownarrows.h"
#include "windowdriver.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <cstring>

void WindowTest::SetUp()
{
    // Cleared before the window is asked for, so that what its opening logs is still there for the
    // test to read.
    testcapture::clearLog();
    testcapture::clearMessages();
    window = instance::Window1();
    ASSERT_TRUE(window);
}

void WindowTest::TearDown()
{
    // Closing comes before clearing, so that anything logged on the way out does not reach the
    // next test. If the test has already closed the window, the QPointer is null and this call
    // does nothing.
    closeWindow(window);
    testcapture::clearLog();
    testcapture::clearMessages();
}

void WindowTest::chooseTab(int page)
{
    QTabBar *tabs = window->TabPanel1()->tabBar();
    // Pages count from 1 and the tab bar from 0, so page 3 clicks the middle of tab 2.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page - 1).center());
    // A failed ASSERT leaves only this helper; the code that called it runs on.
    ASSERT_EQ(window->TabPanel1()->currentIndex(), page - 1);
}

void WindowTest::chooseTabOf(const QWidget *control)
{
    // The page found here counts from 0, and a negative one means that the control is on no tab,
    // in which case the current tab stays.
    const int page = windowdriver::pageOf(window->TabPanel1(), control);
    if (page >= 0)
        chooseTab(page + 1);
}

void WindowTest::click(QAbstractButton *button)
{
    chooseTabOf(button);
    windowdriver::click(button);
}

void WindowTest::clickUp(UpDownArrows *arrows, int times)
{
    chooseTabOf(arrows);
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
}

void WindowTest::clickDown(UpDownArrows *arrows, int times)
{
    chooseTabOf(arrows);
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(arrows->downButton(), Qt::LeftButton);
}

void WindowTest::press(QAbstractSlider *slider, Qt::Key key)
{
    chooseTabOf(slider);
    QTest::keyClick(slider, key);
}

void WindowTest::moveTo(QAbstractSlider *slider, int value)
{
    chooseTabOf(slider);
    // At most one of the two loops has work when a key press moves the slider by 1: from 3 to 5
    // the first presses Right twice and the second is skipped. The value must lie within the
    // slider's range, since a loop ends only once the slider reaches or passes it.
    while (slider->value() < value)
        QTest::keyClick(slider, Qt::Key_Right);
    while (slider->value() > value)
        QTest::keyClick(slider, Qt::Key_Left);
}

QPoint WindowTest::contentPosition(const QWidget *control) const
{
    // Maps the control's top left corner; the central widget must be an ancestor of the control.
    return control->mapTo(window->centralWidget(), QPoint());
}

QSize WindowTest::contentSize() const
{
    return window->centralWidget()->size();
}

void WindowTest::resizeContent(const QSize &size)
{
    // The window's height less the content's is what the window needs for its other parts: at 600
    // with content of 570, asking for 400 resizes to 430. The width is passed on unchanged, so
    // this counts on the content being as wide as the window.
    window->resize(size.width(), size.height() + window->height() - contentSize().height());
}

void closeWindow(Window1 *window)
{
    if (!window)
        return;
    EXPECT_TRUE(windowdriver::closeAndDelete(window)) << "a closed window is deleted";
}

const ControlRow &tableRow(const char *name)
{
    for (const ControlRow &row : controlTable())
        if (std::strcmp(row.name, name) == 0)
            return row;
    // A reference has to be returned, so an unknown name marks the test as failed and hands back
    // the first row.
    ADD_FAILURE() << "no control " << name;
    return controlTable().front();
}

int drawsLogged()
{
    int draws = 0;
    for (const QString &line : testcapture::logLines())
        draws += line.startsWith(QLatin1String("GR :: titleFont: ")) ? 1 : 0;
    return draws;
}

void restoreOpeningMargins(Graphlet *gr)
{
    // Sets the fields alone; nothing here redraws the chart.
    gr->marginTop = 25;
    gr->marginLeft = gr->marginBottom = gr->marginRight = 0;
}

namespace {

QString locationName(int location, const QStringList &names)
{
    // Locations count from 1: location 2 gives names[1]. Zero or a number past the list gives an
    // empty string, so the expected caption is then its prefix alone.
    return location >= 1 && location <= names.size() ? names[location - 1] : QString();
}

} // namespace

void expectControlsShowChart(const Window1 *window)
{
    const Graphlet *gr = window->GR();
    const auto number = [](int value) { return QString::number(value); };
    const auto sliderValue = [window](const char *name) {
        // Looked up as QAbstractSlider, the common base, so that sliders and scroll bars are both
        // found.
        return window->findChild<QAbstractSlider *>(QLatin1String(name))->value();
    };
    // The two counts are compared with their own sliders, the other numbers with the chart's
    // properties.
    const std::pair<const char *, QString> captions[] = {
        {"lblSeries", "Series Count: " + number(sliderValue("sldSeriesCount"))},
        {"lblValues", "Value Count: " + number(sliderValue("sldValueCount"))},
        {"lblLineChartNodeSize", "Line Chart :: nodeSize: " + number(gr->nodeSize)},
        {"lblShadow", "shadowSize: " + number(gr->shadowSize)},
        {"lblSeriesLabelLocation", "Series Label Loc: " + number(gr->labelSeriesLocation)},
        {"lbllabelValueLocation",
         "labelValueLocation: "
             + locationName(gr->labelValueLocation, {"1 (Top)", "2 (Bottom)", "3 (Center Vertically)"})},
        {"lblTitleTextSize", "titleTextSize: " + number(gr->titleTextSize)},
        {"lblLabelTextSize", "labelTextSize: " + number(gr->labelTextSize)},
        {"lblMarginTop", "marginTop: " + number(gr->marginTop)},
        {"lblMarginLeft", "marginLeft: " + number(gr->marginLeft)},
        {"lblMarginBottom", "marginBottom: " + number(gr->marginBottom)},
        {"lblMarginRight", "marginRight: " + number(gr->marginRight)},
        {"lblChartWidth", "chartWidth: " + number(gr->chartWidth)},
        {"lblChartHeight", "chartHeight: " + number(gr->chartHeight)},
        {"lblLegendNodeSize", "legendNodeSize: " + number(gr->legendNodeSize)},
        {"lblLegendPadding", "legendPadding: " + number(gr->legendPadding)},
        {"lblLegendLineSpacing", "legendLineSpacing: " + number(gr->legendLineSpacing)},
        {"lblLegendTextSize", "legendTextSize: " + number(gr->legendTextSize)},
        {"lblLegendLocation", "legendLocation: "
                                  + locationName(gr->legendLocation,
                                                 {"1: Right", "2: Left", "3: Bottom (TBD)", "4: Top (TBD)"})},
        {"lblPalette", "Color Palette"},
    };
    // EXPECT rather than ASSERT, so one run reports each caption that differs, by its label's
    // name.
    for (const auto &[label, text] : captions)
        EXPECT_EQ(window->findChild<QLabel *>(QLatin1String(label))->text(), text) << label;

    const std::pair<const char *, int> ranges[] = {
        {"sldNodeSize", gr->nodeSize},
        {"sldShadow", gr->shadowSize},
        {"scrSeriesValueLocation", gr->seriesValueLocation},
        {"ScrSeriesLabelLocation", gr->labelSeriesLocation},
        {"sldLabelValueLocation", gr->labelValueLocation},
    };
    for (const auto &[name, value] : ranges)
        EXPECT_EQ(sliderValue(name), value) << name;

    // The chart holds rules as a number and the box stands for exactly 2; with any other number it
    // must be unchecked.
    const std::pair<const char *, bool> boxes[] = {
        {"chkRules", gr->rules == 2},
        {"chkSeriesValues", gr->seriesValues},
        {"chkLabelSeries", gr->labelSeries},
        {"chkLabelShadow", gr->labelShadow},
        {"chkLabelValues", gr->labelValues},
        {"chkShowLegend", gr->legendShow},
        {"chkLegendBorder", gr->legendBorder},
        {"chkShowMargins", gr->showMargins},
    };
    for (const auto &[name, checked] : boxes)
        EXPECT_EQ(window->findChild<QCheckBox *>(QLatin1String(name))->isChecked(), checked) << name;
}
