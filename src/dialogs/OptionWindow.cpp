/*
 * Builds and runs the shared parts of an option window. WindowLists fills the four world-window
 * drop-downs from the lists of lower bounds and widths, preselects entries for a stored window,
 * and turns the chosen texts back into a window, one step-runner step per value. ServedWindow
 * holds the page served and its window and redraws pictures one step at a time. OptionWindow is a
 * fixed-size dialog with a tab control and an OK/Abbrechen button row; it places itself relative
 * to the main window's area when shown and filters key presses across the whole application to
 * turn the keypad's decimal key into a point.
 */
#include "dialogs/OptionWindow.h"

#include "dialogs/OptionCheck.h"
#include "dialogs/OptionModel.h"
#include "input/form/FormBuilder.h"
#include "pages/Page.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Frame.h"
#include "platform/controls/KeyCodes.h"
#include "platform/controls/Label.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Units.h"
#include "platform/widgets/DialogPlacement.h"

#include <QApplication>
#include <QKeyEvent>
#include <array>

namespace dialogs {

namespace {

constexpr int keypadDecimal = 110;
constexpr double buttonsWidth = 3645;
constexpr double buttonsHeight = 495;

} // namespace

void WindowLists::fill(const std::vector<std::int64_t>& minima,
                       const std::vector<std::int64_t>& widths) const {
    const QStringList minimumTexts = listTexts(minima);
    const QStringList widthTexts = listTexts(widths);
    // The lists are cleared before they are filled, so a refill for another range keeps no old
    // entries.
    for (controls::ComboBox* list : {XMIN, XDIFF, YMIN, YDIFF}) {
        list->Clear();
    }
    // XMIN and YMIN share the texts of the lower bounds, XDIFF and YDIFF those of the widths.
    for (const QString& text : minimumTexts) {
        XMIN->AddItem(text);
        YMIN->AddItem(text);
    }
    for (const QString& text : widthTexts) {
        XDIFF->AddItem(text);
        YDIFF->AddItem(text);
    }
}

void WindowLists::select(const std::vector<std::int64_t>& minima,
                         const std::vector<std::int64_t>& widths, const WorldWindow& stored) const {
    auto selectFirstAtLeast = [](controls::ComboBox& list, const std::vector<std::int64_t>& entries,
                                 float value) {
        const int index = firstAtLeast(entries, value);
        // When a value lies above every entry, the list's selection is left as it was.
        if (index >= 0) {
            list.ListIndex(index);
        }
    };
    // The width lists are matched against the stored extent. For example, XMIN -12 and XMAX 40
    // give 52, which selects 55; XMIN -12 selects -10.
    selectFirstAtLeast(*XDIFF, widths, vb::CSng(double(stored.XMAX) - stored.XMIN));
    selectFirstAtLeast(*XMIN, minima, stored.XMIN);
    selectFirstAtLeast(*YDIFF, widths, vb::CSng(double(stored.YMAX) - stored.YMIN));
    selectFirstAtLeast(*YMIN, minima, stored.YMIN);
}

WorldWindow WindowLists::chosen(ui::StepRunner& run, const WorldWindow& stored) const {
    // XMAX and YMAX are the chosen lower bound plus the chosen width, so the choices -10 and 55
    // give XMAX 45.
    WorldWindow w = stored;
    run.assign(w.XMIN, [&] { return optionSingle(XMIN->Text()); });
    // This uses the w.XMIN assigned on the line before, so the order of these assignments matters.
    run.assign(w.XMAX, [&] { return vb::CSng(double(optionSingle(XDIFF->Text())) + w.XMIN); });
    run.assign(w.YMIN, [&] { return optionSingle(YMIN->Text()); });
    run.assign(w.YMAX, [&] { return vb::CSng(double(optionSingle(YDIFF->Text())) + w.YMIN); });
    return w;
}

void ServedWindow::set(pages::Page* served) {
    page = served;
    // A null page also clears the window, so owner() then returns nullptr.
    window = served != nullptr ? served->window() : nullptr;
}

QWidget* ServedWindow::owner() const {
    return window ? window->window() : nullptr;
}

bool ServedWindow::redraw(ui::StepRunner& run, std::initializer_list<int> pictures) const {
    for (const int picture : pictures) {
        // Each picture is drawn as its own step, and the first step that fails stops the loop with
        // false, so later pictures are not drawn. A null window or page skips the drawing without
        // failing the step.
        if (!run.step([&] {
                if (window && page != nullptr) {
                    page->BILD(picture, 0);
                }
            })) {
            return false;
        }
    }
    return true;
}

controls::Label* bold(controls::Label* label) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    // The size is adjusted after the font turns bold, so the label fits the heavier text.
    label->adjustSize();
    return label;
}

MarginFields marginFields(QWidget& parent, double top, double fieldLeft) {
    namespace b = input::build;
    struct Margin {
        const char* name;
        const char* caption;
        const char* tip;
    };
    constexpr Margin margins[] = {{"txtRL", "links", "Rand links"},
                                  {"txtRR", "rechts", "Rand rechts"},
                                  {"txtRO", "oben", "Rand oben"},
                                  {"txtRU", "unten", "Rand unten"}};
    std::array<controls::TextBox*, 4> boxes{};
    double y = top;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Margin& m = margins[i];
        // Each row is 360 below the last, and its caption and unit sit 45 lower than the field's
        // top.
        auto* caption = b::label(parent, "lblRL", QString::fromUtf8(m.caption), 480, y + 45);
        boxes[i] = b::textBox(parent, m.name, fieldLeft, y, 1000);
        boxes[i]->Height(330);
        auto* unit = b::label(parent, "lblRL", QStringLiteral("mm"), fieldLeft + 1110, y + 45);
        b::toolTip({caption, unit}, QString::fromUtf8(m.tip));
        y += 360;
    }
    return {boxes[0], boxes[1], boxes[2], boxes[3]};
}

OptionWindow::OptionWindow(const QString& caption, double width, double height, double tabLeft,
                           double tabTop, double tabWidth, double tabHeight, int tabs,
                           int tabsPerRow, double left, double top, QWidget* parent)
    : QDialog(parent), left_(left), top_(top) {
    setWindowTitle(caption);
    // The width and height come in twips and are converted to pixels; the window cannot be
    // resized.
    setFixedSize(units::twipsToPixels(width), units::twipsToPixels(height));

    SSTab = new controls::SSTab(QStringLiteral("SSTab"), this);
    SSTab->TabsPerRow(tabsPerRow);
    SSTab->Tabs(tabs);
    SSTab->Move(tabLeft, tabTop, tabWidth, tabHeight);

    fraSCHALTFLAECHEN = new controls::Frame(QStringLiteral("fraSCHALTFLAECHEN"), this);
    fraSCHALTFLAECHEN->setFlat(true);
    fraSCHALTFLAECHEN->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
    // The button row is centred horizontally, 30 below the tab control.
    fraSCHALTFLAECHEN->Move((width - buttonsWidth) / 2, tabTop + tabHeight + 30, buttonsWidth,
                            buttonsHeight);
    cmdOK = new controls::CommandButton(QStringLiteral("cmdOK"), fraSCHALTFLAECHEN);
    cmdOK->Caption(QStringLiteral("OK"));
    cmdOK->Move(90, 30, 1600, 400);
    // OK is the default button, so Enter triggers it; Abbrechen is not auto-default, so focusing
    // it does not take Enter.
    cmdOK->setDefault(true);
    cmdABBRECHEN = new controls::CommandButton(QStringLiteral("cmdABBRECHEN"), fraSCHALTFLAECHEN);
    cmdABBRECHEN->Caption(QStringLiteral("Abbrechen"));
    cmdABBRECHEN->Move(1920, 30, 1600, 400);
    cmdABBRECHEN->setAutoDefault(false);

    // The window sees the keys of its controls first.
    qApp->installEventFilter(this);
}

bool OptionWindow::checkFocusedBox() {
    auto* box = qobject_cast<controls::TextBox*>(focusWidget());
    // With no text box focused the check passes; otherwise the focused field's own validation
    // decides.
    return box == nullptr || box->validate();
}

void OptionWindow::unload() {
    // done(Rejected) ends exec() in show(); close() then closes the window.
    done(QDialog::Rejected);
    close();
}

void OptionWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A minimised window is not placed.
    if (isMinimized()) {
        return;
    }
    // In the main window's frame (the screen of a program that runs maximised), on the screen.
    const QRect area = widgets::placementArea(*this);
    // A negative left_ counts from the right edge in widths of the window's frame, while a
    // positive one is a share of the area width. For example, with an area width of 1000 and a
    // frame width of 300, left_ -1.1 gives x 670 and left_ 0.25 gives 250. top_ is always a share
    // of the area height.
    const int x =
        left_ < 0 ? int(area.width() + left_ * frameGeometry().width()) : int(left_ * area.width());
    widgets::placeDialog(*this, QPoint(area.left() + x, area.top() + int(top_ * area.height())));
}

bool OptionWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* target = qobject_cast<QWidget*>(watched);
    // Once per key: on its way to the focused control of this window.
    if (target == nullptr || target != QApplication::focusWidget() || !isAncestorOf(target)) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (controls::keyCodeOf(*key) != keypadDecimal) {
        return false;
    }
    // The keypad's decimal key types a point, whatever the locale's keypad gives.
    QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, key->modifiers() & ~Qt::KeypadModifier,
                    QStringLiteral("."), key->isAutoRepeat());
    QCoreApplication::sendEvent(target, &point);
    // Returning true keeps the keypad key itself from reaching the control, so only the point
    // arrives.
    return true;
}

} // namespace dialogs
