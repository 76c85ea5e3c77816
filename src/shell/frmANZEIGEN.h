#pragma once

#include "shell/PageList.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;

namespace shell {

// The page picker: how many pages are loaded, the number of the active one, and on OK the
// chosen page shown maximised with every other page hidden. Modeless, owned by the main window;
// German only. Its page list is built when it loads: pages loaded or closed later are not seen
// until it is opened anew, and a chosen page that was closed meanwhile is not shown (OK then
// changes nothing).
class frmANZEIGEN : public QDialog {
public:
    frmANZEIGEN(QMdiArea* area, QWidget* owner);

    QLabel* lblSEITEN(int index) const { return lblSEITEN_.at(std::size_t(index)); }
    QLabel* lblSEITE() const { return lblSEITE_; }
    QLineEdit* txtSEITE() const { return txtSEITE_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdABBRECHEN() const { return cmdABBRECHEN_; }

    // The correction of the number box: a text that is not a number becomes "1"; the number at
    // its start (a point as decimal character), rounded half to even, at most n and at least 1.
    // `text` becomes what the box shows.
    static int chosenPage(QString& text, int n);

    void Form_Activate();
    void txtSEITE_LostFocus();
    void cmdOK_Click();
    // Abbrechen, Esc and the close box unload the dialog without a change.
    void cmdABBRECHEN_Click();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void Form_Load();
    void unload();

    QMdiArea* area_;
    PageEntries list_;
    int n_ = 0;
    int chosen_ = 1;
    std::array<QLabel*, 2> lblSEITEN_{};
    QLabel* lblSEITE_;
    QLineEdit* txtSEITE_;
    QPushButton* cmdOK_;
    QPushButton* cmdABBRECHEN_;
};

} // namespace shell
