/*
 * Routes user input from the editor's controls to the editor's methods. The grid's signals, and
 * the key presses of the text box and combo box, are connected to BEARBEITEN, EINFUEGEN, TOOLTIP
 * and BESCHRIFTEN. The header picture has no such signals, so an event filter turns its mouse
 * moves into TOOLTIP calls. Every connection has the editor as its context object, and the filter
 * has the editor as its parent. A control that the editor returns as null gets no connection.
 */
#include "grid/EditorEvents.h"

#include "grid/EditorBoxes.h"
#include "grid/clsFLX.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/TextBox.h"
#include "platform/draw/PictureBox.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Units.h"

#include <QMouseEvent>

namespace grid {

namespace {

// Mouse moves over the header picture show the tool tip of the column below.
class HeaderToolTips : public QObject {
public:
    // The editor is the parent, so the filter is deleted with the editor, and editor_ stays valid
    // as long as the filter exists.
    HeaderToolTips(clsFLX& editor) : QObject(&editor), editor_(editor) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            // The position comes in pixels and is converted to twips before TOOLTIP is called.
            const QPointF at = static_cast<QMouseEvent*>(event)->position();
            editor_.TOOLTIP(float(units::pixelsToTwips(at.x())),
                            float(units::pixelsToTwips(at.y())));
        }
        // The event is passed on, not consumed, so the picture still gets its mouse moves.
        return QObject::eventFilter(watched, event);
    }

private:
    clsFLX& editor_;
};

} // namespace

void forwardEditorEvents(clsFLX& editor) {
    // The lambdas capture this raw pointer. Because e is also the context object of each
    // connection, the connection ends before the pointer could dangle.
    clsFLX* e = &editor;
    if (controls::MSFlexGrid* grid = editor.EFLX()) {
        using controls::MSFlexGrid;
        QObject::connect(grid, &MSFlexGrid::DblClick, e, [e] { e->BEARBEITEN(0, 0); });
        QObject::connect(grid, &MSFlexGrid::KeyPress, e,
                         [e](int& keyAscii) { e->BEARBEITEN(keyAscii, 0); });
        QObject::connect(grid, &MSFlexGrid::MouseDown, e,
                         [e](int, int, float x, float) { e->BEARBEITEN(-2, x); });
        QObject::connect(grid, &MSFlexGrid::MouseUp, e, [e] { e->EINFUEGEN(-2); });
        QObject::connect(grid, &MSFlexGrid::Click, e, [e] { e->EINFUEGEN(0); });
        QObject::connect(grid, &MSFlexGrid::MouseMove, e,
                         [e](int, int, float x, float y) { e->TOOLTIP(x, y); });
        QObject::connect(grid, &MSFlexGrid::Scroll, e, [e] {
            e->EINFUEGEN(0);
            // EINFUEGEN runs outside the step runner. Only a failure in BESCHRIFTEN is caught and
            // shown in the "Beschriften" box.
            ui::StepRunner run(editorBox("Beschriften"));
            run.step([e] { e->BESCHRIFTEN(); });
        });
    }
    if (controls::TextBox* textBox = editor.ETXT()) {
        QObject::connect(textBox, &controls::TextBox::KeyPress, e,
                         [e](int& keyAscii) { e->EINFUEGEN(keyAscii); });
    }
    if (controls::ComboBox* comboBox = editor.ECBO()) {
        QObject::connect(comboBox, &controls::ComboBox::KeyPress, e,
                         [e](int& keyAscii) { e->EINFUEGEN(keyAscii); });
    }
    if (draw::PictureBox* picture = editor.EPIC()) {
        // Without mouse tracking, moves with no button pressed would not reach the filter.
        picture->setMouseTracking(true);
        // The filter is owned by the editor, which is its parent.
        picture->installEventFilter(new HeaderToolTips(editor));
    }
}

} // namespace grid
