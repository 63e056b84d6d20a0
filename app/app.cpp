/*
 * Delivers events inside a try block, so an exception escaping a handler becomes a log entry and a
 * message box, and the event is reported as not handled.
 */
#include "app.h"

#include "debuglog.h"
#include "platform.h"

#include <exception>

App::App(int &argc, char **argv) : QApplication(argc, argv) {}

bool App::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        // what() returns plain bytes, decoded here in the system's local 8-bit encoding.
        reportUnhandled(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportUnhandled(QStringLiteral("an unknown error"));
    }
    return false;
}

void App::reportUnhandled(const QString &what)
{
    const QString text = QStringLiteral("An error was not handled: ") + what;
    // The chart's log, so that the application's diagnostics land beside the
    // chart's.
    qCCritical(lcGraphlet).noquote() << QStringLiteral("App :: ") + text;
    platform::showMessage(activeWindow(), text);
}
