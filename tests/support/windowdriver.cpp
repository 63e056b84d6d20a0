#include "windowdriver.h"

#include "window1.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

namespace windowdriver {

bool closeAndDelete(Window1 *window)
{
    const QPointer<Window1> closing = window;
    closing->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closing.isNull();
}

int pageOf(const QTabWidget *panel, const QWidget *control)
{
    for (int index = 0; index < panel->count(); ++index)
        if (panel->widget(index)->isAncestorOf(control))
            return index;
    return -1;
}

void click(QAbstractButton *button)
{
    // A check box takes clicks on its box and caption only, not on the rest
    // of its width.
    const bool checkBox = qobject_cast<QCheckBox *>(button);
    const QPoint at = checkBox ? QPoint(button->height() / 2, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

} // namespace windowdriver
