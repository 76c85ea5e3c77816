#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace widgets {

// Where the dialogs open. A dialog's designed place is given in parts of "the screen" (its right
// edge, a tenth of its height, a corner): the program is laid out to run maximised, where the
// main window is the screen. So such places are taken in the frame of the window the dialog
// serves (its parent's window) while that is shown, and in the screen's free area otherwise; and
// whatever the place, the dialog is kept on the screen.

// The area a designed place is taken in, in global coordinates.
QRect placementArea(const QWidget& dialog);

// `topLeft` (global) moved just as far as needed for the dialog's frame to lie on the free area
// of the screen the point is on; a dialog larger than that area keeps its top-left corner on it.
QPoint keptOnScreen(const QWidget& dialog, QPoint topLeft);

// Moves the dialog's frame to `topLeft` (global), kept on the screen.
void placeDialog(QWidget& dialog, QPoint topLeft);

// Centres the dialog over the window it serves (over the screen without one), kept on the
// screen.
void centreDialog(QWidget& dialog);

} // namespace widgets
