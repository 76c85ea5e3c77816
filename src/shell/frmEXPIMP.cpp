#include "shell/frmEXPIMP.h"

#include "data/DataSetTransfer.h"
#include "data/ProjectContext.h"
#include "data/ProjectDatabase.h"
#include "platform/db/Connection.h"
#include "platform/env/Files.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/StepRunner.h"
#include "shell/DialogFit.h"
#include "shell/FolderList.h"
#include "shell/ShellTexts.h"
#include "shell/mdiAUTOSTART.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace shell {

namespace {

QFont arial(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
}

// The copy and the choice of the external project report their failures alike: the standard
// box titled "Export/Import" without an icon.
ui::ErrorBoxStyle transferStyle() {
    return {ui::ErrorPrefix::English, QStringLiteral("Export/Import"), ui::vbOKCancel};
}

} // namespace

frmEXPIMP::frmEXPIMP(const data::ProjectContext& context, QString& tag, QWidget* parent)
    : QDialog(parent), context_(context), tag_(tag) {
    build();
    Form_Load();
}

frmEXPIMP::~frmEXPIMP() {
    if (!unloaded_) {
        Form_Unload();
    }
}

void frmEXPIMP::build() {
    setObjectName(QStringLiteral("frmEXPIMP"));
    setWindowTitle(QStringLiteral("Export/Import"));
    setModal(true);
    setFont(arial(9));
    setFixedSize(pixels(8535), pixels(5205));

    fraEXP_ = new QGroupBox(QStringLiteral("Externes Projekt"), this);
    fraEXP_->setObjectName(QStringLiteral("fraEXP"));
    fraEXP_->setFont(arial(11.25, true));
    place(fraEXP_, 120, 150, 3540, 4935);
    drvEXP_ = new DriveList(fraEXP_);
    drvEXP_->setObjectName(QStringLiteral("drvEXP"));
    place(drvEXP_, 270, 480, 3015, 345);
    dirEXP_ = new FolderList(fraEXP_);
    dirEXP_->setObjectName(QStringLiteral("dirEXP"));
    place(dirEXP_, 270, 870, 3015, 1620);
    lstEXP_ = new QListWidget(fraEXP_);
    lstEXP_->setObjectName(QStringLiteral("lstEXP"));
    place(lstEXP_, 270, 2670, 3015, 1860);

    fraIMP_ = new QGroupBox(this);
    fraIMP_->setObjectName(QStringLiteral("fraIMP"));
    fraIMP_->setFont(arial(11.25, true));
    place(fraIMP_, 3900, 150, 4500, 4365);
    lstIMP_ = new QListWidget(fraIMP_);
    lstIMP_->setObjectName(QStringLiteral("lstIMP"));
    place(lstIMP_, 240, 450, 4035, 3660);
    for (QWidget* w : std::initializer_list<QWidget*>{drvEXP_, dirEXP_, lstEXP_, lstIMP_}) {
        w->setFont(arial(9));
    }
    for (QListWidget* list : {lstEXP_, lstIMP_}) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    for (QListWidget* list : {static_cast<QListWidget*>(dirEXP_), lstEXP_, lstIMP_}) {
        elideLongEntries(*list);
    }

    // The arrows point the way the data sets go: export to the external project on the left,
    // import into the current project on the right.
    QFont arrows = font();
    arrows.setPointSizeF(14.25);
    cmdEXP_ = new QPushButton(QString(QChar(0x25C0)), this);
    cmdEXP_->setObjectName(QStringLiteral("cmdEXP"));
    cmdEXP_->setToolTip(QStringLiteral("Export"));
    cmdEXP_->setFont(arrows);
    place(cmdEXP_, 3960, 4680, 675, 400);
    cmdIMP_ = new QPushButton(QString(QChar(0x25B6)), this);
    cmdIMP_->setObjectName(QStringLiteral("cmdIMP"));
    cmdIMP_->setToolTip(QStringLiteral("Import"));
    cmdIMP_->setFont(arrows);
    place(cmdIMP_, 4710, 4680, 675, 400);
    // Both need an external project: without one there is nothing to copy to or from.
    cmdEXP_->setEnabled(false);
    cmdIMP_->setEnabled(false);
    cmdSCHLIESSEN_ = new QPushButton(QStringLiteral("Schließen"), this);
    cmdSCHLIESSEN_->setObjectName(QStringLiteral("cmdSCHLIESSEN"));
    cmdSCHLIESSEN_->setFont(arial(11.25));
    cmdSCHLIESSEN_->setDefault(true);
    place(cmdSCHLIESSEN_, 6810, 4650, 1600, 400);

    setTabOrder(drvEXP_, dirEXP_);
    setTabOrder(dirEXP_, lstEXP_);
    setTabOrder(lstEXP_, lstIMP_);
    setTabOrder(lstIMP_, cmdEXP_);
    setTabOrder(cmdEXP_, cmdIMP_);
    setTabOrder(cmdIMP_, cmdSCHLIESSEN_);

    connect(drvEXP_, &DriveList::changed, this, &frmEXPIMP::drvEXP_Change);
    connect(dirEXP_, &FolderList::changed, this, &frmEXPIMP::dirEXP_Change);
    connect(cmdEXP_, &QPushButton::clicked, this, &frmEXPIMP::cmdEXP_Click);
    connect(cmdIMP_, &QPushButton::clicked, this, &frmEXPIMP::cmdIMP_Click);
    connect(cmdSCHLIESSEN_, &QPushButton::clicked, this, &frmEXPIMP::cmdSCHLIESSEN_Click);
}

void frmEXPIMP::Form_Load() {
    // No title of its own: the box shows the program title.
    ui::StepRunner run({ui::ErrorPrefix::English, QString(), ui::vbOKCancel});
    ui::BusyCursor busy;
    sprache_ = context_.SPRACHE();
    const bool english = sprache_ == 1;
    const QString projectFolder =
        env::resolvePath(env::joinPath(context_.PROJEKTSPFAD(), context_.PROJEKT()));
    run.step([&] { drvEXP_->setDriveOf(projectFolder); });
    run.step([&] { dirEXP_->setPath(env::parentFolder(projectFolder)); });
    run.step([&] {
        fraIMP_->setTitle((english ? QStringLiteral("Selected Projekt: ")
                                   : QStringLiteral("Aktuelles Projekt: ")) +
                          context_.PROJEKT());
        if (english) {
            fraEXP_->setTitle(QStringLiteral("External Project"));
            cmdSCHLIESSEN_->setText(QStringLiteral("Quit"));
        }
    });
    run.step([&] {
        const auto cnnX = context_.cnnX();
        if (!cnnX) {
            vb::raise(vb::ObjectNotSet);
        }
        DATENSATZLISTE(*cnnX, lstIMP_);
    });
    fitToContent();
}

void frmEXPIMP::fitToContent() {
    // The lists widen from their designed widths to the longest entry they show now (the
    // current project's data sets and the folders), up to a limit beyond which entries are
    // shortened; the frames, the buttons and the dialog move and grow with them, and each list
    // shows whole rows.
    const auto longest = [](const QListWidget* list) {
        int widest = 0;
        for (int i = 0; i < list->count(); ++i) {
            widest = std::max(widest, listWidthFor(*list, list->item(i)->text()));
        }
        return std::min(widest, maximumListWidth);
    };
    const auto titleRoom = [](const QGroupBox* frame, const QWidget* inner) {
        return frame->fontMetrics().horizontalAdvance(frame->title()) + 2 * inner->x();
    };
    const int right =
        std::max({lstIMP_->width(), longest(lstIMP_),
                  titleRoom(fraIMP_, lstIMP_) - (fraIMP_->width() - lstIMP_->width())});
    const int left = std::max({lstEXP_->width(), right, longest(dirEXP_)});
    const int growLeft = left - lstEXP_->width();
    const int growRight = right - lstIMP_->width();
    for (QWidget* w : std::initializer_list<QWidget*>{fraEXP_, drvEXP_, dirEXP_, lstEXP_}) {
        w->resize(w->width() + growLeft, w->height());
    }
    fraIMP_->setGeometry(fraIMP_->x() + growLeft, fraIMP_->y(), fraIMP_->width() + growRight,
                         fraIMP_->height());
    lstIMP_->resize(lstIMP_->width() + growRight, lstIMP_->height());
    for (QWidget* w : std::initializer_list<QWidget*>{cmdEXP_, cmdIMP_}) {
        w->move(w->x() + growLeft, w->y());
    }
    cmdSCHLIESSEN_->move(cmdSCHLIESSEN_->x() + growLeft + growRight, cmdSCHLIESSEN_->y());
    setFixedSize(width() + growLeft + growRight, height());
    for (QListWidget* list : {static_cast<QListWidget*>(dirEXP_), lstEXP_, lstIMP_}) {
        list->resize(list->width(), wholeRowsHeight(*list, list->height()));
    }
}

void frmEXPIMP::drvEXP_Change() {
    ui::StepRunner run(transferStyle());
    run.step([&] { dirEXP_->setPath(drvEXP_->Drive()); });
}

void frmEXPIMP::dirEXP_Change() {
    lstEXP_->clear();
    ui::StepRunner run(transferStyle());
    run.step([&] {
        QString candidate = env::joinPath(dirEXP_->Path(), programTitle + QStringLiteral(".mdb"));
        if (!env::fileExists(candidate)) {
            return;
        }
        candidate = env::resolvePath(candidate);
        // The working copy is the current project itself, however the path to it is spelled.
        if (env::sameFile(candidate, context_.XMDBPFAD())) {
            return;
        }
        // The new project is opened before the old one is let go: a file that is no sound
        // project database is refused with its message and leaves the project opened before as
        // it was.
        std::shared_ptr<db::Connection> opened;
        try {
            opened = data::openProjectDatabase(candidate, data::LayoutRule::EveryTable);
        } catch (const data::DamagedDatabase& damaged) {
            damaged.show(data::DatabaseRole::External, sprache_, windowTitle());
            return;
        }
        if (cnnEXP_) {
            cnnEXP_->close();
        }
        cnnEXP_ = std::move(opened);
        BOEXTERN_ = true;
        cmdEXP_->setEnabled(true);
        cmdIMP_->setEnabled(true);
        DATENSATZLISTE(*cnnEXP_, lstEXP_);
        fraEXP_->setTitle(
            (sprache_ == 1 ? QStringLiteral("Project ") : QStringLiteral("Projekt ")) +
            env::baseName(dirEXP_->Path()));
    });
}

void frmEXPIMP::DATENSATZLISTE(db::Connection& connection, QListWidget* list) {
    list->clear();
    for (const data::TransferEntry& entry : data::transferEntries(connection)) {
        auto* item = new QListWidgetItem(entry.text, list);
        item->setData(idRole, entry.id);
        item->setData(placeholderRole, entry.placeholder);
    }
}

void frmEXPIMP::KOPIEREN(db::Connection& source, QListWidget* list, db::Connection& target) {
    std::vector<std::int32_t> ids;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        // "<leer>" stands for no data set: there is nothing to copy.
        if (item->isSelected() && !item->data(placeholderRole).toBool()) {
            ids.push_back(item->data(idRole).toInt());
        }
    }
    data::KOPIEREN(source, ids, target);
}

void frmEXPIMP::cmdEXP_Click() {
    const auto cnnX = context_.cnnX();
    if (!BOEXTERN_ || !cnnEXP_ || !cnnX || lstIMP_->selectedItems().isEmpty()) {
        return;
    }
    KOPIEREN(*cnnX, lstIMP_, *cnnEXP_);
    ui::StepRunner run(transferStyle());
    run.step([&] { DATENSATZLISTE(*cnnEXP_, lstEXP_); });
}

void frmEXPIMP::cmdIMP_Click() {
    const auto cnnX = context_.cnnX();
    if (!BOEXTERN_ || !cnnEXP_ || !cnnX || lstEXP_->selectedItems().isEmpty()) {
        return;
    }
    KOPIEREN(*cnnEXP_, lstEXP_, *cnnX);
    ui::StepRunner run(transferStyle());
    run.step([&] { DATENSATZLISTE(*cnnX, lstIMP_); });
}

void frmEXPIMP::cmdSCHLIESSEN_Click() {
    accept();
}

void frmEXPIMP::done(int result) {
    if (!unloaded_) {
        Form_Unload();
    }
    QDialog::done(result);
}

void frmEXPIMP::Form_Unload() {
    unloaded_ = true;
    if (BOEXTERN_) {
        if (cnnEXP_) {
            cnnEXP_->close();
        }
        tag_ = QStringLiteral("OK");
        BOEXTERN_ = false;
    }
    cnnEXP_.reset();
}

} // namespace shell
