#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace shell {

class mdiAUTOSTART;

// The about box: the maker's address above a line, the program's identity below it. The program
// block repeats the title, subtitle and version as the start page shows them.
class frmINFO : public QDialog {
    Q_OBJECT
public:
    frmINFO(int languageCode, const mdiAUTOSTART* startPage, QWidget* parent = nullptr);

    QLabel* lblQOR(int index) const { return lblQOR_.at(static_cast<std::size_t>(index)); }
    QLabel* lblINFO(int index) const { return lblINFO_.at(static_cast<std::size_t>(index)); }
    QPushButton* cmdSCHLIESSEN() const { return cmdSCHLIESSEN_; }

private:
    void Form_Load(int languageCode, const mdiAUTOSTART* startPage);

    std::array<QLabel*, 8> lblQOR_{};
    std::array<QLabel*, 5> lblINFO_{};
    QPushButton* cmdSCHLIESSEN_;
};

} // namespace shell
