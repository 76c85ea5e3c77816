#pragma once

#include "data/DataSets.h"

#include <QDialog>
#include <memory>
#include <vector>

class QListWidget;
class QPushButton;

namespace db {
class Connection;
}

namespace shell {

// The data-set list: the data sets of the working copy by name, one of which the user chooses
// as the current data set. File/Select, File/Open and File/Delete show it modally and then act
// on whatever data sets are current.
//
// `tag` is the main window's modal channel: the caller writes the mode into it ("A" select,
// "O" open, "L" delete), which only changes the caption; OK writes "OK" after rewriting the
// current flags, Abbrechen (or Esc) writes "Abbrechen". Closing by the window's close box
// writes nothing, so the mode letter stays and the caller reads it as cancelled.
class frmAUSWAHL : public QDialog {
    Q_OBJECT
public:
    frmAUSWAHL(std::shared_ptr<db::Connection> cnnX, int languageCode, QString& tag,
               QWidget* parent = nullptr);

    QListWidget* lstKEN() const { return lstKEN_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdABBRECHEN() const { return cmdABBRECHEN_; }

    // Caption by mode and language: "Datei/Auswahl" ("File/Select") and so on.
    static QString caption(const QString& mode, int languageCode);

    void lstKEN_Click();
    void cmdOK_Click();
    void cmdABBRECHEN_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load(int languageCode);
    void fitToContent();

    // Names wider than this scroll in the list rather than widen the dialog further.
    static constexpr int maximumListWidth = 480;

    std::shared_ptr<db::Connection> cnnX_;
    QString& tag_;
    // The listed data sets, entry i at list position i: the ID of each entry and its comment
    // for the tool tip.
    std::vector<data::DataSetEntry> entries_;
    bool BOLADEN_ = false;
    QListWidget* lstKEN_;
    QPushButton* cmdOK_;
    QPushButton* cmdABBRECHEN_;
};

} // namespace shell
