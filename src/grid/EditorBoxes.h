// Helpers the grid editor's members share: their error boxes, the fonts and the overlay combo
// box's text.
#pragma once

#include "platform/draw/Font.h"
#include "platform/draw/PlainTitle.h"
#include "platform/ui/ErrorBox.h"

#include <QFont>
#include <QString>

class QWidget;

namespace controls {
class ComboBox;
}

namespace grid {

// The standard box of an editor operation: "VB-Error: ", titled "MSFlexGrid / " + word.
ui::ErrorBoxStyle editorBox(const QString& word, ui::PrefixForm form = ui::PrefixForm::Standard);
inline ui::ErrorBoxStyle editorBox(const char* word) {
    return editorBox(QString::fromUtf8(word));
}

// The title of the editor's messages about a column: its heading as plain text.
inline QString editorTitle(const QString& part) {
    return QStringLiteral("MSFlexGrid / ") + draw::plainTitle(part);
}

// Empties the combo box's text: a drop-down list shows nothing selected instead.
void clearComboText(controls::ComboBox& comboBox);

// The grid's font as the mark-up writer takes it.
draw::Font markupFont(const QFont& font);

// Gives an overlay editor the grid's font (name, size, bold, italic, underline) and text colour.
void applyGridFont(QWidget& widget, const QFont& font, const QColor& colour);

} // namespace grid
