#pragma once

#include "chartfixture.h"
#include "controltable.h"
#include "testcapture.h"
#include "window1.h"

#include <QPointer>
#include <QString>

#include <gtest/gtest.h>

class QAbstractButton;
class QAbstractSlider;
class UpDownArrows;

// The main window as a user meets it: built and shown through the shared
// instance before each test, closed (which deletes it) after. The helpers
// act on the real controls the way a user does, choosing the control's tab
// first.
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The control of the table row named name, as its kind.
    template <typename Control>
    Control *control(const char *name) const
    {
        return window->findChild<Control *>(QLatin1String(name));
    }

    // Makes page (1 to 7) of the tab panel current by clicking its tab.
    void chooseTab(int page);
    // Chooses the tab that holds control, if it is on one.
    void chooseTabOf(const QWidget *control);

    void click(QAbstractButton *button);
    void clickUp(UpDownArrows *arrows, int times = 1);
    void clickDown(UpDownArrows *arrows, int times = 1);
    // One key press on a slider or scroll bar (Right, Left, Home, End...).
    void press(QAbstractSlider *slider, Qt::Key key);
    // Moves a slider or scroll bar to value with the keyboard.
    void moveTo(QAbstractSlider *slider, int value);

    // Where control sits in the window's content.
    QPoint contentPosition(const QWidget *control) const;
    // The window's content size.
    QSize contentSize() const;
    // Sizes the window so that its content has size.
    void resizeContent(const QSize &size);

    QPointer<Window1> window;
};

// Closes window, which deletes it, and lets the deletion happen.
void closeWindow(Window1 *window);

// The row of the control table named name.
const ControlRow &tableRow(const char *name);

// The draws the chart made with data since the log was last cleared: each
// logs its title line.
int drawsLogged();

// Gives gr the margins the window opened with.
void restoreOpeningMargins(Graphlet *gr);

// Checks that every caption of window shows the chart's value and every
// control that sets a chart property shows the chart's setting.
void expectControlsShowChart(const Window1 *window);
