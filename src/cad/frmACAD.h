#pragma once

#include "cad/CadExport.h"

#include <QDialog>
#include <QPointer>
#include <cstdint>

namespace controls {
class CommandButton;
class Frame;
class Label;
} // namespace controls

namespace pages {
class Page;
}

namespace cad {

// The export dialog of panel 14: asks whether the parts of the picture outside its visible
// area are exported too (YES the whole picture, NO only what lies inside it, Cancel nothing),
// then runs the export of the page it was opened on and closes. Texts in German or English by
// the language code; the tool tips and the page's progress texts are German in both.
class frmACAD : public QDialog {
    Q_OBJECT

public:
    // The page to export, its data set's name and the program around the export.
    frmACAD(pages::Page& page, QString dataSetName, ExportContext context,
            QWidget* parent = nullptr);
    ~frmACAD() override;

    // The progress text, which the page writes while it exports.
    void EXPORTINFO(const QString& INFO);
    // The dialog that is open, if any: the pages reach it through the progress hook.
    static frmACAD* instance();

    void cmdJA_Click();
    void cmdNEIN_Click();
    void cmdABBRECHEN_Click();

    controls::Label& lblACAD() const { return *lblACAD_; }
    controls::Label& lblEXPORTINFO() const { return *lblEXPORTINFO_; }
    controls::CommandButton& cmdJA() const { return *cmdJA_; }
    controls::CommandButton& cmdNEIN() const { return *cmdNEIN_; }
    controls::CommandButton& cmdABBRECHEN() const { return *cmdABBRECHEN_; }
    // The file the export wrote (empty before, and when it wrote none).
    const QString& written() const { return written_; }

protected:
    // Unless minimised: centred across the screen, its lower edge at the screen's middle (kept
    // on the screen's free area).
    void resizeEvent(QResizeEvent* event) override;

private:
    void run(bool BOGR);

    QPointer<QWidget> pageWindow_;
    pages::Page* page_;
    QString dataSetName_;
    ExportContext context_;
    std::int16_t SPRACHE_ = 3;
    controls::Frame* fraREITER_ = nullptr;
    controls::Label* lblACAD_ = nullptr;
    controls::Label* lblEXPORTINFO_ = nullptr;
    controls::CommandButton* cmdJA_ = nullptr;
    controls::CommandButton* cmdNEIN_ = nullptr;
    controls::CommandButton* cmdABBRECHEN_ = nullptr;
    QString written_;
};

} // namespace cad
