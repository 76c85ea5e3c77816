// The main window on a suite installation, with scripted prompts, scripted modal dialogs and
// stand-ins for the input form, the calculation and the page chains.
#pragma once

#include "SuiteFixture.h"
#include "engine/CalculationService.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "shell/CalculationLink.h"
#include "shell/InputFormLink.h"
#include "shell/PageChainLink.h"
#include "shell/StatusPanelBar.h"
#include "shell/frmMAIN.h"
#include "support/DataSetFlags.h"
#include "support/ScriptedPrompts.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

// Answers the modal dialogs of the main window in the order they come; an unexpected dialog
// fails the test, and so do scripts that were not used.
class DialogScripts {
public:
    using Script = std::function<void(QDialog&)>;

    DialogScripts& then(Script script) {
        queue_.push_back(std::move(script));
        return *this;
    }
    void operator()(QDialog& dialog) {
        shown << dialog.windowTitle();
        if (queue_.empty()) {
            ADD_FAILURE() << "unexpected dialog " << dialog.windowTitle().toStdString();
            return;
        }
        Script script = std::move(queue_.front());
        queue_.pop_front();
        script(dialog);
    }
    ~DialogScripts() {
        if (!queue_.empty()) {
            ADD_FAILURE() << queue_.size() << " dialog script(s) were not used";
        }
    }

    QStringList shown; // window titles of the dialogs, in order

private:
    std::deque<Script> queue_;
};

// Scripts for the data-set list: choose the entry named `name` (none when empty) and press OK;
// press Abbrechen; close the window by its close box.
inline DialogScripts::Script choose(const QString& name) {
    return [name](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>("lstKEN");
        ASSERT_NE(list, nullptr);
        list->clearSelection();
        if (!name.isEmpty()) {
            const auto items = list->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1) << name.toStdString();
            list->setCurrentItem(items.front());
        }
        dialog.findChild<QPushButton*>("cmdOK")->click();
    };
}
inline DialogScripts::Script pressAbbrechen() {
    return [](QDialog& dialog) { dialog.findChild<QPushButton*>("cmdABBRECHEN")->click(); };
}
inline DialogScripts::Script closeBox() {
    return [](QDialog& dialog) {
        dialog.show(); // a hidden dialog ignores its close box
        dialog.close();
    };
}

// The input form: its name box, what OEFFNEN was asked to load, and a save of the E1 row.
class StandInForm : public QWidget, public shell::InputFormLink {
public:
    explicit StandInForm(std::vector<std::int32_t>& opened) : opened_(opened) {
        setObjectName("mdiEINGABE");
        name_ = new QLineEdit(this);
        name_->setObjectName("txtKEN");
    }
    QWidget* window() override { return this; }
    QString txtKEN() const override { return name_->text(); }
    bool OK(std::int32_t&) override { return true; }
    void OEFFNEN(std::int32_t& AKTID) override { opened_.push_back(AKTID); }

private:
    std::vector<std::int32_t>& opened_;
    QLineEdit* name_;
};

class StandInForms : public shell::InputFormFactory {
public:
    explicit StandInForms(std::vector<std::int32_t>& opened) : opened_(opened) {}
    shell::InputFormLink* create() override { return new StandInForm(opened_); }

private:
    std::vector<std::int32_t>& opened_;
};

// The calculation: the calculation service with a stand-in for the engine's run, which runs
// `during` with the progress it was given and answers `result`.
struct CalculationScript {
    bool result = true;
    std::function<void(ui::ProgressSink&)> during = {};
    int runs = 0;
};

class StandInCalculations : public shell::CalculationLink {
public:
    explicit StandInCalculations(CalculationScript& script) : script_(script) {}
    bool recalculate(std::int32_t id, ui::ProgressSink& progress) override {
        engine::CalculationOptions options;
        options.makeOnlyCurrent = false;
        options.engine = [this](ui::ProgressSink* sink, std::optional<std::uint64_t>) {
            ++script_.runs;
            if (script_.during) {
                script_.during(*sink);
            }
            return script_.result;
        };
        return engine::calculate(id, ui::prompts(), &progress, options).committed;
    }

private:
    CalculationScript& script_;
};

// The page chains: records the calls in order and runs `onCall` with each.
struct PagesLog {
    QStringList calls;
    std::function<void(const QString&)> onCall = {};
};

class StandInPages : public shell::PageChainLink {
public:
    explicit StandInPages(PagesLog& log) : log_(log) {}
    void mdiESEITE1_Load() override { call("mdiESEITE1_Load"); }
    void mdiESEITE1_Show() override { call("mdiESEITE1_Show"); }
    void mdiSEITE1_Load() override { call("mdiSEITE1_Load"); }
    void mdiSEITE1_Show() override { call("mdiSEITE1_Show"); }

private:
    void call(const QString& name) {
        log_.calls << name;
        if (log_.onCall) {
            log_.onCall(name);
        }
    }
    PagesLog& log_;
};

class ShellWindow : public ::testing::Test {
protected:
    explicit ShellWindow(const SuiteOptions& options = {}) : suite(options) {}
    void SetUp() override { ASSERT_TRUE(window.MDIForm_Load()); }
    void TearDown() override {
        window.session().setModified(false);
        window.mnuBEENDEN_Click();
    }

    void installStandIns() {
        window.setInputForms(std::make_unique<StandInForms>(opened));
        window.setCalculations(std::make_unique<StandInCalculations>(calculation));
        window.setPages(std::make_unique<StandInPages>(pages));
    }

    db::Connection& cnn() { return *window.session().cnnX(); }
    // A row of E1 only; a Null name when `name` is empty.
    void addRow(std::int32_t id, const QString& name, bool current, const QString& comment = {}) {
        cnn().execute("INSERT INTO E1 (ID,KEN,KOM,AKT) VALUES (?,?,?,?)",
                      {vb::Variant(id), name.isEmpty() ? vb::Variant::null() : vb::Variant(name),
                       comment.isEmpty() ? vb::Variant::null() : vb::Variant(comment),
                       vb::Variant(current)});
    }
    QStringList rows() { return dataSetFlags(cnn()); }
    bool enabled(const char* item) { return window.menuItem(item)->isEnabled(); }
    bool panelVisible(int panel) { return window.stbMAIN()->Panels(panel)->isVisibleTo(&window); }

    Suite suite;
    ScriptedPrompts prompts;
    env::ScopedSleeper noPause{[](int) {}};
    DialogScripts dialogs;
    std::vector<std::int32_t> opened;
    CalculationScript calculation;
    PagesLog pages;
    // Documents the window opened with the desktop's application, in order; false: the desktop
    // has no application for them (a machine without an office suite).
    QStringList openedDocuments;
    bool desktopOpens = true;
    shell::frmMAIN window{{},
                          {.openDocument =
                               [this](const QString& path) {
                                   openedDocuments << path;
                                   return desktopOpens;
                               },
                           .showModal = [this](QDialog& dialog) { dialogs(dialog); }}};
};
