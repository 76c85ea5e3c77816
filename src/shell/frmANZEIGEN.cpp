#include "shell/frmANZEIGEN.h"

#include "pages/PageFrame.h"
#include "pages/PageRegistry.h"
#include "platform/vb/Conversions.h"
#include "platform/widgets/DialogPlacement.h"
#include "shell/mdiAUTOSTART.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <algorithm>

namespace shell {

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
              int height) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
    return l;
}

} // namespace

frmANZEIGEN::frmANZEIGEN(QMdiArea* area, QWidget* owner) : QDialog(owner), area_(area) {
    setObjectName(QStringLiteral("frmANZEIGEN"));
    setWindowTitle(QStringLiteral("Anzeigen"));
    setModal(false);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(11.25);
    setFont(font);
    setFixedSize(pixels(3300), pixels(1875));
    lblSEITEN_[0] =
        label(this, "lblSEITEN0", QStringLiteral("Vorhandene Seiten:"), 240, 300, 1905, 255);
    lblSEITEN_[1] = label(this, "lblSEITEN1", QString(), 2820, 300, 270, 255);
    QFont bold = font;
    bold.setBold(true);
    lblSEITEN_[1]->setFont(bold);
    lblSEITE_ = label(this, "lblSEITE", QStringLiteral("Anzeigen: "), 240, 660, 1020, 255);
    txtSEITE_ = new QLineEdit(this);
    txtSEITE_->setObjectName(QStringLiteral("txtSEITE"));
    txtSEITE_->setGeometry(pixels(2670), pixels(600), pixels(405), pixels(375));
    txtSEITE_->installEventFilter(this);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(pixels(240), pixels(1200), pixels(3060 - 240), 2);
    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(pixels(210), pixels(1320), pixels(1400), pixels(400));
    cmdOK_->setDefault(true);
    cmdABBRECHEN_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    cmdABBRECHEN_->setObjectName(QStringLiteral("cmdABBRECHEN"));
    cmdABBRECHEN_->setGeometry(pixels(1710), pixels(1320), pixels(1400), pixels(400));
    setTabOrder(cmdOK_, cmdABBRECHEN_);
    setTabOrder(cmdABBRECHEN_, txtSEITE_);
    connect(cmdOK_, &QPushButton::clicked, this, &frmANZEIGEN::cmdOK_Click);
    connect(cmdABBRECHEN_, &QPushButton::clicked, this, &frmANZEIGEN::cmdABBRECHEN_Click);
    Form_Load();
}

void frmANZEIGEN::Form_Load() {
    list_ = pageList(area_);
    n_ = int(list_.size());
    QMdiSubWindow* active = area_ != nullptr ? area_->activeSubWindow() : nullptr;
    const int number = pageNumber(list_, active != nullptr ? active->widget() : nullptr);
    if (number > 0) {
        txtSEITE_->setText(QString::number(number));
    }
    lblSEITEN_[1]->setText(QString::number(n_));
}

int frmANZEIGEN::chosenPage(QString& text, int n) {
    if (!vb::IsNumeric(vb::Variant(text)) || text.trimmed().isEmpty()) {
        text = QStringLiteral("1");
    }
    // Compared as read, so that a number too large for a page number is the last page.
    const double number = vb::Round(vb::Val(text));
    int chosen = number >= n ? n : int(number);
    if (number < 1) {
        chosen = 1;
    }
    chosen = std::max(chosen, 1);
    text = QString::number(chosen);
    return chosen;
}

void frmANZEIGEN::Form_Activate() {
    // Near the lower right corner of the screen: of the main window's frame, where the program
    // runs maximised; on the screen.
    const QRect area = widgets::placementArea(*this);
    widgets::placeDialog(*this, area.topLeft() + QPoint(int(area.width() - 1.5 * width()),
                                                        area.height() - 2 * height()));
    txtSEITE_->setFocus();
    txtSEITE_->setSelection(0, 1);
}

void frmANZEIGEN::txtSEITE_LostFocus() {
    QString text = txtSEITE_->text();
    chosen_ = chosenPage(text, n_);
    txtSEITE_->setText(text);
}

void frmANZEIGEN::cmdOK_Click() {
    // Enter leaves the focus in the box: the correction runs here too.
    txtSEITE_LostFocus();
    const std::size_t index = std::size_t(chosen_ - 1);
    // A chosen page that was closed since the list was built: nothing changes.
    if (index < list_.size() && list_[index] != nullptr) {
        for (std::size_t i = 0; i < list_.size(); ++i) {
            pages::PageFrame* page = list_[i];
            if (page == nullptr) {
                continue;
            }
            if (i == index) {
                page->registry().show(*page);
            } else {
                page->registry().hide(*page);
            }
        }
    }
    unload();
}

void frmANZEIGEN::cmdABBRECHEN_Click() {
    unload();
}

void frmANZEIGEN::reject() {
    // Esc and the close box.
    unload();
}

void frmANZEIGEN::unload() {
    hide();
    deleteLater();
}

bool frmANZEIGEN::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        Form_Activate();
    }
    return QDialog::event(event);
}

bool frmANZEIGEN::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSEITE_ && event->type() == QEvent::FocusOut) {
        txtSEITE_LostFocus();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace shell
