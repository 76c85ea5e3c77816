#pragma once

#include "digitise/DigitisingRules.h"
#include "digitise/GridTable.h"
#include "digitise/WriteBack.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

namespace controls {
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class MSFlexGrid;
class OptionArray;
class SSTab;
class TextBox;
} // namespace controls
namespace data {
class clsDATEN;
}
namespace draw {
class PictureBox;
}
namespace drawing {
class clsGRAFIK;
class PictureStore;
} // namespace drawing
namespace grid {
class clsFLX;
}
namespace pages {
class mdiESEITE1;
class PageHost;
} // namespace pages

namespace digitise {

// The graphic digitising input ("Kontextmenü Grafikeingabe"): a modeless window over input
// page 1 with a tab for a background picture and its calibration and seven grid tabs, one for
// each geometry table that can be entered by mouse. The page hands it the left mouse button on
// its cross-section (MAUSKOORD, KLICK); its OK writes the seven tables and has the page read
// them again; closing it in any way ends the digitising mode, removes the background picture
// and redraws the cross-section.
//
// The window keeps guarded references to the page and its cross-section's picture box, never
// the active window, and converts every point through the page's current drawing object.
class frmDIGIT : public QWidget {
public:
    // The window for `page`, owned by `owner` (the main window; nullptr: a window of its own).
    frmDIGIT(pages::mdiESEITE1& page, QWidget* owner = nullptr);
    ~frmDIGIT() override;

    // Builds the grids, reads the data set's rows, lists the background pictures and opens the
    // tabs; on tab 0.
    void Form_Load();

    // The mouse on the cross-section, mm of its box: a move with the left button held, and the
    // release of the left button.
    void MAUSKOORD(float X, float Y);
    void KLICK(float X, float Y, std::int16_t SKTX = 0, std::int16_t SKTY = 0);

    void cmdOK_Click();
    void cmdABBRECHEN_Click();

    // The controls, by their names on the window.
    controls::SSTab& SSTab() { return *SSTab_; }
    controls::MSFlexGrid& msgFLX(int k) { return *grids_[std::size_t(k)].msgFLX; }
    grid::clsFLX& FLX(int k) { return *FLX_[std::size_t(k)]; }
    controls::CommandButton& cmdH(int k) { return *grids_[std::size_t(k)].cmdH; }
    controls::CommandButton& cmdW(int k) { return *grids_[std::size_t(k)].cmdW; }
    controls::CommandButton& cmdK(int k) { return *grids_[std::size_t(k)].cmdK; }
    controls::CommandButton& cmdE(int k) { return *grids_[std::size_t(k)].cmdE; }
    controls::ComboBox& cboGRAFIK() { return *cboGRAFIK_; }
    controls::OptionArray& optAUSWAHL() { return *optAUSWAHL_; }
    controls::TextBox& txtXMIN() { return *txtXMIN_; }
    controls::TextBox& txtXMAX() { return *txtXMAX_; }
    controls::TextBox& txtYMIN() { return *txtYMIN_; }
    controls::TextBox& txtYMAX() { return *txtYMAX_; }
    controls::TextBox& txtMYMX() { return *txtMYMX_; }
    controls::Frame& fraVORGABEN() { return *fraVORGABEN_; }
    controls::Frame& fraEINGABE() { return *fraEINGABE_; }
    controls::CommandButton& cmdOK() { return *cmdOK_; }
    controls::CommandButton& cmdABBRECHEN() { return *cmdABBRECHEN_; }

    // The window's state.
    const CornerPositions& corners() const { return corners_; }
    bool cornerFlag(int option) const { return option == 0 ? flag0_ : flag1_; }
    drawing::clsGRAFIK* BILDGRAFIK() const { return BILDGRAFIK_.get(); }
    const QString& GRAFIKPFAD() const { return GRAFIKPFAD_; }
    // The page the window serves; nullptr once it is gone.
    pages::mdiESEITE1* page() const;
    // Whether the loading ran to its end.
    bool loaded() const { return loaded_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct GridControls {
        controls::MSFlexGrid* msgFLX = nullptr;
        controls::TextBox* txtFLX = nullptr;
        controls::ComboBox* cboFLX = nullptr;
        draw::PictureBox* picFLX = nullptr;
        controls::CommandButton* cmdH = nullptr;
        controls::CommandButton* cmdW = nullptr;
        controls::CommandButton* cmdK = nullptr;
        controls::CommandButton* cmdE = nullptr;
    };

    void makeControls();
    void makePictureTab(QWidget& page);
    void makeGridTab(int k, QWidget& page);
    void setUpGrid(int k);
    void connectGrid(int k);
    void listPictures();
    bool loadGrids();

    bool pictureChosen() const;
    int option() const;
    void cboGRAFIK_Click();
    void cboGRAFIK_Change();
    void optAUSWAHL_Click(int index);
    void FORMATIEREN(int TAB);
    void cornerStep(int option, float X, float Y);
    void AKTUALISIEREN(int TAB);
    // Keeps the row origins of grid k in step after an operation of the grid editor.
    void fitOrigins(int k);
    bool keyPreview(QKeyEvent& key);
    // The closing steps: the flag, the background picture, the cross-section redrawn.
    void Form_Unload();

    QPointer<pages::mdiESEITE1> page_;
    pages::PageHost* host_ = nullptr; // the main window, which outlives its windows
    QPointer<draw::PictureBox> box_;
    std::shared_ptr<drawing::PictureStore> store_;
    std::int32_t DSID_ = 0;

    controls::SSTab* SSTab_ = nullptr;
    controls::Frame* fraGRAFIK_ = nullptr;
    controls::ComboBox* cboGRAFIK_ = nullptr;
    controls::Frame* fraVORGABEN_ = nullptr;
    controls::TextBox* txtMYMX_ = nullptr;
    controls::CheckBox* chkLOGX_ = nullptr;
    controls::CheckBox* chkLOGY_ = nullptr;
    controls::TextBox* txtXMIN_ = nullptr;
    controls::TextBox* txtXMAX_ = nullptr;
    controls::TextBox* txtYMIN_ = nullptr;
    controls::TextBox* txtYMAX_ = nullptr;
    controls::Frame* fraEINGABE_ = nullptr;
    controls::OptionArray* optAUSWAHL_ = nullptr;
    controls::CommandButton* cmdOK_ = nullptr;
    controls::CommandButton* cmdABBRECHEN_ = nullptr;
    std::array<GridControls, gridCount> grids_;

    std::array<std::unique_ptr<grid::clsFLX>, gridCount> FLX_;
    std::array<StoredRows, gridCount> stored_;
    // Whether grid k was read in full: a loading that stopped early leaves the tables of the
    // grids not read alone on OK.
    std::array<bool, gridCount> read_{};
    std::array<RowOrigins, gridCount> origins_;
    std::unique_ptr<drawing::clsGRAFIK> BILDGRAFIK_;
    QString GRAFIKPFAD_;
    QString tried_; // the picture file chosen last
    std::int16_t BILDNR_ = 11;
    std::int16_t BVERF_ = 0, Z1_ = 0, Z3_ = 0, Z4_ = 0;
    CornerPositions corners_;
    bool flag0_ = false;
    bool flag1_ = false;
    // World window of the calibration, kept from one calibration to the next.
    float XMIN_ = 0.0f, XMAX_ = 0.0f, YMIN_ = 0.0f, YMAX_ = 0.0f;
    bool loaded_ = false;
    bool unloaded_ = false;
};

} // namespace digitise
