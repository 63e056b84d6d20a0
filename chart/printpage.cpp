#include "printpage.h"

#include "paintergraphics.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

namespace printpage {
namespace {

// Qt's PDF engine ends every file with this mark; a draft without it was
// cut short, for want of room in the temporary folder.
constexpr char pdfEnd[] = "%%EOF\n";

std::optional<QString> printToPdfFile(QPrinter &printer, const std::function<void(Graphics &)> &draw)
{
    const QString path = printer.outputFileName();
    const auto notWritten = [&path](const QString &why) {
        return QStringLiteral("the file %1 could not be written: %2").arg(QDir::toNativeSeparators(path), why);
    };
    // The printer writes a draft with every setting the dialog made,
    // grayscale among them, but it tells nobody when a write fails; so the
    // chosen file is replaced only by a draft known to be complete.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return notWritten(scratch.errorString());
    const QString draft = scratch.filePath(QStringLiteral("page.pdf"));
    printer.setOutputFileName(draft);
    {
        PainterGraphics g(&printer);
        if (!g.isDrawing())
            return notWritten(QStringLiteral("the PDF could not be started"));
        draw(g);
    }
    QFile file(draft);
    if (!file.open(QIODevice::ReadOnly))
        return notWritten(file.errorString());
    const QByteArray pdf = file.readAll();
    if (!pdf.endsWith(pdfEnd))
        return notWritten(QStringLiteral("no space was left for a draft in %1")
                              .arg(QDir::toNativeSeparators(QDir::tempPath())));
    if (const std::optional<QString> failure = savefile::replaceFile(path, pdf))
        return notWritten(*failure);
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
