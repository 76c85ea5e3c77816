#pragma once

#include <QComboBox>
#include <QListWidget>

namespace shell {

// A folder list: the current folder's ancestors from the root down, the current folder itself,
// then its subfolders, each indented by its depth. Activating an entry (double click, Enter)
// makes it the current folder. Every change of the path, by the user or by setPath, emits
// changed(); setting the path it has already changes nothing.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    QString Path() const { return path_; }
    // Raises vb::RuntimeError 76 when the folder does not exist.
    void setPath(const QString& path);

signals:
    void changed();

private:
    void refill();

    QString path_;
};

// A drive list: the roots of the mounted file systems. Choosing one emits changed().
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    QString Drive() const { return currentText(); }
    // Chooses the root of the file system that holds `path` (adding it when it was not offered).
    void setDriveOf(const QString& path);

signals:
    void changed();
};

} // namespace shell
