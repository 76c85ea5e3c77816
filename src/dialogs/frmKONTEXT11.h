#pragma once

// The options of the cross-section (picture 11 of input page 1 and result page 1): scales,
// margins and window of the picture, the elements and slip surfaces it shows, the iso-safety
// lines or the optimisation path. Its OK stores them in G0 (picture 11), E10 and A1 and redraws
// the page's cross-section and scale ratios.

#include "dialogs/OptionDialog.h"
#include "dialogs/OptionModel.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QWidget;

namespace controls {
class CheckBox;
class ComboBox;
class Frame;
class OptionArray;
class TextBox;
} // namespace controls

namespace drawing {
class PictureStore;
}

namespace pages {
class Page;
}

namespace dialogs {

// The window of one opening, with its controls by their names on the form.
struct KONTEXT11Window {
    QPointer<OptionWindow> window;
    // fraREITER(0..5): the frames of the tabs; fraREITER0 the scales of result quantities;
    // fraREITER2(0..3), fraREITER3(0..2), fraREITER5(0..1) the groups.
    std::map<int, controls::Frame*> fraREITER;
    controls::Frame* fraREITER0 = nullptr;
    std::map<int, controls::Frame*> fraREITER2, fraREITER3, fraREITER5;
    controls::TextBox *txtMX = nullptr, *txtSPMP = nullptr, *txtKMS = nullptr, *txtKMSV = nullptr,
                      *txtKMEV = nullptr, *txtSPMG = nullptr, *txtSPMUS = nullptr;
    controls::TextBox *txtRL = nullptr, *txtRR = nullptr, *txtRO = nullptr, *txtRU = nullptr;
    controls::ComboBox *cboXMIN = nullptr, *cboXDIFF = nullptr, *cboYMIN = nullptr,
                       *cboYDIFF = nullptr;
    controls::TextBox *txtIT = nullptr, *txtDEF = nullptr;
    // Every check box by the column it edits ("BO0" for chkBO0).
    std::map<QString, controls::CheckBox*> chk;
    controls::OptionArray* optBO78 = nullptr;

    controls::CheckBox& box(const char* column) const;
    WindowLists windowLists() const { return {cboXMIN, cboXDIFF, cboYMIN, cboYDIFF}; }

    // The rows of the tabs "Elemente" and "Gleitflächen" from the top, each with the height it
    // takes (twips): the shown ones are stacked without the gaps of hidden groups.
    struct Row {
        QWidget* widget;
        double pitch;
    };
    std::vector<Row> elementRows, surfaceRows;
    void stackRows();
};

class frmKONTEXT11 : public OptionDialog {
public:
    using OptionDialog::OptionDialog;
    ~frmKONTEXT11() override;

    // Builds the window and loads it for the page (a page that is neither input page 1 nor
    // result page 1 keeps the served page of the last opening); the window, not shown yet.
    OptionWindow* open(pages::Page* page) override;

    KONTEXT11Window& controls() { return w_; }
    ServedPage served() const { return served_; }

private:
    void build();
    void Form_Load();
    void ABGLEICHEN();
    void chkBO50_Click();
    void chkBO77_Click();
    void store() override;
    OptionWindow* currentWindow() const override { return w_.window; }

    KONTEXT11Window w_;

    // What the loading reads and OK uses; kept by the object from one opening to the next.
    ServedPage served_ = ServedPage::Input;
    std::int16_t BVERF_ = 0;
    std::int16_t OPT_ = 0;
    std::int16_t Z4_ = 0;
    int netRows_ = 0;
    WorldWindow window_;
    float MX_ = 0, MSP_ = 0, KMS_ = 0, KMSV_ = 0, SPMG_ = 0, SPMUS_ = 0, KMEV_ = 0;
    std::int16_t BO78_ = 0;
};

} // namespace dialogs
