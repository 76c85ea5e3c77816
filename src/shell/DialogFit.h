#pragma once

#include <QString>

class QDialog;
class QListWidget;

namespace shell {

// Dialogs sized to their content at the font they are shown in: the designed sizes are the
// least a dialog gets; titles, list rows and pictures decide whether it needs more.

// The width a window needs for its title to read whole in the desktop's title bar: the title in
// the title font, bold as title bars draw it, and room for the window's icon and its buttons.
int titleBarWidth(const QString& title);

// Grows a dialog of fixed size so that every child widget lies inside it, with `margin` pixels
// to spare at the right and at the bottom.
void growToChildren(QDialog& dialog, int margin);

// The height of one row of the list at its font.
int rowHeight(const QListWidget& list);
// The largest height up to `height` at which the list shows whole rows (at least one), so that
// scrolled to its end it shows its last row whole.
int wholeRowsHeight(const QListWidget& list, int height);
// The width the list needs to show `text` in one row without scrolling sideways.
int listWidthFor(const QListWidget& list, const QString& text);

// A list that never scrolls sideways: an entry too long for it is shortened in the middle
// ("Einschnitt (…und Ton)") and shows its whole text as tool tip.
void elideLongEntries(QListWidget& list);

} // namespace shell
