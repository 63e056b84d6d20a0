#include "graphlet.h"

#include "paintergraphics.h"
#include "platform.h"
#include "printpage.h"
#include "savefile.h"
#include "savetarget.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>

namespace {

constexpr char pngFormat[] = "png";

// A fresh sheet of the given size: white, so that a chart with no data still
// gives a clean picture rather than uninitialised memory. A control with no
// pixels gives a null picture.
QImage blankPicture(const QSize &size, QImage::Format format)
{
    if (size.isEmpty())
        return QImage();
    QImage picture(size, format);
    if (!picture.isNull())
        picture.fill(Qt::white);
    return picture;
}

// The image format that matches the colour depth of the first screen. Depths
// that QPainter cannot draw on, and a missing screen, fall back to 32 bits.
QImage::Format screenFormat()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    switch (screen ? screen->depth() : 32) {
    case 15:
        return QImage::Format_RGB555;
    case 16:
        return QImage::Format_RGB16;
    case 24:
        return QImage::Format_RGB888;
    case 30:
        return QImage::Format_RGB30;
    default:
        return QImage::Format_RGB32;
    }
}

// The Documents folder, or why no file can be saved into it. Qt never
// creates the folder, and neither does the chart.
QString documentsFolder(QString *reason)
{
    const QString home = QFile::decodeName(qgetenv("HOME"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    *reason = savetarget::folderProblem(home, savetarget::entryAt(home, true), folder,
                                        savetarget::entryAt(folder, true));
    return reason->isEmpty() ? folder : QString();
}

} // namespace

QImage Graphlet::drawPicture(QImage::Format format)
{
    QImage picture = blankPicture(size(), format);
    if (!picture.isNull()) {
        PainterGraphics g(&picture);
        drawToGraphics(g);
    }
    return picture;
}

bool Graphlet::MouseDown(int, int)
{
    const QImage picture = drawPicture(screenFormat());
    if (!picture.isNull())
        platform::startDrag(this, picture);
    return false;
}

void Graphlet::copyChart()
{
    const QImage picture = drawPicture(QImage::Format_ARGB32_Premultiplied);
    // An empty control leaves the clipboard as it was rather than clearing it.
    if (!picture.isNull())
        QGuiApplication::clipboard()->setImage(picture);
}

bool Graphlet::saveChart(const QString &fileName, QString *savedName)
{
    if (savedName)
        savedName->clear();
    const QImage picture = drawPicture(QImage::Format_RGB32);

    if (!QImageWriter::supportedImageFormats().contains(pngFormat)) {
        log(QStringLiteral(" :: Cannot export as a PNG"));
        return false;
    }

    // Each message box below is the last thing the save does: its event loop
    // may close the window and take the chart with it.
    QString reason = savetarget::refusedName(fileName);
    const QString folder = reason.isEmpty() ? documentsFolder(&reason) : QString();
    if (reason.isEmpty())
        reason = savetarget::takenNameProblem(fileName,
                                              savetarget::entryAt(QDir(folder).filePath(fileName), false));
    if (!reason.isEmpty()) {
        platform::showMessage(this, QStringLiteral("Cannot save: ") + reason);
        return false;
    }

    // Encoded in memory first so that the file is written in one go.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, pngFormat);
    if (!writer.write(picture)) {
        platform::showMessage(this, QStringLiteral("Cannot save for IO Error: ") + writer.errorString());
        return false;
    }
    buffer.close();

    // An existing file keeps its content: the picture goes under the first
    // free name beside it.
    const savefile::NewFile file = savefile::writeNewFile(
        folder, savetarget::candidateCount, [&](int n) { return savetarget::candidateName(fileName, n); }, encoded);
    switch (file.outcome) {
    case savefile::NewFile::Outcome::written:
        if (savedName)
            *savedName = file.name;
        return true;
    case savefile::NewFile::Outcome::noFreeName:
        platform::showMessage(this, QStringLiteral("Cannot save: ") + savetarget::noFreeName(fileName));
        return false;
    case savefile::NewFile::Outcome::failed:
        break;
    }
    platform::showMessage(this, QStringLiteral("Cannot save for IO Error: ") + file.reason);
    return false;
}

void Graphlet::printChart()
{
    // Screen resolution, so that the chart's pixel sizes keep their size on
    // paper instead of shrinking to printer dots.
    QPrinter printer(QPrinter::ScreenResolution);
    if (pageSetup)
        printer.setPageLayout(*pageSetup);
    // The dialog runs an event loop of its own, in which the window may close
    // and take the chart with it.
    const QPointer<Graphlet> alive(this);
    if (!platform::runPrintDialog(printer) || !alive)
        return;
    if (const std::optional<QString> failure =
            printpage::print(printer, [this](Graphics &g) { drawToGraphics(g); }))
        platform::showMessage(this, QStringLiteral("Cannot print: ") + *failure);
}

void Graphlet::TestPattern()
{
    drawOnOwnSurface([this](Graphics *g) {
        if (!g)
            return;
        g->ForeColor(titleColor);
        g->PenWidth(chartLineWidth);
        g->PenHeight(chartLineWidth);
        // A widget is at most QWIDGETSIZE_MAX on a side, so r and width() - r
        // stay well inside int.
        for (int r = 10; r <= height(); r += 40)
            g->DrawLine(r, r, width() - r, r);
    });
}
