#include "shell/frmAUSWAHL.h"

#include "platform/db/Connection.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/StepRunner.h"
#include "platform/widgets/DialogPlacement.h"
#include "shell/DialogFit.h"
#include "shell/mdiAUTOSTART.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace shell {

frmAUSWAHL::frmAUSWAHL(std::shared_ptr<db::Connection> cnnX, int languageCode, QString& tag,
                       QWidget* parent)
    : QDialog(parent), cnnX_(std::move(cnnX)), tag_(tag) {
    setObjectName(QStringLiteral("frmAUSWAHL"));
    setModal(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(11.25);
    setFont(font);
    setFixedSize(pixels(2565), pixels(4560));
    lstKEN_ = new QListWidget(this);
    lstKEN_->setObjectName(QStringLiteral("lstKEN"));
    lstKEN_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstKEN_->setGeometry(pixels(240), pixels(330), pixels(2070), pixels(2865));
    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(pixels(570), pixels(3390), pixels(1440), pixels(400));
    cmdOK_->setDefault(true);
    cmdABBRECHEN_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    cmdABBRECHEN_->setObjectName(QStringLiteral("cmdABBRECHEN"));
    cmdABBRECHEN_->setGeometry(pixels(570), pixels(3870), pixels(1440), pixels(400));
    setTabOrder(cmdOK_, cmdABBRECHEN_);
    setTabOrder(cmdABBRECHEN_, lstKEN_);
    connect(lstKEN_, &QListWidget::currentRowChanged, this, [this] { lstKEN_Click(); });
    connect(cmdOK_, &QPushButton::clicked, this, &frmAUSWAHL::cmdOK_Click);
    connect(cmdABBRECHEN_, &QPushButton::clicked, this, &frmAUSWAHL::cmdABBRECHEN_Click);
    Form_Load(languageCode);
}

QString frmAUSWAHL::caption(const QString& mode, int languageCode) {
    const bool english = languageCode == 1;
    if (mode == QLatin1String("A")) {
        return english ? QStringLiteral("File/Select") : QStringLiteral("Datei/Auswahl");
    }
    if (mode == QLatin1String("O")) {
        return english ? QStringLiteral("File/Open") : QStringLiteral("Datei/Öffnen");
    }
    if (mode == QLatin1String("L")) {
        return english ? QStringLiteral("File/Delete") : QStringLiteral("Datei/Löschen");
    }
    return {};
}

void frmAUSWAHL::Form_Load(int languageCode) {
    BOLADEN_ = true;
    setWindowTitle(caption(tag_, languageCode));
    if (languageCode == 1) {
        cmdABBRECHEN_->setText(QStringLiteral("Cancel"));
    }
    ui::StepRunner run(ui::ErrorBoxStyle::english(windowTitle()));
    {
        ui::BusyCursor busy;
        run.step([&] {
            if (!cnnX_) {
                vb::raise(vb::ObjectNotSet);
            }
            entries_ = data::listedDataSets(*cnnX_);
        });
        // The list keeps the database's order (it never sorts by itself), so entry i is the
        // data set entries_[i]; a data set without a name stands under a placeholder.
        for (const data::DataSetEntry& entry : entries_) {
            lstKEN_->addItem(data::listedName(entry, languageCode));
            if (entry.current) {
                lstKEN_->setCurrentRow(lstKEN_->count() - 1);
            }
        }
    }
    fitToContent();
    // A fifth of the main window's width from its left edge, on the screen.
    if (parentWidget() != nullptr) {
        const QRect main = widgets::placementArea(*this);
        widgets::placeDialog(*this, main.topLeft() +
                                        QPoint(main.width() / 5, (main.height() - height()) / 3));
    }
    BOLADEN_ = false;
}

void frmAUSWAHL::fitToContent() {
    // The designed width holds neither the caption in a title bar nor a long name: the dialog
    // widens for both (for names up to a limit, beyond which the list scrolls), keeping its
    // margins, and the list shows whole rows.
    const int margin = lstKEN_->x();
    int longestName = 0;
    for (int i = 0; i < lstKEN_->count(); ++i) {
        longestName = std::max(longestName, listWidthFor(*lstKEN_, lstKEN_->item(i)->text()));
    }
    const int widest = std::min(longestName, maximumListWidth);
    const int w = std::max({width(), titleBarWidth(windowTitle()), widest + 2 * margin});
    setFixedSize(w, height());
    lstKEN_->setGeometry(margin, lstKEN_->y(), w - 2 * margin,
                         wholeRowsHeight(*lstKEN_, lstKEN_->height()));
    for (QPushButton* button : {cmdOK_, cmdABBRECHEN_}) {
        button->move((w - button->width()) / 2, button->y());
    }
}

void frmAUSWAHL::lstKEN_Click() {
    if (BOLADEN_) {
        return;
    }
    const int row = lstKEN_->currentRow();
    const bool valid = row >= 0 && static_cast<std::size_t>(row) < entries_.size();
    lstKEN_->setToolTip(valid ? entries_[static_cast<std::size_t>(row)].comment : QString());
}

void frmAUSWAHL::cmdOK_Click() {
    ui::StepRunner run(ui::ErrorBoxStyle::english(windowTitle()));
    {
        ui::BusyCursor busy;
        run.step([&] {
            if (!cnnX_) {
                vb::raise(vb::ObjectNotSet);
            }
            std::vector<std::int32_t> listed;
            listed.reserve(entries_.size());
            std::optional<std::int32_t> chosen;
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                listed.push_back(entries_[i].id);
                const QListWidgetItem* item = lstKEN_->item(static_cast<int>(i));
                if (item != nullptr && item->isSelected()) {
                    chosen = entries_[i].id;
                }
            }
            data::writeCurrentFlags(*cnnX_, listed, chosen);
        });
    }
    // After Cancel at the error box the dialog stays open and the channel keeps the mode.
    if (run.left()) {
        return;
    }
    tag_ = QStringLiteral("OK");
    accept();
}

void frmAUSWAHL::cmdABBRECHEN_Click() {
    tag_ = QStringLiteral("Abbrechen");
    reject();
}

void frmAUSWAHL::keyPressEvent(QKeyEvent* event) {
    // Esc is the Abbrechen button; only the close box leaves without an answer.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdABBRECHEN_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace shell
