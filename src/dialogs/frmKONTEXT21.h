#pragma once

// The options of the force polygon (picture 21 of result page 2): its force scale, margins and
// window, the scales of its axes and the letters of its force vectors. Its OK stores them in G0
// (picture 21) and A1 and redraws the force polygon and its scale ratios.

#include "dialogs/OptionModel.h"
#include "dialogs/OptionWindow.h"

#include <QPointer>
#include <functional>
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

class frmKONTEXT21 {
public:
    // The picture settings: those of the store that `settings` gives when the dialog opens (the
    // pages' store, which exists once a project is open).
    explicit frmKONTEXT21(std::function<std::shared_ptr<drawing::PictureStore>()> settings);
    explicit frmKONTEXT21(std::shared_ptr<drawing::PictureStore> store);
    ~frmKONTEXT21();
    frmKONTEXT21(const frmKONTEXT21&) = delete;
    frmKONTEXT21& operator=(const frmKONTEXT21&) = delete;

    // Opens the dialog for the page (result page 2), modally.
    void show(pages::Page& page);
    // Builds and loads the window for the page, without showing it.
    OptionWindow* open(pages::Page* page);
    void cmdOK_Click();
    void cmdABBRECHEN_Click();

    KONTEXT21Window& controls() { return w_; }
    const ForceLists& lists() const { return lists_; }

private:
    void build();
    void Form_Load();
    void store();

    std::function<std::shared_ptr<drawing::PictureStore>()> settings_;
    std::shared_ptr<drawing::PictureStore> store_;
    KONTEXT21Window w_;
    ServedWindow target_;
    ForceLists lists_;
    WorldWindow window_;
    float scale_ = 0; // ten times MX: kN/m per 10 mm
};

} // namespace dialogs
