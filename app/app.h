#pragma once

#include <QApplication>

// The example application's application object. Its constructor adds
// nothing; its one addition is the last line of defence against an exception
// escaping an event handler, which under Qt would otherwise end the process.
class App : public QApplication
{
    Q_OBJECT

public:
    App(int &argc, char **argv);

    // Delivers the event; an exception that escapes it is written to the
    // "graphlet" log, shown in a message box and swallowed, and the program
    // keeps running.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    void reportUnhandled(const QString &what);
};
