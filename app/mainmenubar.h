#pragma once

#include <QMenuBar>

// The application's menu bar: the File menu with Quit, the Edit menu with
// the standard entries. The entries are found by their object names; only
// Quit does something of the program's own.
class MainMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    MainMenuBar();

    void FileMenu();
    void EditMenu();
};

// The single shared menu bar. The application and the main window use the
// same object: the window takes it over when it sets it as its menu bar.
namespace instance {

// The shared menu bar, built on first use. The reference is weak, so once the
// window that owned the bar is gone the next call builds a new one rather
// than hand out a destroyed object.
::MainMenuBar *MainMenuBar();

// Empties the shared reference first, then destroys the bar if it still
// exists. For the end of the program.
void releaseMenuBar();

} // namespace instance
