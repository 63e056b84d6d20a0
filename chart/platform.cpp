#include "platform.h"

#include <QDrag>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

#include <utility>

namespace platform {
namespace {

void defaultMessageBox(QWidget *parent, const QString &text)
{
    // On the heap, and deleted only if it still exists: a parent deleted
    // while the box is open (its window closed from inside the box's event
    // loop) deletes the box with it, and a box on the stack would then be
    // freed a second time.
    const QPointer<QMessageBox> box = new QMessageBox(parent);
    box->setText(text);
    box->exec();
    delete box.data();
}

void defaultDrag(QWidget *source, const QImage &picture)
{
    // On the heap because Qt deletes the drag object itself once the drag is over; the drag in
    // turn owns the mime data.
    auto *drag = new QDrag(source);
    auto *data = new QMimeData;
    data->setImageData(picture);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

bool defaultPrintDialog(QPrinter &printer)
{
    QPrintDialog dialog(&printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

// Returns a reference so that callers can both invoke and overwrite the function. The local static
// is built on first use, so a setter also works during another file's static initialisation.
MessageBoxFunction &messageBox()
{
    static MessageBoxFunction function = defaultMessageBox;
    return function;
}

DragFunction &drag()
{
    static DragFunction function = defaultDrag;
    return function;
}

PrintDialogFunction &printDialog()
{
    static PrintDialogFunction function = defaultPrintDialog;
    return function;
}

template <typename Function>
Function replace(Function &slot, Function replacement, Function fallback)
{
    // An empty replacement selects the fallback, so the slot always holds something callable and
    // callers need no check.
    return std::exchange(slot, replacement ? std::move(replacement) : std::move(fallback));
}

} // namespace

MessageBoxFunction setMessageBox(MessageBoxFunction function)
{
    return replace(messageBox(), std::move(function), MessageBoxFunction(defaultMessageBox));
}

void showMessage(QWidget *parent, const QString &text)
{
    messageBox()(parent, text);
}

DragFunction setDrag(DragFunction function)
{
    return replace(drag(), std::move(function), DragFunction(defaultDrag));
}

void startDrag(QWidget *source, const QImage &picture)
{
    drag()(source, picture);
}

PrintDialogFunction setPrintDialog(PrintDialogFunction function)
{
    return replace(printDialog(), std::move(function), PrintDialogFunction(defaultPrintDialog));
}

bool runPrintDialog(QPrinter &printer)
{
    return printDialog()(printer);
}

} // namespace platform
