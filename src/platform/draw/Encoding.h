#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace draw {

// Character codes of the stored texts are read in the Windows ANSI code page (Windows-1252):
// the mark-up's character-code tag {c,176} is the degree sign.

// The character of a Windows-1252 code 0 to 255 (the five unassigned codes map to the C1
// control character of the same number, as the system's conversion does).
QChar fromWindows1252(int code);
// The Windows-1252 code of a character, or nothing when the code page has none.
std::optional<unsigned char> toWindows1252(QChar ch);
// The text as it survives a trip through the code page: characters it lacks become '?'.
QString windows1252RoundTrip(const QString& text);

// The "Symbol" face shows Latin letters as Greek ones ("g" gamma, "j" the straight phi, "J" the
// script theta) and the upper half of the code page as mathematical signs. These give the
// Unicode character that the face would show for a character of the text; characters outside
// the code page, and codes where the face has nothing, stay as they are.
QChar fromSymbolFont(QChar ch);
QString fromSymbolFont(const QString& text);

} // namespace draw
