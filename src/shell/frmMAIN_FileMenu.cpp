// The file menu's data-set commands: New, Open, Select, Export-Import and Delete.
#include "data/DataSetTables.h"
#include "data/DataSets.h"
#include "platform/db/Connection.h"
#include "platform/draw/PlainTitle.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/StepRunner.h"
#include "shell/InputFormLink.h"
#include "shell/StatusPanelBar.h"
#include "shell/frmAUSWAHL.h"
#include "shell/frmEXPIMP.h"
#include "shell/frmMAIN.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <vector>

namespace shell {

namespace {

const QString answerOK = QStringLiteral("OK");

db::Connection& connectionOf(const ShellSession& session) {
    const auto cnnX = session.cnnX();
    if (!cnnX) {
        vb::raise(vb::ObjectNotSet);
    }
    return *cnnX;
}

} // namespace

QString frmMAIN::caption(const char* menu) const {
    const QAction* item = menuItem(QString::fromUtf8(menu));
    return item != nullptr ? draw::plainTitle(item->text()) : QString();
}

void frmMAIN::setDataSetMenusEnabled(bool enabled) {
    for (const char* menu : {"mnuDATEI", "mnuAUSWERTEN", "mnuEXTRAS"}) {
        menuItem(QString::fromUtf8(menu))->setEnabled(enabled);
    }
    if (enabled) {
        applyConnectionState();
    }
}

void frmMAIN::applyConnectionState() {
    const bool connected = hasWorkingCopy();
    for (const char* item : {"mnuNEU", "mnuOEFFNEN", "mnuAUSWAHL", "mnuEXPIMP", "mnuLOESCHEN",
                             "mnuSPEICHERN", "mnuKOMPRIMIEREN"}) {
        menuItem(QString::fromUtf8(item))->setEnabled(connected);
    }
    // The evaluate menu follows the modes as well; without a working copy it stays disabled.
    if (!connected) {
        menuItem(QStringLiteral("mnuAUSWERTEN"))->setEnabled(false);
    }
}

void frmMAIN::showAUSWAHL(const QString& mode) {
    tag_ = mode;
    frmAUSWAHL dialog(session_.cnnX(), session_.SPRACHE(), tag_, this);
    windowHooks_.showModal(dialog);
}

InputFormLink* frmMAIN::showInputForm() {
    if (!inputForms_) {
        vb::raise(vb::CannotCreateObject);
    }
    InputFormLink* form = inputForms_->create();
    QWidget* window = form != nullptr ? form->window() : nullptr;
    if (window == nullptr) {
        vb::raise(vb::CannotCreateObject);
    }
    // The form stays until panel 8 or 9 unloads it, so its window has no close box.
    QMdiSubWindow* sub =
        mdiArea_->addSubWindow(window, Qt::SubWindow | Qt::CustomizeWindowHint |
                                           Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    return form;
}

void frmMAIN::mnuNEU_Click() {
    if (!hasWorkingCopy()) {
        return;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::english(caption("mnuNEU")));
    InputFormLink* form = nullptr;
    run.assign(form, [&] { return showInputForm(); });
    // Without a form there is no input to enter.
    if (form == nullptr) {
        return;
    }
    run.step([&] {
        stbMAIN_->Panels(6)->setText(QStringLiteral("-"));
        stbMAIN_->Panels(6)->setToolTipText(QString());
    });
    run.step([&] { enterInputMode(form); });
}

void frmMAIN::mnuOEFFNEN_Click() {
    if (!hasWorkingCopy()) {
        return;
    }
    const QString title = caption("mnuOEFFNEN");
    const bool english = session_.SPRACHE() == 1;
    ui::StepRunner run(ui::ErrorBoxStyle::english(title));
    std::int32_t AKTID = 0;
    // The list is shown again until exactly one data set is current or the user gives up.
    for (;;) {
        run.step([&] { showAUSWAHL(QStringLiteral("O")); });
        if (run.left() || tag_ != answerOK) {
            return;
        }
        int count = -1;
        run.step([&] {
            const auto current = data::currentDataSets(connectionOf(session_));
            count = static_cast<int>(current.size());
            if (count == 1) {
                AKTID = current.front().id;
            }
        });
        if (run.left() || count < 0) {
            return;
        }
        if (count == 1) {
            break;
        }
        const QString message =
            count == 0 ? (english ? QStringLiteral("There is no selected file!")
                                  : QStringLiteral("Es gibt keinen aktuellen Datensatz!"))
                       : (english ? QStringLiteral("Only one file can be opened!")
                                  : QStringLiteral("Es kann nur ein aktueller Datensatz "
                                                   "geöffnet werden!"));
        if (ui::prompts().MsgBox(message, ui::vbOKCancel | ui::vbExclamation, title) != ui::vbOK) {
            return;
        }
    }
    ui::BusyCursor busy;
    InputFormLink* form = nullptr;
    run.assign(form, [&] { return showInputForm(); });
    if (form == nullptr) {
        return;
    }
    ui::pumpEvents();
    run.step([&] { STATUSDATENSATZ(); });
    // A failure inside the loading is the form's own to report; input mode begins all the same.
    run.step([&] {
        form->OEFFNEN(AKTID);
        ui::pumpEvents();
    });
    run.step([&] { enterInputMode(form); });
}

void frmMAIN::mnuAUSWAHL_Click() {
    if (!hasWorkingCopy()) {
        return;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::english(caption("mnuAUSWAHL")));
    run.step([&] { showAUSWAHL(QStringLiteral("A")); });
    if (run.left() || tag_ != answerOK) {
        return;
    }
    run.step([&] { STATUSDATENSATZ(); });
    run.step([&] { session_.setModified(true); });
}

void frmMAIN::mnuEXPIMP_Click() {
    if (!hasWorkingCopy()) {
        return;
    }
    setDataSetMenusEnabled(false);
    // The dialog handles its own failures; this only keeps anything unexpected inside.
    ui::StepRunner run(ui::ErrorBoxStyle::english(caption("mnuEXPIMP")));
    run.step([&] {
        // The channel is not written before: it keeps what the last dialog left in it.
        frmEXPIMP dialog(session_, tag_, this);
        windowHooks_.showModal(dialog);
    });
    if (tag_ == answerOK) {
        session_.setModified(true);
    }
    setDataSetMenusEnabled(true);
}

void frmMAIN::mnuLOESCHEN_Click() {
    if (!hasWorkingCopy()) {
        return;
    }
    const QString title = caption("mnuLOESCHEN");
    const bool english = session_.SPRACHE() == 1;
    ui::StepRunner run(ui::ErrorBoxStyle::english(title));
    run.step([&] { showAUSWAHL(QStringLiteral("L")); });
    if (run.left() || tag_ != answerOK) {
        return;
    }
    // Every current data set, named or not, asked about in the order of the IDs: the order in
    // which the data sets were made.
    std::vector<data::DataSetEntry> current;
    run.step([&] {
        current = data::currentDataSets(connectionOf(session_));
        std::ranges::sort(current, {}, &data::DataSetEntry::id);
    });
    for (const data::DataSetEntry& set : current) {
        run.step([&] {
            const QString name = data::listedName(set, session_.SPRACHE());
            const QString message =
                english ? QStringLiteral("File ") + name + QStringLiteral(" will be deleted!")
                        : QStringLiteral("Datensatz ") + name + QStringLiteral(" wird gelöscht!");
            if (ui::prompts().MsgBox(message, ui::vbOKCancel | ui::vbExclamation, title) ==
                ui::vbOK) {
                // The data set goes with all its rows, not only its list row.
                data::deleteDataSet(connectionOf(session_), set.id);
            }
        });
    }
    run.step([&] { STATUSDATENSATZ(); });
    run.step([&] { session_.setModified(true); });
}

} // namespace shell
