// The application object and the menu bar, without the main window.

#include "app.h"
#include "chartfixture.h"
#include "displaycheck.h"
#include "mainmenubar.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Rows of one menu must stand in the order that menu shows them, because the order test compares
// whole lists of names. A shortcut of "" marks an ordinary entry without a key, as for EditClear,
// while nullptr marks a separator.
struct EntryRow
{
    const char *menu;
    const char *name;
    const char *caption;
    const char *shortcut;  // nullptr for a separator
};

// The bar's entries in menu order.
const EntryRow entryRows[] = {
    {"FileMenu", "FileQuit", "&Quit", "Ctrl+Q"},
    {"EditMenu", "EditUndo", "&Undo", "Ctrl+Z"},
    {"EditMenu", "EditSeparator1", "", nullptr},
    {"EditMenu", "EditCut", "Cu&t", "Ctrl+X"},
    {"EditMenu", "EditCopy", "&Copy", "Ctrl+C"},
    {"EditMenu", "EditPaste", "&Paste", "Ctrl+V"},
    {"EditMenu", "EditClear", "&Delete", ""},
    {"EditMenu", "EditSeparator2", "", nullptr},
    {"EditMenu", "EditSelectAll", "Select &All", "Ctrl+A"},
};

class MenuBarTest : public ::testing::Test
{
protected:
    // The accessor keeps its bar between calls, so without this release a test would start with
    // the bar an earlier one had used.
    void TearDown() override { instance::releaseMenuBar(); }
};

TEST_F(MenuBarTest, HoldsTheFileAndEditMenusInOrder)
{
    const QMenuBar *bar = instance::MainMenuBar();
    const QList<QAction *> menus = bar->actions();
    // This has to be an ASSERT because both elements are indexed below.
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->menu()->objectName(), QStringLiteral("FileMenu"));
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(menus[1]->menu()->objectName(), QStringLiteral("EditMenu"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("&Edit"));
}

TEST_F(MenuBarTest, EveryMenuHoldsItsEntriesInOrder)
{
    const QMenuBar *bar = instance::MainMenuBar();
    for (const char *menuName : {"FileMenu", "EditMenu"}) {
        const QMenu *menu = bar->findChild<QMenu *>(QLatin1String(menuName));
        ASSERT_NE(menu, nullptr) << menuName;
        QStringList expected;
        // Filtering the table by menu gives the expected list, so FileMenu expects only FileQuit
        // and EditMenu the other eight, separators included. Comparing complete lists catches
        // missing, extra and misplaced entries alike.
        for (const EntryRow &row : entryRows)
            if (qstrcmp(row.menu, menuName) == 0)
                expected.append(QLatin1String(row.name));
        QStringList actual;
        for (const QAction *action : menu->actions())
            actual.append(action->objectName());
        EXPECT_EQ(actual, expected) << menuName;
    }
}

TEST_F(MenuBarTest, EntriesHaveTheirCaptionsShortcutsAndKinds)
{
    const QMenuBar *bar = instance::MainMenuBar();
    for (const EntryRow &row : entryRows) {
        SCOPED_TRACE(row.name);
        // findChild searches the bar's descendants at any depth, so an entry is found through its
        // object name without going through its menu.
        const QAction *action = bar->findChild<QAction *>(QLatin1String(row.name));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->isSeparator(), row.shortcut == nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(row.caption));
        // Separators and entries without a key both have to compare equal to an empty key
        // sequence, so nullptr is turned into "" first.
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromUtf8(row.shortcut ? row.shortcut : "")));
        EXPECT_TRUE(action->isEnabled());
        EXPECT_TRUE(action->isVisible());
        // Both sides are booleans: FileQuit must have the quit role and no other row may. The
        // string_view makes this a comparison of characters rather than of pointers.
        EXPECT_EQ(action->menuRole() == QAction::QuitRole, row.name == std::string_view("FileQuit"));
    }
}

TEST_F(MenuBarTest, TheAccessorBuildsOneBarAndNeverHandsOutADestroyedOne)
{
    // A QPointer turns null when its object is destroyed, which lets the test watch a bar it
    // doesn't own.
    QPointer<MainMenuBar> first = instance::MainMenuBar();
    EXPECT_EQ(instance::MainMenuBar(), first.data());
    EXPECT_EQ(first->findChildren<QMenu *>().size(), 2) << "menus built once";

    // A bar destroyed by its owner is not handed out again.
    delete first.data();
    // The new bar could be allocated at the old one's address, so the test checks that it has its
    // two menus and not that the pointers differ.
    MainMenuBar *second = instance::MainMenuBar();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->actions().size(), 2);

    QPointer<MainMenuBar> released = second;
    instance::releaseMenuBar();
    EXPECT_TRUE(released.isNull());
    instance::releaseMenuBar();  // with nothing left to release
}

TEST(AppTest, AnExceptionFromAnEventHandlerIsReportedAndTheProgramGoesOn)
{
    const LogCapture log;
    const MessageCapture messages;
    QPushButton button(QStringLiteral("Throw"));
    int clicks = 0;
    // The count goes up before the throw, so it records clicks whose handler fails. The first
    // click throws a std::runtime_error and the second a plain int, to reach both kinds of report.
    QObject::connect(&button, &QPushButton::clicked, [&clicks] {
        ++clicks;
        if (clicks == 1)
            throw std::runtime_error("the handler failed");
        throw 42;
    });
    button.show();

    QTest::mouseClick(&button, Qt::LeftButton);
    // Comparing the whole list also shows that the error was reported once and not repeated.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("An error was not handled: the handler failed")});
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("App :: An error was not handled: the handler failed")});

    // Something not derived from std::exception is caught as well, and the
    // button still takes clicks.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(messages.texts().size(), 2);
    // value(1) yields an empty string if the second message is absent, so the check fails instead
    // of reading past the end.
    EXPECT_EQ(messages.texts().value(1), QStringLiteral("An error was not handled: an unknown error"));
}

struct DisplayCase
{
    const char *platform;
    const char *display;
    const char *waylandDisplay;
    // Rows that expect noDisplay set this to true, so the complaint there can only come from the
    // missing name and not from a failed probe.
    bool opens;           // what the probe of the X display finds
    const char *problem;  // the start of the sentence; nullptr for none
};

// The two beginnings part right after "graphical display", one going on with a colon and the other
// with "and", so startsWith can't take one problem for the other.
const char *const noDisplay = "graphlet-demo needs a graphical display: set DISPLAY";
const char *const deadDisplay = "graphlet-demo needs a graphical display and cannot open the display \":7\"";

const DisplayCase displayCases[] = {
    {"", ":7", "", true, nullptr},
    {"", ":7", "", false, deadDisplay},
    {"xcb", ":7", "", false, deadDisplay},
    {"xcb:nograb", ":7", "", false, deadDisplay},
    {"", "", "", true, noDisplay},
    {"xcb", "", "wayland-0", true, noDisplay},
    {"wayland", "", "", true, noDisplay},
    // Wayland is not probed; Qt reports its own failures there.
    {"wayland", "", "wayland-0", false, nullptr},
    {"", "", "wayland-0", false, nullptr},
    // Platforms that need no display.
    {"offscreen", "", "", false, nullptr},
    {"minimal", ":7", "", false, nullptr},
};

TEST(DisplayCheckTest, AMissingOrUnopenableDisplayGetsOnePlainSentence)
{
    for (const DisplayCase &c : displayCases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.platform << "\" \"" << c.display << "\" \"" << c.waylandDisplay
                                          << "\" " << c.opens);
        QByteArrayList probed;
        // The probe stands in for a real connection: it notes the name it was asked about and
        // gives the row's answer.
        const auto probe = [&](const QByteArray &display) {
            probed.append(display);
            return c.opens;
        };
        const QString problem = displaycheck::problem({c.platform, c.display, c.waylandDisplay}, probe);
        if (c.problem) {
            EXPECT_TRUE(problem.startsWith(QLatin1String(c.problem))) << problem.toStdString();
            EXPECT_TRUE(problem.endsWith(QLatin1String("or run it inside a desktop session.")))
                << problem.toStdString();
        } else {
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        }
        // This loop also passes when nothing was probed. It only requires that a probe, if made,
        // was given the row's display name.
        for (const QByteArray &display : probed)
            EXPECT_EQ(display, QByteArray(c.display));
    }
}

// Sets an environment variable for one scope.
class ScopedVariable
{
public:
    // The old state is read in the initialisers, before the body overwrites it. Only the name's
    // pointer is kept, so the string must outlive the object; a literal does.
    ScopedVariable(const char *name, const QByteArray &value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable()
    {
        // qgetenv returns an empty array for an unset variable as well as for an empty one, so
        // had_ decides between restoring and unsetting.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly in the middle of another scope.
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *name_;
    bool had_;
    QByteArray old_;
};

TEST(DisplayCheckTest, TheCommandLineOverridesTheEnvironment)
{
    const ScopedVariable platformVariable("QT_QPA_PLATFORM", "offscreen");
    const ScopedVariable displayVariable("DISPLAY", ":3");
    char program[] = "graphlet-demo";
    char displayOption[] = "-display";
    char display[] = ":5";
    char platformOption[] = "--platform";
    char platform[] = "xcb";
    // The count passed below is 5 and leaves out the closing nullptr, as in main. One option has a
    // single dash and the other two, so both spellings are covered.
    char *argv[] = {program, displayOption, display, platformOption, platform, nullptr};
    const displaycheck::Request request = displaycheck::fromProcess(5, argv);
    EXPECT_EQ(request.platform, QByteArray("xcb"));
    EXPECT_EQ(request.display, QByteArray(":5"));

    // With no options the values come from the environment set above, :3 and offscreen.
    char *plain[] = {program, nullptr};
    EXPECT_EQ(displaycheck::fromProcess(1, plain).display, QByteArray(":3"));
    EXPECT_EQ(displaycheck::fromProcess(1, plain).platform, QByteArray("offscreen"));
}

TEST(DisplayCheckTest, NoXServerAnswersOnADisplayThatNoneHolds)
{
    // The search skips each number that has a socket or a lock file. If 90 is taken and 91 has
    // neither, the name tested is ":91".
    int number = 90;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
           || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
        ++number;
    EXPECT_FALSE(displaycheck::canOpenX(':' + QByteArray::number(number)));
}

} // namespace
