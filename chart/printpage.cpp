#include "printpage.h"

#include "paintergraphics.h"
#include "savefile.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>
#include <QPrinter>

namespace printpage {
namespace {

std::optional<QString> printToPdfFile(const QPrinter &printer, const std::function<void(Graphics &)> &draw)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setPdfVersion(printer.pdfVersion());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        // Qt 6.4's writer has no colour model, so a choice of grayscale in
        // the dialog does not reach the file.
        // The page is complete in memory only once the painter has ended.
        PainterGraphics g(&writer);
        if (!g.isDrawing())
            return QStringLiteral("the PDF could not be started");
        draw(g);
    }
    const QString path = printer.outputFileName();
    if (const std::optional<QString> failure = savefile::replaceFile(path, pdf))
        return QStringLiteral("the file %1 could not be written: %2").arg(QDir::toNativeSeparators(path), *failure);
    return std::nullopt;
}

} // namespace

std::optional<QString> print(QPrinter &printer, const std::function<void(Graphics &)> &draw)
{
    if (printer.pageLayout().paintRectPixels(printer.resolution()).isEmpty())
        return QStringLiteral("the page has no printable area");
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return printToPdfFile(printer, draw);
    PainterGraphics g(&printer);
    if (!g.isDrawing())
        return QStringLiteral("the printer could not start printing");
    draw(g);
    return std::nullopt;
}

} // namespace printpage
