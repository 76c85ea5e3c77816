#include "shell/StatusPanelBar.h"

#include <QHBoxLayout>
#include <QMouseEvent>

namespace shell {

namespace {
constexpr int firstCommandPanel = 8;
}

StatusPanel::StatusPanel(int index, QWidget* parent) : QLabel(parent), index_(index) {
    setObjectName(QStringLiteral("Panel%1").arg(index));
    setMargin(2);
    if (index >= firstCommandPanel) {
        setAlignment(Qt::AlignCenter);
        setMinimumWidth(64);
        setBevel(Bevel::Raised);
        setCursor(Qt::PointingHandCursor);
    } else {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
}

void StatusPanel::setBevel(Bevel bevel) {
    bevel_ = bevel;
    switch (bevel) {
    case Bevel::Raised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case Bevel::Inset:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case Bevel::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    }
}

void StatusPanel::mousePressEvent(QMouseEvent* event) {
    emit pressed(mapToParent(event->position().toPoint()).x());
    QLabel::mousePressEvent(event);
}

void StatusPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked(index_);
    }
    QLabel::mouseReleaseEvent(event);
}

StatusPanelBar::StatusPanelBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("stbMAIN"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (int i = 1; i <= count; ++i) {
        auto* panel = new StatusPanel(i, this);
        panels_[static_cast<std::size_t>(i - 1)] = panel;
        // Panel 7 is the blank spacer between the information and the commands.
        layout->addWidget(panel, i == 7 ? 1 : 0);
        connect(panel, &StatusPanel::pressed, this, &StatusPanelBar::mouseDown);
        connect(panel, &StatusPanel::clicked, this, &StatusPanelBar::panelClicked);
        if (i >= firstCommandPanel) {
            panel->setVisible(false); // at start no command is offered
        }
    }
}

} // namespace shell

namespace shell {

void StatusPanelBar::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->position().toPoint().x());
    QWidget::mousePressEvent(event);
}

} // namespace shell
