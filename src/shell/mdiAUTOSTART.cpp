/*
 * Builds the start page and lays it out in two steps. The constructor creates a boxed header frame
 * holding a logo and four stacked header labels, the large title, subtitle and version labels, a
 * picture label and a progress bar, with their fixed sizes given in twips and converted by
 * pixels(). Form_Load must follow construction. It fills the texts from an address object for the
 * language code and shrinks each label to its text. It then places every widget relative to the
 * inner area it is given, converted to twips, and requests each picture only once its label has
 * its final size.
 */
#include "shell/mdiAUTOSTART.h"

#include "platform/vb/Units.h"
#include "shell/Pictures.h"
#include "shell/ShellTexts.h"
#include "shell/clsADRESSE.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>

namespace shell {

namespace {

// Creates an Arial label, child of parent, at the given point size and weight. The four header
// labels share one object name and are told apart by their Index property.
QLabel* autostartLabel(QWidget* parent, const char* name, double points, bool bold) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    l->setFont(font);
    return l;
}

// A label sizes itself to its text; an empty one keeps the height of a line.
void autoSize(QLabel* l) {
    l->adjustSize();
    if (l->text().isEmpty()) {
        // adjustSize leaves an empty label with almost no height. Resetting it to one font line
        // keeps the later layout arithmetic, such as the subtitle's offset below the title,
        // meaningful.
        l->resize(0, l->fontMetrics().height());
    }
}

QString version() {
    return QStringLiteral("September 2003");
}

} // namespace

mdiAUTOSTART::mdiAUTOSTART(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mdiAUTOSTART"));
    setWindowTitle(windowCaption);
    fraKOPF_ = new QFrame(this);
    fraKOPF_->setObjectName(QStringLiteral("fraKOPF"));
    fraKOPF_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Only the y and the height of 1710 twips (114 pixels at 15 twips a pixel) survive; Form_Load
    // recomputes the x and the width.
    fraKOPF_->setGeometry(pixels(150), 0, pixels(11685), pixels(1710));
    imgVELM_ = new QLabel(fraKOPF_);
    imgVELM_->setObjectName(QStringLiteral("imgVELM"));
    imgVELM_->setScaledContents(true);
    imgVELM_->setGeometry(pixels(10080), pixels(120), pixels(1500), pixels(1500));
    const struct {
        int top;
        double points;
        bool bold;
    } heads[] = {{240, 12, true}, {600, 9.75, true}, {930, 9.75, true}, {1380, 8.25, false}};
    for (std::size_t i = 0; i < lblKOPF_.size(); ++i) {
        lblKOPF_[i] = autostartLabel(fraKOPF_, "lblKOPF", heads[i].points, heads[i].bold);
        lblKOPF_[i]->setProperty("Index", static_cast<int>(i));
        lblKOPF_[i]->move(pixels(120), pixels(heads[i].top));
    }
    lblTITEL_ = autostartLabel(this, "lblTITEL", 33, true);
    lblUNTERTITEL_ = autostartLabel(this, "lblUNTERTITEL", 33, true);
    lblVERSION_ = autostartLabel(this, "lblVERSION", 18, false);
    imgDIA_ = new QLabel(this);
    imgDIA_->setObjectName(QStringLiteral("imgDIA"));
    imgDIA_->setScaledContents(true);
    imgDIA_->resize(pixels(4290), pixels(3660));
    pgbBERECHNEN_ = new QProgressBar(this);
    pgbBERECHNEN_->setObjectName(QStringLiteral("pgbBERECHNEN"));
    pgbBERECHNEN_->setRange(0, 100);
    pgbBERECHNEN_->setValue(0);
    // Only the height is fixed here (255 twips, 17 pixels); Form_Load sets the position and the
    // width.
    pgbBERECHNEN_->resize(pgbBERECHNEN_->width(), pixels(255));
}

void mdiAUTOSTART::Form_Load(int languageCode, QSize innerArea) {
    // Any code other than 1 gets the German phone label.
    const bool english = languageCode == 1;
    // The version text is built in two steps: this prefix first, then version() appended inside
    // the block below.
    lblVERSION_->setText(QStringLiteral("Version "));
    {
        // The address object lives only inside this block, long enough for the texts to be taken
        // from it.
        const clsADRESSE address(languageCode);
        lblKOPF_[0]->setText(address.FIRMA1());
        lblKOPF_[1]->setText(address.PLZ() + QStringLiteral(", ") + address.STR());
        lblKOPF_[2]->setText(clsADRESSE::chairmanLabel(languageCode) + address.VORSITZ());
        lblKOPF_[3]->setText((english ? QStringLiteral("Phone: ") : QStringLiteral("Telefon: ")) +
                             address.TEL() + QStringLiteral(", ") + QStringLiteral("E-Mail: ") +
                             address.EMAIL() + QStringLiteral(", ") + QStringLiteral("Internet: ") +
                             address.URL());
        lblTITEL_->setText(productName);
        lblUNTERTITEL_->setText(QString());
        lblVERSION_->setText(lblVERSION_->text() + version());
    }
    // Sizing must come before placement, because placement centres and offsets by each label's
    // width and height.
    for (QLabel* l : lblKOPF_) {
        autoSize(l);
    }
    autoSize(lblTITEL_);
    autoSize(lblUNTERTITEL_);
    autoSize(lblVERSION_);

    // Placement in twips of the main window's inner area, as the start page has always been laid
    // out; nothing moves when the window is resized later.
    const double w = innerArea.width() * units::twipsPerPixel;
    const double h = innerArea.height() * units::twipsPerPixel;
    const auto twips = [](int px) { return px * units::twipsPerPixel; };
    // The frame is 98% of the width and centred. For an inner area 800 pixels wide, w is 12000
    // twips and the frame is 11760 twips wide from x 120, which is 784 pixels at x 8.
    const double frameWidth = 0.98 * w;
    fraKOPF_->setGeometry(pixels((w - frameWidth) / 2), fraKOPF_->y(), pixels(frameWidth),
                          fraKOPF_->height());
    const double frameHeight = twips(fraKOPF_->height());
    const double logoHeight = 0.85 * frameHeight;
    const double logoTop = 0.1 * frameHeight;
    const double logoWidth = twips(imgVELM_->width());
    // The logo keeps its constructor width and sits at the frame's right edge, less half its top
    // offset. With the 1710-twip frame, its top is 171 twips and its height about 1453 twips.
    imgVELM_->setGeometry(pixels(frameWidth - logoWidth - logoTop / 2), pixels(logoTop),
                          imgVELM_->width(), pixels(logoHeight));
    imgVELM_->setPixmap(makerLogo(imgVELM_->size()));

    // The title's top lies at the free height divided by 2.75, above the middle; the subtitle
    // follows 1.15 of its own height lower.
    const double titleTop = (h - twips(lblTITEL_->height())) / 2.75;
    lblTITEL_->move(pixels((w - twips(lblTITEL_->width())) / 2), pixels(titleTop));
    lblUNTERTITEL_->move(pixels((w - twips(lblUNTERTITEL_->width())) / 2),
                         pixels(titleTop + 1.15 * twips(lblUNTERTITEL_->height())));

    // The page's own font metrics are used here, not those of the version label.
    const double versionTextHeight = twips(fontMetrics().height());
    imgDIA_->move(pixels(w - twips(imgDIA_->width()) - 1000),
                  pixels(h - twips(imgDIA_->height()) - 1000 + versionTextHeight));
    imgDIA_->setPixmap(slopeFailurePicture(imgDIA_->size()));

    lblVERSION_->move(pixels(200), pixels(h - 1000));
    // The bar sits three bar heights above the version label and is a quarter of the area wide; it
    // is placed but left hidden.
    pgbBERECHNEN_->setGeometry(pixels(200), pixels(h - 1000 - 3 * twips(pgbBERECHNEN_->height())),
                               pixels(w / 4), pgbBERECHNEN_->height());
    pgbBERECHNEN_->hide();
}

} // namespace shell
