// Ending the program: each test runs the real event loop, the way main does,
// and ends it the way a user would.

#include "appfixture.h"

#include "mainmenubar.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs the event loop with user's action queued; a loop that has not ended
// after a few seconds ends with status 2.
int runUntilQuit(const std::function<void()> &userAction)
{
    QTimer::singleShot(0, qApp, userAction);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    watchdog.start(5000);
    return QCoreApplication::exec();
}

struct QuitCase
{
    const char *what;
    std::function<void(Window1 *)> action;
};

const QuitCase quitCases[] = {
    {"Ctrl+Q",
     [](Window1 *window) {
         window->activateWindow();
         if (QTest::qWaitForWindowActive(window))
             QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
     }},
    {"File > Quit", [](Window1 *window) { window->FileQuit()->trigger(); }},
    {"closing the window", [](Window1 *window) { window->close(); }},
};

TEST(QuitTest, QuittingOrClosingTheWindowEndsTheEventLoop)
{
    for (const QuitCase &c : quitCases) {
        SCOPED_TRACE(c.what);
        const QPointer<Window1> window = instance::Window1();
        const QPointer<MainMenuBar> bar = instance::MainMenuBar();
        EXPECT_EQ(runUntilQuit([&] { c.action(window); }), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << "the window was closed, and so deleted";
        EXPECT_TRUE(bar.isNull()) << "with the menu bar it owned";
        instance::releaseMenuBar();
    }
}

} // namespace
