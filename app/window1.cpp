// The main window's frame, its opening and its menu entries; and the shared
// instance through which the example buttons reach it.

#include "window1.h"

#include "controltable.h"
#include "edgelayout.h"
#include "graphlet.h"
#include "mainmenubar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

constexpr double version = 5.4;
// The limits of the content, on both axes.
constexpr int smallestSide = 64;
constexpr int largestSide = 32000;

// The entry of the window's menu bar named name, menus and items alike.
template <typename Entry>
Entry *menuEntry(const QMainWindow *window, const char *name)
{
    return window->menuBar()->findChild<Entry *>(QLatin1String(name));
}

} // namespace

Window1::Window1()
{
    Layout();
    CreateControls();
}

void Window1::Layout()
{
    setMenuBar(instance::MainMenuBar());

    // The frame's sizes are those of the content below the menu bar, which
    // is what the controls' positions are measured in.
    auto *content = new QWidget;
    new EdgeLayout(content, QRect(QPoint(), contentDesign));
    setCentralWidget(content);
    resizeContent(contentDesign);
    content->setMinimumSize(smallestSide, smallestSide);
    content->setMaximumSize(largestSide, largestSide);
    setMaximumSize(largestSide, largestSide + menuBarHeight(largestSide));

    setWindowTitle(QStringLiteral("Graphlet - v"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
}

int Window1::menuBarHeight(int width) const
{
    // A native menu bar, as on a Mac, takes no room in the window.
    const QMenuBar *bar = menuBar();
    return bar->isNativeMenuBar() ? 0 : bar->heightForWidth(width);
}

void Window1::resizeContent(const QSize &size)
{
    resize(size.width(), size.height() + menuBarHeight(size.width()));
}

void Window1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    // The window's Open relies on the chart's having run, whatever order Qt
    // shows the two in.
    GR()->open();
    Open();
}

void Window1::Open()
{
    move(50, 50);
    resize(width(), height() + 10);
    setWindowTitle(windowTitle() + QString::number(version));
    GR()->marginTop = 25;
    LoadColorPalettes();
    showMarginValues();
    showLegendValues();
    showFontInfo();
    GR()->nPalette = 5;
    ExampleBar1();
    showChartValues();
}

QMenu *Window1::EditMenu() const
{
    return menuEntry<QMenu>(this, "EditMenu");
}

QAction *Window1::EditSelectAll() const
{
    return menuEntry<QAction>(this, "EditSelectAll");
}

QAction *Window1::EditSeparator2() const
{
    return menuEntry<QAction>(this, "EditSeparator2");
}

QAction *Window1::EditClear() const
{
    return menuEntry<QAction>(this, "EditClear");
}

QAction *Window1::EditPaste() const
{
    return menuEntry<QAction>(this, "EditPaste");
}

QAction *Window1::EditCopy() const
{
    return menuEntry<QAction>(this, "EditCopy");
}

QAction *Window1::EditCut() const
{
    return menuEntry<QAction>(this, "EditCut");
}

QAction *Window1::EditSeparator1() const
{
    return menuEntry<QAction>(this, "EditSeparator1");
}

QAction *Window1::EditUndo() const
{
    return menuEntry<QAction>(this, "EditUndo");
}

QMenu *Window1::FileMenu() const
{
    return menuEntry<QMenu>(this, "FileMenu");
}

QAction *Window1::FileQuit() const
{
    return menuEntry<QAction>(this, "FileQuit");
}

namespace instance {

::Window1 *Window1()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<::Window1 *>(widget);
        if (window && window->isVisible())
            return window;
    }
    auto *window = new ::Window1;
    window->show();
    return window;
}

} // namespace instance
