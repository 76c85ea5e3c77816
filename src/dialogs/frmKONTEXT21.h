#pragma once

// The options of the force polygon (picture 21 of result page 2): its force scale, margins and
// window, the scales of its axes and the letters of its force vectors. Its OK stores them in G0
// (picture 21) and A1 and redraws the force polygon and its scale ratios.

#include "dialogs/OptionDialog.h"
#include "dialogs/OptionModel.h"

#include <QPointer>
#include <map>
#include <memory>

class QWidget;

namespace controls {
class CheckBox;
class ComboBox;
class Frame;
class TextBox;
} // namespace controls

namespace drawing {
class PictureStore;
}

namespace pages {
class Page;
}

namespace dialogs {

struct KONTEXT21Window {
    QPointer<OptionWindow> window;
    std::map<int, controls::Frame*> fraREITER; // 6 Maßstäbe, 2 Bild, 0 Elemente
    controls::TextBox* txtMX = nullptr;
    controls::TextBox *txtRL = nullptr, *txtRR = nullptr, *txtRO = nullptr, *txtRU = nullptr;
    controls::ComboBox *cboXMIN = nullptr, *cboXDIFF = nullptr, *cboYMIN = nullptr,
                       *cboYDIFF = nullptr;
    // BO27 ... BO39 by their column.
    std::map<QString, controls::CheckBox*> chk;

    WindowLists windowLists() const { return {cboXMIN, cboXDIFF, cboYMIN, cboYDIFF}; }
};

class frmKONTEXT21 : public OptionDialog {
public:
    using OptionDialog::OptionDialog;
    ~frmKONTEXT21() override;

    // Builds the window and loads it for the page (result page 2); the window, not shown yet.
    OptionWindow* open(pages::Page* page) override;

    KONTEXT21Window& controls() { return w_; }
    const ForceLists& lists() const { return lists_; }

private:
    void build();
    void Form_Load();
    void store() override;
    OptionWindow* currentWindow() const override { return w_.window; }

    KONTEXT21Window w_;
    ForceLists lists_;
    WorldWindow window_;
    float scale_ = 0; // ten times MX: kN/m per 10 mm
};

} // namespace dialogs
