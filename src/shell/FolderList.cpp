#include "shell/FolderList.h"

#include "platform/env/Files.h"
#include "platform/vb/FileError.h"

#include <QDir>
#include <QStorageInfo>

namespace shell {

namespace {

constexpr int pathRole = Qt::UserRole;

QString indent(int depth) {
    return QString(2 * depth, QLatin1Char(' '));
}

} // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        try {
            setPath(item->data(pathRole).toString());
        } catch (const vb::RuntimeError&) {
            refill(); // the folder went away meanwhile
        }
    });
}

void FolderList::setPath(const QString& path) {
    const QString resolved = QDir::cleanPath(env::resolvePath(QDir(path).absolutePath()));
    if (!env::folderExists(resolved)) {
        vb::raiseFileError(vb::PathNotFound, resolved,
                           vb::Phrase{QStringLiteral("The folder %1 cannot be opened"),
                                      QStringLiteral("Der Ordner %1 kann nicht geöffnet werden")}
                               .arg(resolved));
    }
    if (resolved == path_) {
        return;
    }
    path_ = resolved;
    refill();
    emit changed();
}

void FolderList::refill() {
    clear();
    QStringList chain; // from the current folder up to the root
    for (QString p = path_; !p.isEmpty();) {
        chain.prepend(p);
        const QString up = env::parentFolder(p);
        if (up == p || up.isEmpty()) {
            break;
        }
        p = up;
    }
    if (!chain.isEmpty() && chain.first() != QLatin1String("/")) {
        chain.prepend(QStringLiteral("/"));
    }
    int depth = 0;
    for (const QString& folder : chain) {
        const QString name = folder == QLatin1String("/") ? folder : env::fileName(folder);
        auto* item = new QListWidgetItem(indent(depth++) + name, this);
        item->setData(pathRole, folder);
    }
    setCurrentRow(count() - 1);
    QStringList subfolders;
    try {
        subfolders = env::listFolders(path_);
    } catch (const vb::RuntimeError&) {
        // An unreadable folder shows no subfolders.
    }
    for (const QString& name : subfolders) {
        auto* item = new QListWidgetItem(indent(depth) + name, this);
        item->setData(pathRole, env::joinPath(path_, name));
    }
}

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath())) {
            roots << volume.rootPath();
        }
    }
    roots.sort();
    addItems(roots);
    connect(this, &QComboBox::currentTextChanged, this, [this] { emit changed(); });
}

void DriveList::setDriveOf(const QString& path) {
    const QString root = QStorageInfo(path).rootPath();
    const QString drive = root.isEmpty() ? QStringLiteral("/") : root;
    if (findText(drive) < 0) {
        addItem(drive);
    }
    setCurrentText(drive);
}

} // namespace shell
