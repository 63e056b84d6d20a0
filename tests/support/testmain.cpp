// Runs the tests inside a QApplication on the offscreen platform, with the
// chart's log lines and message boxes captured instead of shown.

#include "platform.h"
#include "testcapture.h"

#include <QApplication>
#include <QMutex>
#include <QMutexLocker>

#include <gtest/gtest.h>

#include <cstring>

namespace {

QMutex captureMutex;
QStringList capturedLog;
QStringList capturedMessages;
QtMessageHandler defaultHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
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

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    defaultHandler = qInstallMessageHandler(captureMessage);
    platform::setMessageBox([](QWidget *, const QString &text) {
        const QMutexLocker lock(&captureMutex);
        capturedMessages.append(text);
    });
    platform::setDrag([](QWidget *, const QImage &) {});
    platform::setPrintDialog([](QPrinter &) { return false; });

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
