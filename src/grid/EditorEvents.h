#pragma once

namespace grid {

class clsFLX;

// Forwards the events of the editor's grid, overlay editors and header picture to the editor, as
// every form that owns a grid editor does:
//
//   grid double click         BEARBEITEN(0)
//   grid key press            BEARBEITEN(character)
//   grid mouse button down    BEARBEITEN(−2, x)
//   grid mouse button up      EINFUEGEN(−2)
//   grid click                EINFUEGEN(0)
//   grid scroll               EINFUEGEN(0), then BESCHRIFTEN
//   grid and picture mouse move  TOOLTIP(x, y)
//   key press in an overlay   EINFUEGEN(character)
//
// The row buttons, the copy and paste buttons and Ctrl+C/Ctrl+V stay with the form, which knows
// which grid has the focus. Call it once the editor's grid and overlay controls are set. A form
// connects its own follow-ups (updating the tab after a key press, say) after this call, so that
// they run after the editor's. The connections end with the editor or the control. A failure that
// escapes the headings (BESCHRIFTEN has no box of its own) is shown in the box "MSFlexGrid /
// Beschriften" instead of ending the program.
void forwardEditorEvents(clsFLX& editor);

} // namespace grid
