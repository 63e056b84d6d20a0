/*
 * Prepares the process-wide state a test runs in and keeps what the chart reports. The environment
 * functions change variables that Qt reads at startup, so they come before the application object,
 * and installCaptures comes after it. From then on the message handler and the message box
 * replacement append to two lists, which tests read and empty through testcapture. One mutex
 * guards both lists.
 */
#include "testsession.h"

#include "platform.h"
#include "testcapture.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>

#include <cstring>

namespace {

QMutex captureMutex;
QStringList capturedLog;
QStringList capturedMessages;
QtMessageHandler defaultHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The name must match exactly: a message from "graphlet.io" would go on to the default
    // handler. The null test comes first because strcmp needs a real string.
    if (context.category && std::strcmp(context.category, "graphlet") == 0) {
        const QMutexLocker lock(&captureMutex);
        capturedLog.append(message);
        return;
    }
    defaultHandler(type, context, message);
}

} // namespace

namespace testcapture {

void clearLog()
{
    const QMutexLocker lock(&captureMutex);
    capturedLog.clear();
}

QStringList logLines()
{
    const QMutexLocker lock(&captureMutex);
    // The copy is made while the lock is held, so later messages don't change what the caller got.
    return capturedLog;
}

void clearMessages()
{
    const QMutexLocker lock(&captureMutex);
    capturedMessages.clear();
}

QStringList messages()
{
    const QMutexLocker lock(&captureMutex);
    return capturedMessages;
}

} // namespace testcapture

namespace testsession {

void useOffscreenPlatform()
{
    // A variable that is set but empty counts as unset here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The per-user folders that are not named here follow HOME once their
// variables are gone.
bool useFreshHome(const QTemporaryDir &home)
{
    const QDir dir(home.path());
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    // Any failure returns before the first qputenv, leaving the environment as it was.
    if (!home.isValid() || !dir.mkpath(QStringLiteral(".config")) || !dir.mkpath(QStringLiteral("Documents"))
        || !dir.mkpath(runtime)
        || !QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return false;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    // Qt wants a runtime folder of the user's own, readable by nobody else.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    for (const char *name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    return true;
}

void installCaptures()
{
    // The tests read the chart's debug lines, which are off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("graphlet.debug=true"));
    // Install only once: a second call would get captureMessage back as defaultHandler, and
    // forwarding would recurse without end.
    defaultHandler = qInstallMessageHandler(captureMessage);
    platform::setMessageBox([](QWidget *, const QString &text) {
        const QMutexLocker lock(&captureMutex);
        capturedMessages.append(text);
    });
    platform::setDrag([](QWidget *, const QImage &) {});
    platform::setPrintDialog([](QPrinter &) { return false; });
}

} // namespace testsession
