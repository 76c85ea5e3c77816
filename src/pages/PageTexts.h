#pragma once

#include "pages/FrameTable.h"

#include <QString>

// The program's version texts that the pages print, and the titles of the frame's boxes.
namespace pages::texts {

// The heading of every page.
inline const QString productName = QStringLiteral("Morvask");
// After "Programmentwicklung: " in the footer.
inline const QString trademark = QStringLiteral("Talvero Geotechnische Software");
inline const QString copyright = QStringLiteral("Copyright \u00a9 Talvero");

inline const QString headerTitle = QStringLiteral("Kopffusszeile");

// The print box names a page by its number within its group: "Drucken von Seite 1" for input
// page 1 and result page 1 alike, "Drucken von PSeite 2".
inline QString printTitle(const FrameRow& frame) {
    QString title = QString::fromLatin1(frame.title);
    if (frame.kind <= PageKind::ESEITE3) {
        title.remove(0, 1); // "ESeite 1"
    }
    return QStringLiteral("Drucken von ") + title;
}

} // namespace pages::texts
