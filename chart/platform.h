#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// The platform services through which the chart meets the user: message
// boxes, the start of a drag and the print dialog. Each goes through one
// replaceable function so that an application can restyle it and a test can
// take its place instead of blocking on a modal dialog. Every setter returns
// the function it replaces; passing an empty function restores the default.
//
// The message box, the drag and the print dialog each run an event loop of
// their own, in which a window may be closed and deleted with its children:
// a caller that goes on afterwards first checks (with a QPointer) that it
// still exists.
namespace platform {

// Shows text to the user and waits until it is dismissed. The default is a
// modal QMessageBox.
using MessageBoxFunction = std::function<void(QWidget *parent, const QString &text)>;
MessageBoxFunction setMessageBox(MessageBoxFunction function);
void showMessage(QWidget *parent, const QString &text);

// Starts a drag of picture out of source. The default runs a QDrag carrying
// the picture as image data.
using DragFunction = std::function<void(QWidget *source, const QImage &picture)>;
DragFunction setDrag(DragFunction function);
void startDrag(QWidget *source, const QImage &picture);

// Shows the print dialog for printer; true when the user confirms. The
// default is a QPrintDialog without a parent window.
using PrintDialogFunction = std::function<bool(QPrinter &printer)>;
PrintDialogFunction setPrintDialog(PrintDialogFunction function);
bool runPrintDialog(QPrinter &printer);

} // namespace platform
