#include "dialogs/frmKONTEXT.h"

#include "pages/Page.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Frame.h"
#include "platform/controls/KeyCodes.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/PromptService.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Units.h"
#include "platform/widgets/DialogPlacement.h"

#include <QApplication>
#include <QKeyEvent>
#include <cmath>

namespace dialogs {

namespace {

constexpr int keyEnter = 13;
constexpr int keyEscape = 27;
constexpr int keyP = 80;
constexpr int keyQ = 81;
constexpr int keyS = 83;
constexpr int keyF1 = 112;

} // namespace

KONTEXTWindow::KONTEXTWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frmKONTEXT"));
    setFixedSize(units::twipsToPixels(3885), units::twipsToPixels(3780));

    fraSKALEN = new controls::Frame(QStringLiteral("fraSKALEN"), this);
    fraSKALEN->Caption(QStringLiteral("Seitenlayout"));
    QFont font = fraSKALEN->font();
    font.setBold(true);
    fraSKALEN->setFont(font);
    fraSKALEN->Move(120, 75, 3675, 2955);
    fraSCHALTFLAECHEN = new controls::Frame(QStringLiteral("fraSCHALTFLAECHEN"), this);
    fraSCHALTFLAECHEN->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
    fraSCHALTFLAECHEN->Move(120, 3150, 3645, 495);
    cmdOK = new controls::CommandButton(QStringLiteral("cmdOK"), fraSCHALTFLAECHEN);
    cmdOK->Caption(QStringLiteral("OK"));
    cmdOK->Move(90, 30, 1600, 400);
    cmdABBRECHEN = new controls::CommandButton(QStringLiteral("cmdABBRECHEN"), fraSCHALTFLAECHEN);
    cmdABBRECHEN->Caption(QStringLiteral("Abbrechen"));
    cmdABBRECHEN->Move(1920, 30, 1600, 400);

    // The frame's caption is bold; its controls are not.
    QFont plain = font;
    plain.setBold(false);
    const char* colourCaptions[] = {"Seitenfarbe", "Pictureboxfarben"};
    for (int i = 0; i < 2; ++i) {
        cmdFARBEN[std::size_t(i)] =
            new controls::CommandButton(QStringLiteral("cmdFARBEN"), fraSKALEN);
        cmdFARBEN[std::size_t(i)]->Index(i);
        cmdFARBEN[std::size_t(i)]->setFont(plain);
        cmdFARBEN[std::size_t(i)]->Caption(QString::fromLatin1(colourCaptions[i]));
        cmdFARBEN[std::size_t(i)]->Move(360, i == 0 ? 480 : 1080, 2295, 375);
    }
    chkBOKF = new controls::CheckBox(QStringLiteral("chkBOKF"), fraSKALEN);
    chkBOKF->setFont(plain);
    chkBOKF->Caption(QStringLiteral("Kopf / Fußzeile darstellen"));
    // Both boxes as wide as the longer caption needs in the program's font.
    chkBOKF->Move(240, 1680, 3375, 375);
    chkBOKF->Value(1);
    chkBOKFS = new controls::CheckBox(QStringLiteral("chkBOKFS"), fraSKALEN);
    chkBOKFS->setFont(plain);
    chkBOKFS->Caption(QStringLiteral("Seitennummerierung darstellen"));
    chkBOKFS->Move(240, 2280, 3375, 375);
    chkBOKFS->Value(1);

    // The tab order: OK, Abbrechen, the two boxes, the two colour buttons.
    setTabOrder(cmdOK, cmdABBRECHEN);
    setTabOrder(cmdABBRECHEN, chkBOKF);
    setTabOrder(chkBOKF, chkBOKFS);
    setTabOrder(chkBOKFS, cmdFARBEN[0]);
    setTabOrder(cmdFARBEN[0], cmdFARBEN[1]);
    cmdOK->setFocus();

    qApp->installEventFilter(this);
}

bool KONTEXTWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !keyDown) {
        return false;
    }
    auto* target = qobject_cast<QWidget*>(watched);
    // Once per key, on its way to the focused control of this window (or to the window).
    if (target == nullptr || target != QApplication::focusWidget() ||
        (target != this && !isAncestorOf(target))) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = controls::keyCodeOf(*key);
    if (code != 0) {
        // The handler may close the window: the key goes on only while the control is there.
        QPointer<QWidget> guard(target);
        keyDown(code, controls::shiftStateOf(key->modifiers()));
        return guard.isNull();
    }
    return false;
}

frmKONTEXT::frmKONTEXT(MainWindow main) : main_(std::move(main)) {}

frmKONTEXT::~frmKONTEXT() {
    delete window_.data();
}

void frmKONTEXT::show(const pages::PageOptions& preset) {
    const bool first = !window_;
    if (first) {
        build();
    }
    tagBOKF_ = preset.BOKF ? QStringLiteral("1") : QStringLiteral("0");
    tagBOKFS_ = preset.BOKFS ? QStringLiteral("1") : QStringLiteral("0");
    FARBEN_ = {preset.pageColour, preset.pictureColour};
    if (first) {
        // The first display: 20 mm from the left and 35 mm from the top of the screen (of the
        // main window's frame, where the program runs maximised), then the check states from
        // the preset.
        widgets::placeDialog(*window_, widgets::placementArea(*window_).topLeft() +
                                           QPoint(units::twipsToPixels(20 * units::twipsPerMm),
                                                  units::twipsToPixels(35 * units::twipsPerMm)));
        VORBELEGEN();
    }
    if (!first) {
        window_->raise(); // only comes to the front
    }
    window_->show();
    window_->activateWindow();
}

void frmKONTEXT::build() {
    auto* window = new KONTEXTWindow(main_.owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window_ = window;
    // The caption names the Tag of the active page, which no page sets.
    window->setWindowTitle(QStringLiteral("Kontextmenü "));
    QObject::connect(window->chkBOKF, &controls::CheckBox::Click, window,
                     [this] { chkBOKF_Click(); });
    for (int i = 0; i < 2; ++i) {
        QObject::connect(window->cmdFARBEN[std::size_t(i)], &controls::CommandButton::Click, window,
                         [this, i] { cmdFARBEN_Click(i); });
    }
    QObject::connect(window->cmdOK, &controls::CommandButton::Click, window,
                     [this] { cmdOK_Click(); });
    QObject::connect(window->cmdABBRECHEN, &controls::CommandButton::Click, window,
                     [this] { cmdABBRECHEN_Click(); });
    window->keyDown = [this](int KeyCode, int Shift) { Form_KeyDown(KeyCode, Shift); };
}

void frmKONTEXT::VORBELEGEN() {
    auto tagValue = [](const QString& tag) {
        const std::optional<double> value = vb::parseNumber(tag);
        return value ? int(vb::CInt(*value)) : 0;
    };
    window_->chkBOKF->Value(tagValue(tagBOKF_));
    window_->chkBOKFS->Value(tagValue(tagBOKFS_));
}

void frmKONTEXT::chkBOKF_Click() {
    switch (window_->chkBOKF->Value()) {
    case 0:
        window_->chkBOKFS->Enabled(false);
        window_->chkBOKFS->Value(0);
        break;
    case 1:
        window_->chkBOKFS->Enabled(true);
        window_->chkBOKFS->Value(1);
        break;
    default:
        break;
    }
}

void frmKONTEXT::cmdFARBEN_Click(int Index) {
    const std::optional<std::uint32_t> chosen =
        ui::prompts().ShowColor(draw::toRgb(FARBEN_[std::size_t(Index)]));
    if (chosen) {
        FARBEN_[std::size_t(Index)] = draw::fromRgb(*chosen);
    }
}

void frmKONTEXT::UEBERNEHMEN() {
    ui::BusyCursor hourglass;
    const draw::VbColour FARBEMDI = FARBEN_[0];
    const draw::VbColour FARBEPIC = FARBEN_[1];
    const bool HBOKF = window_->chkBOKF->Value() == 1;
    const bool HBOKFS = window_->chkBOKFS->Value() == 1;
    // The page active now, which need not be the page that opened the dialog; with none
    // (the pages were closed meanwhile) OK only closes.
    if (pages::Page* page = main_.activePage ? main_.activePage() : nullptr) {
        page->KONTEXT(HBOKF, HBOKFS, FARBEMDI, FARBEPIC);
    }
}

void frmKONTEXT::cmdOK_Click() {
    if (!window_) {
        return;
    }
    UEBERNEHMEN();
    unload();
}

void frmKONTEXT::cmdABBRECHEN_Click() {
    unload();
}

void frmKONTEXT::unload() {
    if (KONTEXTWindow* window = window_) {
        window->close();
        window_ = nullptr;
    }
}

void frmKONTEXT::Form_KeyDown(int KeyCode, int Shift) {
    if (!window_) {
        return;
    }
    if (KeyCode == keyEnter) {
        // Enter moves to the next control (the dialog has no grid to leave it to).
        window_->nextControl();
    }
    if ((Shift & controls::vbCtrlMask) != 0) {
        switch (KeyCode) {
        case keyQ:
            if (main_.quit) {
                main_.quit();
            }
            break;
        case keyP:
            break;
        case keyS:
            cmdOK_Click();
            return;
        default:
            break;
        }
    }
    if (!window_) {
        return;
    }
    if (KeyCode == keyEscape) {
        cmdABBRECHEN_Click();
    } else if (KeyCode == keyF1 && main_.help) {
        main_.help();
    }
}

} // namespace dialogs
