// The application object and the menu bar, without the main window.

#include "app.h"
#include "chartfixture.h"
#include "mainmenubar.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// One expected entry of the bar. The order test picks the rows of one menu and compares their
// names as a list; the caption test looks each row up by name. A new, renamed or moved entry
// therefore needs its row in the table below, at the same position within its menu.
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
    // The bar is shared through the accessor, so it is released after each test and the next one
    // starts by building its own. GoogleTest calls this even when an ASSERT has ended the test
    // body early.
    void TearDown() override { instance::releaseMenuBar(); }
};

TEST_F(MenuBarTest, HoldsTheFileAndEditMenusInOrder)
{
    const QMenuBar *bar = instance::MainMenuBar();
    const QList<QAction *> menus = bar->actions();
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
        // For FileMenu this collects just FileQuit, for EditMenu eight names with both separators.
        // Comparing whole lists catches missing, extra and swapped entries alike.
        QStringList expected;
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
        const QAction *action = bar->findChild<QAction *>(QLatin1String(row.name));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->isSeparator(), row.shortcut == nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(row.caption));
        // The null shortcut of a separator becomes an empty text here, because separators and the
        // Delete entry are both expected to have no keys. Null and "" differ only in the separator
        // check above.
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromUtf8(row.shortcut ? row.shortcut : "")));
        EXPECT_TRUE(action->isEnabled());
        EXPECT_TRUE(action->isVisible());
        // The string_view makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        EXPECT_EQ(action->menuRole() == QAction::QuitRole, row.name == std::string_view("FileQuit"));
    }
}

TEST_F(MenuBarTest, TheAccessorBuildsOneBarAndNeverHandsOutADestroyedOne)
{
    // A QPointer turns null when its object is deleted, which lets the test see the bar's end
    // without touching freed memory.
    QPointer<MainMenuBar> first = instance::MainMenuBar();
    EXPECT_EQ(instance::MainMenuBar(), first.data());
    EXPECT_EQ(first->findChildren<QMenu *>().size(), 2) << "menus built once";

    // A bar destroyed by its owner is not handed out again.
    delete first.data();
    // The new bar may land at the address of the old one, so comparing the two pointers would
    // prove nothing. Its two menus show that it was really built.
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
    // The counter goes up before the throw, so a click whose handler fails is still counted. The
    // first click throws a std::exception type, later ones an int.
    QObject::connect(&button, &QPushButton::clicked, [&clicks] {
        ++clicks;
        if (clicks == 1)
            throw std::runtime_error("the handler failed");
        throw 42;
    });
    button.show();

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("An error was not handled: the handler failed")});
    // The log line is the message's text with the source "App :: " in front.
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("App :: An error was not handled: the handler failed")});

    // Something not derived from std::exception is caught as well, and the
    // button still takes clicks.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(messages.texts().size(), 2);
    EXPECT_EQ(messages.texts().value(1), QStringLiteral("An error was not handled: an unknown error"));
}

} // namespace
