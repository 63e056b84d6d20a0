#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Whether the window can appear. Without a display, or with one that cannot
// be opened, Qt's X11 and Wayland platforms abort with a long plugin report;
// a user is better served by one plain sentence and an exit status of 1.
namespace displaycheck {

// What the process asks Qt for.
struct Request
{
    QByteArray platform;        // the -platform argument, else QT_QPA_PLATFORM
    QByteArray display;         // the -display argument, else DISPLAY
    QByteArray waylandDisplay;  // WAYLAND_DISPLAY
};

// The request of this process: its command line and environment.
Request fromProcess(int argc, char **argv);

// Whether an X client can connect to display. True when the X library itself
// cannot be loaded: then Qt's own report says more than this check can.
bool canOpenX(const QByteArray &display);

// The sentence for a user when the window cannot appear; empty when it can,
// or when the platform asked for is one that needs no display or that this
// check cannot probe.
QString problem(const Request &request, const std::function<bool(const QByteArray &)> &canOpen = canOpenX);

} // namespace displaycheck
