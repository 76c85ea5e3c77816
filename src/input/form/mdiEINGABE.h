#pragma once

#include "input/form/FormGrids.h"
#include "input/form/TabCircles.h"
#include "input/form/TabEarthquake.h"
#include "input/form/TabElements.h"
#include "input/form/TabGeneral.h"
#include "input/form/TabGroundwaterNet.h"
#include "input/form/TabHeightLines.h"
#include "input/form/TabLayers.h"
#include "input/form/TabLoads.h"
#include "input/form/TabPresets.h"
#include "input/form/TabPrisms.h"
#include "input/form/TabProbabilistic.h"
#include "input/form/TabRandomVariables.h"
#include "input/form/TabSoil.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace controls {
class Frame;
class Label;
class SSTab;
class TextBox;
} // namespace controls
namespace data {
class clsDATEN;
}
namespace grid {
class clsFLX;
}

namespace input {

// The input form: one data set on thirteen tabs with fifteen grids. A new form shows the design
// state of its controls; Form_Load then sets the grids up, makes the input table objects and the
// profile list, and brings tab 0 up to date. From then on every event of a grid or of its
// companions goes to that grid's editor, and the form keeps the current tab up to date
// (AKTUALISIEREN: defaults, dependent lists) and applies the enabling rules (FORMATIEREN).
// Every single-value text box with a check refuses a value the user leaves it with (PRUEFEN);
// the focus stays in the box.
//
// Keys (seen by the form before the focused control): the numeric keypad's decimal key types
// the locale's decimal character; Ctrl+S saves (status-bar panel 8, after the check of the
// focused box), Alt+Q quits; Ctrl+C and Ctrl+V copy and paste the cells of the focused grid.
class mdiEINGABE : public QWidget {
    Q_OBJECT

public:
    explicit mdiEINGABE(QWidget* parent = nullptr);
    ~mdiEINGABE() override;

    // The load sequence. A run-time error ends it and goes to the caller.
    void Form_Load();

    // The input data storage (mdiEINGABE_Storage.cpp). OK commits the open overlay editors,
    // brings every tab up to date, runs every check of the save and then writes the whole input
    // as data set AKTID in one transaction (a part of the caller's, when there is one): true
    // when every write succeeded; after a refused check or a failed write nothing is written
    // and the form keeps what the user typed. OEFFNEN reads data set AKTID into the freshly
    // loaded form and brings tab 0 up to date; a failing read ends it after its message.
    bool OK(std::int32_t& AKTID);
    void OEFFNEN(std::int32_t& AKTID);

    // What every save runs before it decides where to write: the check of the focused box, the
    // data set's name (not blank, not too long) and comment, every number box (a text that is
    // no number, in any box of any tab), then every overlay editor still open committed through
    // its cell check. False when one of them refuses: its message was shown and the box or the
    // cell's overlay has the focus on its tab; nothing may be saved.
    bool checkBeforeSave();
    // Whether the form holds input that differs from what it was loaded with (a new data set's
    // design values and defaults, or the data set OEFFNEN read), an overlay editor still open
    // included. What the form fills in by itself (defaults, numbering, display formats) while
    // the user has changed nothing is no change.
    bool hasUnsavedChanges();
    // The overlay editors still open committed into their cells with their checks (before a
    // save and before a switch of tab). False when one refuses: it stays open with the focus,
    // on its tab.
    bool commitOpenEditors();
    // The data set this form was opened with, while the name box still holds its name as it
    // was read (or whatever it holds when the stored name was blank or did not read back): a
    // save writes over that data set by its ID, whatever other data sets are called. Nothing
    // for a new data set or a renamed one.
    std::optional<std::int32_t> openedDataSet() const;

    // The update and the enabling rules of tab TAB; a number outside 0 to 12 does nothing. Both
    // show their own error box ("Aktualisieren", "Formatieren"): OK goes on with the next
    // statement, Cancel leaves.
    void AKTUALISIEREN(int TAB);
    void FORMATIEREN(int TAB);
    // The check of a text box's value (see FieldChecks.h) with its message; trims `text`.
    bool PRUEFEN(QString& text, float minimum, float maximum, bool wholeNumber, bool date,
                 const QString& title);

    // The tab shown.
    int currentTab() const;
    grid::clsFLX& FLX(int k);
    const GridControls& grid(int k) const { return grids_[k]; }
    // An input table object by its table ("E2"); nullptr before the load.
    data::clsDATEN* table(const QString& name) const;
    // The profile list: whether PROFILE.mdb was opened, and the IDs and names of its profiles
    // by name.
    bool BOMDB() const { return BOMDB_; }
    const std::vector<std::int32_t>& profileIds() const { return profileIds_; }
    const std::vector<QString>& profileNames() const { return profileNames_; }

    // The controls, named as on the form.
    controls::Frame* fraKEN = nullptr;
    controls::Label* lblKEN = nullptr;
    controls::TextBox* txtKEN = nullptr;
    controls::Label* lblKOM = nullptr;
    controls::TextBox* txtKOM = nullptr;
    controls::SSTab* SSTab = nullptr;
    std::array<controls::Frame*, 13> fraREITER{};

    TabGeneral tab0;
    TabProbabilistic tab1;
    TabRandomVariables tab2;
    TabLayers tab3;
    TabSoil tab4;
    TabHeightLines tab5;
    TabGroundwaterNet tab6;
    TabElements tab7;
    TabEarthquake tab8;
    TabLoads tab9;
    TabPresets tab10;
    TabCircles tab11;
    TabPrisms tab12;

    // The design size of the tab control and of the frame above it, in twips.
    static constexpr double tabWidth = 12600;
    static constexpr double tabHeight = 8250;
    static constexpr double nameFrameHeight = 735;

    // Handlers of the events (public for the tabs that route their controls here).
    // A click on an option of tab 0 or 10: update and enabling rules of the current tab.
    void optionClick();
    void SSTab_Click();
    void cboOPT_Click();
    // The buttons of grid k: copy, paste, insert a row, remove a row.
    void cmdK_Click(int k);
    void cmdE_Click(int k);
    void cmdH_Click(int k);
    void cmdW_Click(int k);
    // The size the form is made in: the window that shows it (a sub-window of the main window)
    // opens in it.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class KeyPreview;

    void buildFrame();
    void setUpGrid(int k);
    void routeGridEvents(int k);
    void loadProfiles();
    void connectChecks();
    void installKeyPreview();
    // The form's commands by key; true when the key is consumed (Alt+Q): the focused control
    // never sees it.
    bool Form_KeyDown(int KeyCode, int Shift);
    // Ctrl+S: the focused box's check first; a refused value saves nothing.
    void saveByKeyboard();
    void layOut();
    void watchTabSwitches();
    // Part of OK's checks: every non-empty cell of a grid column stored as a number holds one;
    // else the message names table, row and column, and the cell becomes current.
    bool numbersWhereNumbersGo();
    // Every number box holds a number or nothing; else the first box that does not, tab by
    // tab, refuses with its message, on its tab and with the focus.
    bool numberBoxesHoldNumbers();

    // What a save would write, as texts: every single-value field, every grid cell and the text
    // of an open overlay editor.
    QStringList inputState();
    // From now on the input as it stands is the unchanged one.
    void takeInputAsUnchanged();

    // Around the form's own changes (the updates, the enabling rules, the save's updates): when
    // the user had changed nothing before, what the form shows afterwards counts as unchanged.
    // Only the outermost of nested ones compares.
    class OwnChanges {
    public:
        explicit OwnChanges(mdiEINGABE& form)
            : form_(form), outermost_(form.ownChangesDepth_++ == 0),
              unchanged_(outermost_ && form.trackChanges_ && !form.hasUnsavedChanges()) {}
        ~OwnChanges() {
            --form_.ownChangesDepth_;
            if (unchanged_) {
                form_.unchangedInput_ = form_.inputState();
            }
        }
        OwnChanges(const OwnChanges&) = delete;
        OwnChanges& operator=(const OwnChanges&) = delete;

    private:
        mdiEINGABE& form_;
        bool outermost_;
        bool unchanged_;
    };

    FormGrids grids_;
    std::vector<std::unique_ptr<grid::clsFLX>> editors_;
    std::map<QString, std::unique_ptr<data::clsDATEN>> tables_;
    std::unique_ptr<data::clsDATEN> profileList_;
    bool BOMDB_ = false;
    std::vector<std::int32_t> profileIds_;
    std::vector<QString> profileNames_;
    KeyPreview* keyPreview_ = nullptr;
    // What OEFFNEN read: the data set, its name and comment as the boxes show them, and
    // whether the stored texts are UTF-8, which the boxes show as stored.
    std::optional<std::int32_t> openedId_;
    QString openedName_;
    QString openedComment_;
    bool openedNameIntact_ = true;
    bool openedCommentIntact_ = true;
    // The input as loaded (inputState), once the load is done; whether the user changed it.
    QStringList unchangedInput_;
    bool trackChanges_ = false;
    bool inputChanged_ = false;
    int ownChangesDepth_ = 0;
};

} // namespace input
