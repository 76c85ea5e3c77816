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

inline QString printTitle(const FrameRow& frame) {
    return QStringLiteral("Drucken von ") + QString::fromLatin1(frame.title);
}

} // namespace pages::texts
