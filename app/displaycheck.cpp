#include "displaycheck.h"

#include <QLibrary>
#include <QtGlobal>

#include <cstring>

namespace {

// The value of the command-line option name ("-name" or "--name", as Qt
// reads them), or fallback when it is not given.
QByteArray option(int argc, char **argv, const char *name, const QByteArray &fallback)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const char *arg = argv[i];
        if (arg[0] == '-' && arg[1] == '-')
            ++arg;
        if (arg[0] == '-' && std::strcmp(arg + 1, name) == 0)
            return QByteArray(argv[i + 1]);
    }
    return fallback;
}

// The first platform asked for, without its arguments.
QByteArray platformName(const QByteArray &platform)
{
    QByteArray name = platform;
    for (const char separator : {';', ':'}) {
        const qsizetype at = name.indexOf(separator);
        if (at >= 0)
            name.truncate(at);
    }
    return name.trimmed();
}

} // namespace

namespace displaycheck {

Request fromProcess(int argc, char **argv)
{
    return {option(argc, argv, "platform", qgetenv("QT_QPA_PLATFORM")),
            option(argc, argv, "display", qgetenv("DISPLAY")), qgetenv("WAYLAND_DISPLAY")};
}

bool canOpenX(const QByteArray &display)
{
    // Loaded at run time, as Qt's X11 platform loads it, so that the program
    // builds and starts without it where another platform is used.
    QLibrary xcb(QStringLiteral("xcb"), 1);
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using Disconnect = void (*)(void *);
    const auto connect = reinterpret_cast<Connect>(xcb.resolve("xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(xcb.resolve("xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(xcb.resolve("xcb_disconnect"));
    if (!connect || !hasError || !disconnect)
        return true;
    // xcb hands back a connection object even when it failed.
    void *connection = connect(display.constData(), nullptr);
    const bool opened = hasError(connection) == 0;
    disconnect(connection);
    return opened;
}

QString problem(const Request &request, const std::function<bool(const QByteArray &)> &canOpen)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QByteArray name = platformName(request.platform);
    const bool x11 = name == "xcb" || (name.isEmpty() && request.waylandDisplay.isEmpty());
    if (!x11 && name != "wayland" && !name.isEmpty())
        return QString();
    if (request.display.isEmpty() && (x11 || request.waylandDisplay.isEmpty()))
        return QStringLiteral(
            "graphlet-demo needs a graphical display: set DISPLAY, or run it inside a desktop session.");
    if (x11 && !canOpen(request.display))
        return QStringLiteral("graphlet-demo needs a graphical display and cannot open the display \"%1\": set "
                              "DISPLAY to a running one, or run it inside a desktop session.")
            .arg(QString::fromLocal8Bit(request.display));
#else
    Q_UNUSED(request);
    Q_UNUSED(canOpen);
#endif
    return QString();
}

} // namespace displaycheck
