/*
 * Holds small helpers shared by the grid editor: its error-box style, clearing an overlay combo
 * box, and carrying a QFont into the mark-up writer's font or onto an overlay widget.
 */
#include "grid/EditorBoxes.h"

#include "platform/controls/ComboBox.h"

#include <QPalette>
#include <QWidget>

namespace grid {

ui::ErrorBoxStyle editorBox(const QString& word, ui::PrefixForm form) {
    return ui::ErrorBoxStyle::english(editorTitle(word), form);
}

void clearComboText(controls::ComboBox& comboBox) {
    // For Style 2 the text is emptied by selecting no entry (ListIndex −1) instead of setting an
    // empty text.
    if (comboBox.Style() == 2) {
        comboBox.ListIndex(-1);
    } else {
        comboBox.Text(QString());
    }
}

draw::Font markupFont(const QFont& font) {
    draw::Font result;
    result.name = font.family();
    result.size = font.pointSizeF();
    result.bold = font.bold();
    result.italic = font.italic();
    result.underline = font.underline();
    result.strikethrough = font.strikeOut();
    result.weight = font.weight();
    return result;
}

void applyGridFont(QWidget& widget, const QFont& font, const QColor& colour) {
    // Starts from the widget's own font, so attributes not copied here are kept. Strike-out and
    // weight are not copied, unlike in markupFont.
    QFont own = widget.font();
    own.setFamily(font.family());
    own.setPointSizeF(font.pointSizeF());
    own.setBold(font.bold());
    own.setItalic(font.italic());
    own.setUnderline(font.underline());
    widget.setFont(own);
    QPalette palette = widget.palette();
    // Only the Text role of the palette changes.
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}

} // namespace grid
