/*
 * Builds the menu bar on demand and hands the same object to later callers through a weak pointer.
 * The constructor fills the File menu, then the Edit menu, and gives each menu and entry an object
 * name by which it can be looked up. Quit is connected to the application object, so that object
 * must exist before the bar is built; the Edit actions are connected to nothing here.
 */
#include "mainmenubar.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace {

// One Edit entry: a separator has no caption and no shortcut.
struct EditEntry
{
    const char *name;
    const char *caption;
    const char *shortcut;
    bool separator;
};

constexpr EditEntry editEntries[] = {
    {"EditUndo", "&Undo", "Ctrl+Z", false},
    {"EditSeparator1", nullptr, nullptr, true},
    {"EditCut", "Cu&t", "Ctrl+X", false},
    {"EditCopy", "&Copy", "Ctrl+C", false},
    {"EditPaste", "&Paste", "Ctrl+V", false},
    {"EditClear", "&Delete", "", false},
    {"EditSeparator2", nullptr, nullptr, true},
    {"EditSelectAll", "Select &All", "Ctrl+A", false},
};

// Becomes null by itself when the bar is destroyed, for instance along with the window that took
// it over.
QPointer<::MainMenuBar> implicitInstance;

QMenu *newMenu(QMenuBar *bar, const char *name, const char *caption)
{
    // The bar as parent owns the menu, since addMenu takes no ownership, and makes it reachable
    // through the findChild calls below.
    auto *menu = new QMenu(bar);
    menu->setObjectName(QLatin1String(name));
    menu->setTitle(QString::fromUtf8(caption));
    return menu;
}

} // namespace

MainMenuBar::MainMenuBar()
{
    FileMenu();
    EditMenu();
}

void MainMenuBar::FileMenu()
{
    addMenu(newMenu(this, "FileMenu", "&File"));

    auto *quit = new QAction(this);
    quit->setObjectName(QStringLiteral("FileQuit"));
    quit->setText(QStringLiteral("&Quit"));
    quit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    // On a Mac the quit entry moves to the application menu.
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit);
    findChild<QMenu *>(QStringLiteral("FileMenu"))->addAction(quit);
}

void MainMenuBar::EditMenu()
{
    addMenu(newMenu(this, "EditMenu", "&Edit"));

    for (const EditEntry &entry : editEntries) {
        auto *action = new QAction(this);
        action->setObjectName(QLatin1String(entry.name));
        // A separator's caption and shortcut are null and are not read.
        if (entry.separator) {
            action->setSeparator(true);
        } else {
            action->setText(QString::fromUtf8(entry.caption));
            action->setShortcut(QKeySequence(QString::fromUtf8(entry.shortcut)));
        }
        findChild<QMenu *>(QStringLiteral("EditMenu"))->addAction(action);
    }
}

namespace instance {

::MainMenuBar *MainMenuBar()
{
    // Stored only once built, so that nobody sees a bar without its menus.
    if (!implicitInstance)
        implicitInstance = new ::MainMenuBar;
    return implicitInstance;
}

void releaseMenuBar()
{
    ::MainMenuBar *bar = implicitInstance;
    // Deleting null does nothing, so a bar that went with its window is not deleted twice.
    implicitInstance = nullptr;
    delete bar;
}

} // namespace instance
