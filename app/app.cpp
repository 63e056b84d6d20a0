#include "app.h"

#include "platform.h"

#include <QLoggingCategory>

#include <exception>

namespace {
// The chart's log category, so that the application's diagnostics land in
// the same log as the chart's.
Q_LOGGING_CATEGORY(lcApp, "graphlet")
} // namespace

App::App(int &argc, char **argv) : QApplication(argc, argv) {}

bool App::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        reportUnhandled(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportUnhandled(QStringLiteral("an unknown error"));
    }
    return false;
}

void App::reportUnhandled(const QString &what)
{
    const QString text = QStringLiteral("An error was not handled: ") + what;
    qCCritical(lcApp).noquote() << QStringLiteral("App :: ") + text;
    platform::showMessage(activeWindow(), text);
}
