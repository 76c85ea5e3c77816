#pragma once

#include <QString>

namespace zabhelp {

// Draws the pictures of the manual into `folder` as PNG files: the main window with its start
// page (hauptfenster.png), the data-set list (auswahl.png), the export/import dialog
// (expimp.png) and the about box (info.png). The program's own windows draw them, on a sample
// installation that is laid out in a temporary folder from the template databases in
// `templates`. Returns the empty text, or what went wrong.
QString drawPictures(const QString& templates, const QString& folder);

} // namespace zabhelp
