#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

// Acts from inside the event loop of the next modal message box, as code
// running while a user reads the box would: once the box is open, notes its
// text and runs act (closing the window under it, say). A box that is still
// open a while after act is then dismissed, so a test never blocks on it.
class WhenMessageBoxOpens
{
public:
    explicit WhenMessageBoxOpens(std::function<void()> act);
    WhenMessageBoxOpens(const WhenMessageBoxOpens &) = delete;
    WhenMessageBoxOpens &operator=(const WhenMessageBoxOpens &) = delete;

    // The text of the box that opened; empty while none has.
    QString text() const { return text_; }
    // Whether act left the box open, so that it had to be dismissed.
    bool outlivedAct() const { return outlived_; }

private:
    void poll();

    std::function<void()> act_;
    QTimer timer_;
    QPointer<QMessageBox> box_;
    QElapsedTimer sinceAct_;
    QString text_;
    bool outlived_ = false;
};

// The real message box in place of the test session's capture, for one scope.
class ScopedRealMessageBox
{
public:
    ScopedRealMessageBox();
    ~ScopedRealMessageBox();
    ScopedRealMessageBox(const ScopedRealMessageBox &) = delete;
    ScopedRealMessageBox &operator=(const ScopedRealMessageBox &) = delete;

private:
    std::function<void(QWidget *, const QString &)> previous_;
};

// How many message boxes exist, shown or not.
int messageBoxesLeft();
