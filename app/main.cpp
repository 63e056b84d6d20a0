// graphlet-demo: the example application around the chart control.

#include "app.h"
#include "displaycheck.h"
#include "mainmenubar.h"
#include "window1.h"

#include <cstdio>

int main(int argc, char **argv)
{
    const QString problem = displaycheck::problem(displaycheck::fromProcess(argc, argv));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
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
