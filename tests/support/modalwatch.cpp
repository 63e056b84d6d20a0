/*
 * Watches for a modal message box with a timer, which the box's own event loop keeps serving while
 * the code that opened it waits. The first box found has its text noted and act run; later polls
 * stop once it is deleted or reject it after a second. The rest swaps the box function for a scope
 * and counts boxes.
 */
#include "modalwatch.h"

#include "platform.h"

#include <QApplication>

WhenMessageBoxOpens::WhenMessageBoxOpens(std::function<void()> act) : act_(std::move(act))
{
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

void WhenMessageBoxOpens::poll()
{
    if (sinceAct_.isValid()) {
        // Deleting a closed window waits until its loop handles the events
        // posted so far.
        if (!box_) {
            timer_.stop();
        } else if (sinceAct_.elapsed() > 1000) {
            timer_.stop();
            outlived_ = true;
            box_->reject();
        }
        return;
    }
    box_ = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box_)
        return;
    text_ = box_->text();
    // Started before act, so that a poll from an event loop inside act goes to the waiting branch
    // and does not run act again.
    sinceAct_.start();
    act_();
}

ScopedRealMessageBox::ScopedRealMessageBox() : previous_(platform::setMessageBox({}))
{
}

ScopedRealMessageBox::~ScopedRealMessageBox()
{
    platform::setMessageBox(previous_);
}

int messageBoxesLeft()
{
    int boxes = 0;
    for (const QWidget *widget : QApplication::allWidgets())
        boxes += qobject_cast<const QMessageBox *>(widget) ? 1 : 0;
    return boxes;
}
