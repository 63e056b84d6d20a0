// graphlet-demo: the example application around the chart control.

#include "app.h"
#include "mainmenubar.h"
#include "window1.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

namespace {

// Without a display Qt's X11 and Wayland platforms abort with a long
// plugin report; a user is better served by one plain sentence.
bool lacksDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool needsDisplay = platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
    return needsDisplay && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

} // namespace

int main(int argc, char **argv)
{
    if (lacksDisplay()) {
        std::fputs("graphlet-demo needs a graphical display: set DISPLAY, or run it inside a desktop session.\n",
                   stderr);
        return 1;
    }

    App app(argc, argv);
    // Built before the window, which takes it over as its own menu bar.
    instance::MainMenuBar();
    instance::Window1();
    const int status = app.exec();
    instance::releaseMenuBar();
    return status;
}
