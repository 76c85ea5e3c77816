#pragma once

#include "platform/vb/Units.h"

#include <QSize>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QProgressBar;

namespace shell {

// The start page: the title page that fills the main window while no page or input form covers
// it. It carries the program's one progress bar, pgbBERECHNEN.
class mdiAUTOSTART : public QWidget {
    Q_OBJECT
public:
    explicit mdiAUTOSTART(QWidget* parent = nullptr);

    // Fills the texts in the main window's language and places everything for the main window's
    // inner area (pixels), once.
    void Form_Load(int languageCode, QSize innerArea);

    QProgressBar* pgbBERECHNEN() const { return pgbBERECHNEN_; }
    QFrame* fraKOPF() const { return fraKOPF_; }
    QLabel* lblKOPF(int index) const { return lblKOPF_.at(static_cast<std::size_t>(index)); }
    QLabel* lblTITEL() const { return lblTITEL_; }
    QLabel* lblUNTERTITEL() const { return lblUNTERTITEL_; }
    QLabel* lblVERSION() const { return lblVERSION_; }
    QLabel* imgVELM() const { return imgVELM_; }
    QLabel* imgDIA() const { return imgDIA_; }

private:
    QFrame* fraKOPF_;
    QLabel* imgVELM_;
    std::array<QLabel*, 4> lblKOPF_{};
    QLabel* lblTITEL_;
    QLabel* lblUNTERTITEL_;
    QLabel* lblVERSION_;
    QLabel* imgDIA_;
    QProgressBar* pgbBERECHNEN_;
};

// Twips (1/1440 inch) on the screen: 15 to a pixel.
constexpr int pixels(double twips) {
    return static_cast<int>(twips / units::twipsPerPixel + 0.5);
}

} // namespace shell
