#include "graphlet.h"

#include "paintergraphics.h"
#include "platform.h"
#include "savefile.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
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

// Why fileName may not be used, or an empty text when it names a plain file
// directly inside the Documents folder. Outside input must not choose where
// the file goes.
QString refusedNameReason(const QString &fileName)
{
    if (fileName.isEmpty())
        return QStringLiteral("no file name given");
    if (fileName == QLatin1String(".") || fileName == QLatin1String("..") || QDir::isAbsolutePath(fileName)
        || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName.contains(QChar(0)))
        return QStringLiteral("\"%1\" is not a file name inside the Documents folder").arg(fileName);
    return QString();
}

// The Documents folder, or the reason it cannot be had. Qt never creates it.
QString documentsFolder(QString *reason)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) {
        *reason = QStringLiteral("the Documents folder is not known");
        return QString();
    }
    if (!QFileInfo(folder).isDir()) {
        *reason = QStringLiteral("the Documents folder %1 does not exist").arg(QDir::toNativeSeparators(folder));
        return QString();
    }
    return folder;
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

void Graphlet::saveChart(const QString &fileName)
{
    const QImage picture = drawPicture(QImage::Format_RGB32);

    if (!QImageWriter::supportedImageFormats().contains(pngFormat)) {
        log(QStringLiteral(" :: Cannot export as a PNG"));
        return;
    }

    QString reason = refusedNameReason(fileName);
    const QString folder = reason.isEmpty() ? documentsFolder(&reason) : QString();
    if (!reason.isEmpty()) {
        platform::showMessage(this, QStringLiteral("Cannot save: ") + reason);
        return;
    }

    // Encoded in memory first so that the file is written in one go and only
    // a complete PNG ever replaces what is there.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, pngFormat);
    if (!writer.write(picture)) {
        platform::showMessage(this, QStringLiteral("Cannot save for IO Error: ") + writer.errorString());
        return;
    }
    buffer.close();

    if (const std::optional<QString> failure = savefile::replaceFile(QDir(folder).filePath(fileName), encoded))
        platform::showMessage(this, QStringLiteral("Cannot save for IO Error: ") + *failure);
}

void Graphlet::printChart()
{
    // Screen resolution, so that the chart's pixel sizes keep their size on
    // paper instead of shrinking to printer dots.
    QPrinter printer(QPrinter::ScreenResolution);
    if (pageSetup)
        printer.setPageLayout(*pageSetup);
    if (!platform::runPrintDialog(printer))
        return;
    PainterGraphics g(&printer);
    drawToGraphics(g);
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
