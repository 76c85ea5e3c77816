#include "shell/frmINFO.h"

#include "platform/ui/ErrorBox.h"
#include "platform/ui/StepRunner.h"
#include "shell/DialogFit.h"
#include "shell/Pictures.h"
#include "shell/ShellTexts.h"
#include "shell/clsADRESSE.h"
#include "shell/mdiAUTOSTART.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace shell {

namespace {

QLabel* infoLabel(QWidget* parent, const char* name, int index, int left, int top,
                  double points = 8.25, bool bold = false) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setProperty("Index", index);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    l->setFont(font);
    l->move(pixels(left), pixels(top));
    return l;
}

} // namespace

frmINFO::frmINFO(int languageCode, const mdiAUTOSTART* startPage, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmINFO"));
    setModal(true);
    setFixedSize(pixels(8955), pixels(7290));

    auto* imgQOR = new QLabel(this);
    imgQOR->setObjectName(QStringLiteral("imgQOR"));
    imgQOR->setGeometry(pixels(510), pixels(540), pixels(480), pixels(480));
    imgQOR->setPixmap(suiteIcon(imgQOR->size()));
    auto* imgVELM = new QLabel(this);
    imgVELM->setObjectName(QStringLiteral("imgVELM"));
    imgVELM->setScaledContents(true);
    imgVELM->setGeometry(pixels(7050), 0, pixels(1950), pixels(1890));
    imgVELM->setPixmap(makerLogo(imgVELM->size()));

    const int qorTops[] = {90, 330, 560, 810, 1140, 1320, 1500, 1680};
    for (int i = 0; i < 8; ++i) {
        lblQOR_[static_cast<std::size_t>(i)] =
            i < 4 ? infoLabel(this, "lblQOR", i, 1800, qorTops[i], 9.75, true)
                  : infoLabel(this, "lblQOR", i, 1800, qorTops[i]);
    }
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(pixels(90), pixels(1920) - 1, pixels(9030 - 90), 2);

    const struct {
        int top;
        double points;
        bool bold;
    } info[] = {{2610, 8.25, false},
                {2850, 12, true},
                {3180, 12, true},
                {3570, 8.25, false},
                {3840, 8.25, false}};
    for (int i = 0; i < 5; ++i) {
        lblINFO_[static_cast<std::size_t>(i)] =
            infoLabel(this, "lblINFO", i, 1800, info[i].top, info[i].points, info[i].bold);
    }
    cmdSCHLIESSEN_ = new QPushButton(QStringLiteral("Schließen"), this);
    cmdSCHLIESSEN_->setObjectName(QStringLiteral("cmdSCHLIESSEN"));
    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPointSizeF(11.25);
    cmdSCHLIESSEN_->setFont(buttonFont);
    cmdSCHLIESSEN_->setGeometry(pixels(6330), pixels(6420), pixels(1600), pixels(400));
    cmdSCHLIESSEN_->setDefault(true);
    connect(cmdSCHLIESSEN_, &QPushButton::clicked, this, &QDialog::accept);

    Form_Load(languageCode, startPage);
}

void frmINFO::Form_Load(int languageCode, const mdiAUTOSTART* startPage) {
    ui::ErrorBoxStyle style = ui::ErrorBoxStyle::english(programTitle);
    style.style = ui::vbOKOnly | ui::vbExclamation;
    ui::StepRunner run(style);
    run.step([&] {
        const clsADRESSE address(languageCode);
        lblQOR_[0]->setText(address.FIRMA1());
        lblQOR_[1]->setText(address.FIRMA2());
        lblQOR_[2]->setText(address.PLZ() + QStringLiteral(", ") + address.STR());
        lblQOR_[5]->setText(QStringLiteral("Fax: ") + address.FAX());
        lblQOR_[6]->setText(QStringLiteral("E-Mail: ") + address.EMAIL());
        lblQOR_[7]->setText(QStringLiteral("Internet: ") + address.URL());
        const bool english = languageCode == 1;
        if (english || languageCode == 3) {
            setWindowTitle((english ? QStringLiteral("Info of ") : QStringLiteral("Info zu ")) +
                           programTitle);
            lblQOR_[3]->setText(clsADRESSE::chairmanLabel(languageCode) + address.VORSITZ());
            lblQOR_[4]->setText(
                (english ? QStringLiteral("Phone: ") : QStringLiteral("Telefon: ")) +
                address.TEL());
            lblINFO_[0]->setText(windowCaption);
            if (startPage == nullptr) {
                vb::raise(vb::ObjectNotSet);
            }
            lblINFO_[1]->setText(startPage->lblTITEL()->text());
            lblINFO_[2]->setText(startPage->lblUNTERTITEL()->text());
            lblINFO_[3]->setText(QStringLiteral("(") + programTitle + QStringLiteral(".exe)"));
            lblINFO_[4]->setText(startPage->lblVERSION()->text());
            if (english) {
                cmdSCHLIESSEN_->setText(QStringLiteral("Done"));
            }
        }
    });
    for (QLabel* l : lblQOR_) {
        l->adjustSize();
    }
    for (QLabel* l : lblINFO_) {
        l->adjustSize();
    }
    // The logo reaches beyond the designed width, and a long address line may too: the box
    // widens so that every text and picture shows whole.
    growToChildren(*this, pixels(120));
}

} // namespace shell
