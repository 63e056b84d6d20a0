/*
 * Drives the real main window with simulated mouse clicks and key presses, so tests go through the
 * same event handling as a user. The captured log and messages are emptied before the window is
 * fetched, which leaves a test whatever building it wrote, and again after it is closed. Helpers
 * that act on a control choose its tab first. The free functions look up control rows and count
 * draws in that captured log.
 */
#include "appfixture.h"

#include "updownarrows.h"
#include "windowdriver.h"

#include <QAbstractSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <cstring>

void WindowTest::SetUp()
{
    testcapture::clearLog();
    testcapture::clearMessages();
    window = instance::Window1();
    // A fatal failure in SetUp makes the test framework skip the test body, so tests can use
    // window without checking it.
    ASSERT_TRUE(window);
}

void WindowTest::TearDown()
{
    closeWindow(window);
    testcapture::clearLog();
    testcapture::clearMessages();
}

void WindowTest::chooseTab(int page)
{
    QTabBar *tabs = window->TabPanel1()->tabBar();
    // Pages count from 1 and tabs from 0.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page - 1).center());
    ASSERT_EQ(window->TabPanel1()->currentIndex(), page - 1);
}

void WindowTest::chooseTabOf(const QWidget *control)
{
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
    // value must lie within the slider's range, because the loops end only once the slider itself
    // gets there.
    while (slider->value() < value)
        QTest::keyClick(slider, Qt::Key_Right);
    while (slider->value() > value)
        QTest::keyClick(slider, Qt::Key_Left);
}

QPoint WindowTest::contentPosition(const QWidget *control) const
{
    return control->mapTo(window->centralWidget(), QPoint());
}

QSize WindowTest::contentSize() const
{
    return window->centralWidget()->size();
}

void WindowTest::resizeContent(const QSize &size)
{
    // The height around the content is kept: a window of 430 with content of 400 asked for 500
    // becomes 530.
    window->resize(size.width(), size.height() + window->height() - contentSize().height());
}

void closeWindow(Window1 *window)
{
    // The fixture's QPointer turns null when a test has already deleted the window.
    if (!window)
        return;
    EXPECT_TRUE(windowdriver::closeAndDelete(window)) << "a closed window is deleted";
}

const ControlRow &tableRow(const char *name)
{
    for (const ControlRow &row : controlTable())
        if (std::strcmp(row.name, name) == 0)
            return row;
    ADD_FAILURE() << "no control " << name;
    // A reference has to be returned after the failure is recorded, so the first row stands in.
    return controlTable().front();
}

int drawsLogged()
{
    int draws = 0;
    for (const QString &line : testcapture::logLines())
        draws += line.startsWith(QLatin1String("GR :: titleFont: ")) ? 1 : 0;
    return draws;
}
