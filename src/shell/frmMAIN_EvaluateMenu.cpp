// The evaluate menu: the enabling of its items when it opens, input graphics, show results and
// recalculate.
#include "data/DataSets.h"
#include "data/ResultValidity.h"
#include "platform/db/Connection.h"
#include "platform/env/Environment.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/StepRunner.h"
#include "shell/CalculationLink.h"
#include "shell/PageChainLink.h"
#include "shell/ProgressBarSink.h"
#include "shell/frmMAIN.h"

#include <QAction>
#include <QPointer>
#include <QProgressBar>
#include <memory>
#include <optional>
#include <vector>

namespace shell {

namespace {

// Keeps the main window (its menus and child windows) out of reach of the user while a page
// command works; enabled again on every way out.
class DisabledWindow {
public:
    explicit DisabledWindow(QWidget* window) : window_(window) { window_->setEnabled(false); }
    ~DisabledWindow() { enable(); }
    DisabledWindow(const DisabledWindow&) = delete;
    DisabledWindow& operator=(const DisabledWindow&) = delete;
    void enable() {
        if (window_ != nullptr) {
            window_->setEnabled(true);
        }
    }

private:
    QPointer<QWidget> window_;
};

// The progress bar is visible while a page command works and hidden on every way out; its value
// stays as the work left it.
class VisibleBar {
public:
    explicit VisibleBar(QProgressBar* bar) : bar_(bar) {
        if (bar_ != nullptr) {
            bar_->setVisible(true);
        }
    }
    ~VisibleBar() {
        if (bar_ != nullptr) {
            bar_->setVisible(false);
        }
    }
    VisibleBar(const VisibleBar&) = delete;
    VisibleBar& operator=(const VisibleBar&) = delete;

private:
    QPointer<QProgressBar> bar_;
};

db::Connection& workingCopy(const ShellSession& session) {
    const auto cnnX = session.cnnX();
    if (!cnnX) {
        vb::raise(vb::ObjectNotSet);
    }
    return *cnnX;
}

} // namespace

void frmMAIN::finishProgress() {
    QProgressBar* bar = pgbBERECHNEN();
    if (bar == nullptr) {
        return;
    }
    bar->setValue(100);
    ui::pumpEvents();
    env::sleepMs(1500);
    bar->setValue(0);
    bar->setVisible(false);
}

void frmMAIN::mnuAUSWERTEN_Click() {
    if (!hasWorkingCopy()) {
        applyConnectionState();
        for (const char* item : {"mnuEINGABEGRAFIK", "mnuBERECHNEN", "mnuNEUBERECHNEN"}) {
            menuItem(QString::fromUtf8(item))->setEnabled(false);
        }
        return;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::english(caption("mnuAUSWERTEN")));
    ui::BusyCursor busy;
    const auto enable = [this](std::initializer_list<const char*> items, bool enabled) {
        for (const char* item : items) {
            menuItem(QString::fromUtf8(item))->setEnabled(enabled);
        }
    };
    std::vector<data::DataSetEntry> current;
    run.step([&] { current = data::currentDataSets(workingCopy(session_)); });
    if (current.empty()) {
        run.step([&] {
            enable({"mnuEINGABEGRAFIK", "mnuBERECHNEN", "mnuMBERECHNEN", "mnuFBERECHNEN",
                    "mnuNEUBERECHNEN"},
                   false);
        });
    } else if (current.size() == 1) {
        run.step([&] { enable({"mnuEINGABEGRAFIK"}, true); });
        // A data set that was never evaluated gets its result validity row now.
        bool BONEU = true;
        run.step([&] { BONEU = data::ensureResultRow(workingCopy(session_), current.front().id); });
        run.step([&] {
            if (BONEU) {
                enable({"mnuBERECHNEN", "mnuFBERECHNEN"}, false);
            } else {
                enable({"mnuBERECHNEN"}, true);
            }
        });
        run.step([&] {
            enable({"mnuMBERECHNEN"}, false);
            enable({"mnuNEUBERECHNEN"}, true);
        });
    } else {
        run.step([&] {
            enable({"mnuEINGABEGRAFIK", "mnuBERECHNEN", "mnuFBERECHNEN", "mnuNEUBERECHNEN"}, false);
        });
    }
}

void frmMAIN::mnuEINGABEGRAFIK_Click() {
    if (!hasWorkingCopy()) {
        return;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::english(caption("mnuEINGABEGRAFIK")));
    run.step([&] {
        if (!pages_) {
            vb::raise(vb::CannotCreateObject);
        }
    });
    if (!pages_) {
        return;
    }
    ui::BusyCursor busy;
    DisabledWindow locked(this);
    VisibleBar bar(pgbBERECHNEN());
    run.step([&] { pages_->mdiESEITE1_Load(); });
    run.step([&] { finishProgress(); });
    run.step([&] {
        locked.enable();
        ui::pumpEvents();
    });
    run.step([&] { pages_->mdiESEITE1_Show(); });
    run.step([&] { enterPagesMode(); });
    run.step([&] { session_.setModified(true); });
}

void frmMAIN::mnuBERECHNEN_Click() {
    if (!hasWorkingCopy()) {
        return;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::english(caption("mnuBERECHNEN")));
    run.step([&] {
        if (!pages_) {
            vb::raise(vb::CannotCreateObject);
        }
    });
    if (!pages_) {
        return;
    }
    ui::BusyCursor busy;
    DisabledWindow locked(this);
    VisibleBar bar(pgbBERECHNEN());
    ui::pumpEvents();
    run.step([&] { pages_->mdiSEITE1_Load(); });
    run.step([&] {
        ui::pumpEvents();
        locked.enable();
    });
    run.step([&] { pages_->mdiSEITE1_Show(); });
    run.step([&] { enterPagesMode(); });
    run.step([&] { finishProgress(); });
    run.step([&] { session_.setModified(true); });
}

void frmMAIN::mnuNEUBERECHNEN_Click() {
    if (!hasWorkingCopy()) {
        return;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::english(caption("mnuNEUBERECHNEN")));
    // Without a calculation nothing is reset: the stored results stay as they are.
    run.step([&] {
        if (!calculations_) {
            vb::raise(vb::CannotCreateObject);
        }
    });
    if (!calculations_) {
        return;
    }
    DisabledWindow locked(this);
    VisibleBar bar(pgbBERECHNEN());
    std::optional<std::int32_t> id;
    run.step([&] {
        const auto current = data::currentDataSets(workingCopy(session_));
        if (current.empty()) {
            vb::raise(vb::NoCurrentRecord);
        }
        id = current.front().id;
    });
    // Without the data set there is nothing to calculate (and no row to reset).
    if (!id) {
        return;
    }
    // The result pages loaded before are built from the results the run replaces.
    run.step([&] {
        if (pages_) {
            pages_->mdiSEITE1_Unload();
        }
    });
    ui::pumpEvents();
    std::optional<ui::BusyCursor> busy(std::in_place);
    bool completed = false;
    {
        ProgressBarSink barSink(pgbBERECHNEN());
        ui::ThrottledProgress progress(barSink);
        // The calculation service resets the data set's results and runs the engine in one
        // transaction; a run that ends early has shown its reason and leaves the results (and
        // the A1 row) stored before.
        run.step([&] { completed = calculations_->recalculate(*id, progress); });
        if (!completed || run.left()) {
            return;
        }
        run.step([&] {
            ui::pumpEvents();
            if (!pages_) {
                vb::raise(vb::CannotCreateObject);
            }
            pages_->mdiSEITE1_Load();
        });
    }
    run.step([&] {
        ui::pumpEvents();
        locked.enable();
        if (pages_) {
            pages_->mdiSEITE1_Show();
            ui::pumpEvents();
            enterPagesMode();
        }
    });
    run.step([&] { data::markResultsShown(workingCopy(session_), *id); });
    run.step([&] { finishProgress(); });
    run.step([&] { session_.setModified(true); });
}

} // namespace shell
