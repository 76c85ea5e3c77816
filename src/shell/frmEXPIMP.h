#pragma once

#include <QDialog>
#include <memory>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace data {
class ProjectContext;
}
namespace db {
class Connection;
}

namespace shell {

class DriveList;
class FolderList;

// Export and import of data sets between the current project (its working copy) and one other
// project, the external project, whose database is opened directly: an export writes into it at
// once, an import writes into the working copy. The left side chooses the external project by
// its folder and lists its data sets; the right side lists the working copy's data sets; the
// arrow buttons copy the selected data sets with all their rows (see KOPIEREN).
//
// `tag` is the main window's modal channel: when the dialog closes after an external project was
// opened, it holds "OK" (the working copy may have changed); otherwise it is left as it was.
class frmEXPIMP : public QDialog {
    Q_OBJECT
public:
    frmEXPIMP(const data::ProjectContext& context, QString& tag, QWidget* parent = nullptr);
    ~frmEXPIMP() override;

    DriveList* drvEXP() const { return drvEXP_; }
    FolderList* dirEXP() const { return dirEXP_; }
    QListWidget* lstEXP() const { return lstEXP_; }
    QListWidget* lstIMP() const { return lstIMP_; }
    QGroupBox* fraEXP() const { return fraEXP_; }
    QGroupBox* fraIMP() const { return fraIMP_; }
    QPushButton* cmdEXP() const { return cmdEXP_; }
    QPushButton* cmdIMP() const { return cmdIMP_; }
    QPushButton* cmdSCHLIESSEN() const { return cmdSCHLIESSEN_; }

    // True while an external project is open.
    bool BOEXTERN() const { return BOEXTERN_; }
    const std::shared_ptr<db::Connection>& cnnEXP() const { return cnnEXP_; }

    void drvEXP_Change();
    void dirEXP_Change();
    void cmdEXP_Click();
    void cmdIMP_Click();
    void cmdSCHLIESSEN_Click();

    // The item data of a list entry: the data set's ID, and whether it is the "<leer>" entry.
    static constexpr int idRole = Qt::UserRole;
    static constexpr int placeholderRole = Qt::UserRole + 1;
    // Entries wider than this are shortened rather than widen the dialog further.
    static constexpr int maximumListWidth = 420;

protected:
    void done(int result) override;

private:
    void build();
    void Form_Load();
    void fitToContent();
    void Form_Unload();
    void DATENSATZLISTE(db::Connection& connection, QListWidget* list);
    void KOPIEREN(db::Connection& source, QListWidget* list, db::Connection& target);

    const data::ProjectContext& context_;
    QString& tag_;
    int sprache_ = 3;
    std::shared_ptr<db::Connection> cnnEXP_;
    bool BOEXTERN_ = false;
    bool unloaded_ = false;

    QGroupBox* fraEXP_;
    DriveList* drvEXP_;
    FolderList* dirEXP_;
    QListWidget* lstEXP_;
    QGroupBox* fraIMP_;
    QListWidget* lstIMP_;
    QPushButton* cmdEXP_;
    QPushButton* cmdIMP_;
    QPushButton* cmdSCHLIESSEN_;
};

} // namespace shell
