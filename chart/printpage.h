#pragma once

#include <QString>

#include <functional>
#include <optional>

class Graphics;
class QPrinter;

// Printing one page that the user confirmed in the print dialog, so that a
// failure is told rather than silent and a PDF file is never left half
// written.
namespace printpage {

// Draws the page through draw, once, on printer as the dialog left it; gives
// why nothing or not all of it could be printed. A page without printable
// area is not drawn. A PDF file is drawn as a draft in a temporary folder,
// then replaces the file the user chose in one step, so that a full disk
// leaves that file as it was.
std::optional<QString> print(QPrinter &printer, const std::function<void(Graphics &)> &draw);

} // namespace printpage
