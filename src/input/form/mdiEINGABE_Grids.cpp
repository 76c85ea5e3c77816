// The grids of the input form: their set-up when the form loads, the routing of their events
// and of their companions' events to their editors, and the profile list of grid 14.
#include "data/clsDATEN.h"
#include "grid/EditorEvents.h"
#include "grid/clsFLX.h"
#include "input/form/mdiEINGABE.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/TextBox.h"

namespace input {

void mdiEINGABE::setUpGrid(int k) {
    const GridSetting& s = gridSetting(k);
    const GridControls& g = grids_[k];
    grid::clsFLX& flx = FLX(k);
    flx.EFLX(*g.msgFLX);
    flx.ETXT(*g.txtFLX);
    flx.EPIC(*g.picFLX);
    if (g.cboFLX != nullptr) {
        flx.ECBO(*g.cboFLX);
    }
    flx.ELSB(s.widths());
    flx.ELST1(s.headings1());
    if (s.secondHeading()) {
        flx.ELST2(s.headings2());
    }
    flx.ELSTTT(s.toolTips());
    flx.ELSTYP(s.types());
    flx.ELFORMAT(s.formats());
    flx.ELA(s.alignments());
    if (s.limits) {
        flx.ELMIN(s.minima());
        flx.ELMAX(s.maxima());
    }
    if (!std::holds_alternative<std::monostate>(s.indexMin)) {
        flx.ELINDEXMIN(s.indexMin);
    }
    if (!std::holds_alternative<std::monostate>(s.indexMax)) {
        flx.ELINDEXMAX(s.indexMax);
    }
    for (std::size_t c = 0; c < s.columns.size(); ++c) {
        if (!s.columns[c].pickList.empty()) {
            flx.ELCBO(static_cast<int>(c), s.columns[c].pickList);
        }
    }
    flx.SCHRIFTEINSTELLUNGEN(QString(), 9, false, false, false, 0);
    flx.BESCHRIFTEN();
    if (k == 0) {
        // The random variables: 33 fixed rows whose number, name and layer never change.
        controls::MSFlexGrid& variables = *g.msgFLX;
        variables.Rows(randomVariableRows + 1);
        variables.FixedCols(randomVariableFixedCols);
        for (int r = 1; r <= randomVariableRows; ++r) {
            const std::array<QString, 3> texts = randomVariableTexts(r);
            for (int c = 0; c < 3; ++c) {
                variables.TextMatrix(r, c, texts[static_cast<std::size_t>(c)]);
            }
        }
    }
    routeGridEvents(k);
}

void mdiEINGABE::routeGridEvents(int k) {
    const GridControls& g = grids_[k];
    grid::forwardEditorEvents(FLX(k));
    // After the editor: a click or a typed key in a grid brings the current tab up to date, Enter
    // in an overlay editor also applies its enabling rules.
    connect(g.msgFLX, &controls::MSFlexGrid::KeyPress, this,
            [this](int&) { AKTUALISIEREN(currentTab()); });
    connect(g.msgFLX, &controls::MSFlexGrid::Click, this, [this] { AKTUALISIEREN(currentTab()); });
    const auto enter = [this](int& keyAscii) {
        if (keyAscii == 13) {
            const int tab = currentTab();
            AKTUALISIEREN(tab);
            FORMATIEREN(tab);
        }
    };
    connect(g.txtFLX, &controls::TextBox::KeyPress, this, enter);
    if (g.cboFLX != nullptr) {
        connect(g.cboFLX, &controls::ComboBox::KeyPress, this, enter);
    }
    connect(g.cmdK, &controls::CommandButton::Click, this, [this, k] { cmdK_Click(k); });
    connect(g.cmdE, &controls::CommandButton::Click, this, [this, k] { cmdE_Click(k); });
    if (g.cmdH != nullptr) {
        connect(g.cmdH, &controls::CommandButton::Click, this, [this, k] { cmdH_Click(k); });
    }
    if (g.cmdW != nullptr) {
        connect(g.cmdW, &controls::CommandButton::Click, this, [this, k] { cmdW_Click(k); });
    }
}

void mdiEINGABE::cmdK_Click(int k) {
    FLX(k).BEARBEITEN(-1, 0);
}

void mdiEINGABE::cmdE_Click(int k) {
    FLX(k).EINFUEGEN(-1);
}

// The row commands commit the open cell first.
void mdiEINGABE::cmdH_Click(int k) {
    FLX(k).EINFUEGEN(0);
    FLX(k).ZEILEEINFUEGEN();
}

void mdiEINGABE::cmdW_Click(int k) {
    FLX(k).EINFUEGEN(0);
    FLX(k).ZEILEENTFERNEN();
}

void mdiEINGABE::loadProfiles() {
    constexpr int profiles = 14;
    const GridControls& g = grids_[profiles];
    profileList_ = std::make_unique<data::clsDATEN>();
    bool found = false;
    profileList_->EMDB(QStringLiteral("PROFILE"), found);
    BOMDB_ = found;
    if (BOMDB_) {
        // The profile database is not organised by data sets.
        profileList_->ESPID(QString());
        profileList_->ETABELLE(QStringLiteral("E1"));
        std::int32_t MINI = 0;
        std::int32_t MAXI = 0;
        std::int32_t AN = 0;
        profileList_->INDEXL(MINI, MAXI, AN, {"ID"});
        if (AN >= 1) {
            // Every profile, current or not, by name; ID 0 is never one.
            profileList_->LID(profileIds_, false);
            profileList_->LKEN(profileNames_, false);
            FLX(profiles).ELCBO(profileNameColumn, profileNames_);
            for (controls::CommandButton* b : {g.cmdW, g.cmdH, g.cmdK, g.cmdE}) {
                b->Enabled(true);
            }
            return;
        }
    }
    // No profiles: one empty data row, which the removal empties and disables with its grid.
    g.msgFLX->Rows(2);
    cmdW_Click(profiles);
    for (controls::CommandButton* b : {g.cmdW, g.cmdH, g.cmdK, g.cmdE}) {
        b->Enabled(false);
    }
}

} // namespace input
