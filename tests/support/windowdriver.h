#pragma once

class QAbstractButton;
class QTabWidget;
class QWidget;
class Window1;

// What the tests and the benchmarks share when they drive the main window as
// a user does. Each caller reacts to a failure in its own way.
namespace windowdriver {

// Closes window, which deletes it, and lets the deletion happen; true when
// the window is gone.
bool closeAndDelete(Window1 *window);

// The index of panel's page that holds control; -1 when it is on none.
int pageOf(const QTabWidget *panel, const QWidget *control);

// Clicks button where a user would.
void click(QAbstractButton *button);

} // namespace windowdriver
