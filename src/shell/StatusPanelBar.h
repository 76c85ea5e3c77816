#pragma once

#include <QLabel>
#include <QWidget>
#include <array>

namespace shell {

// One panel of the main window's status bar: a text with a tool tip, visible or not, raised
// (a command at rest) or inset (pressed).
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Inset };

    StatusPanel(int index, QWidget* parent);
    int Index() const { return index_; }
    QString Text() const { return text(); }
    void setText(const QString& text) { QLabel::setText(text); }
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& text) { setToolTip(text); }
    Bevel bevel() const { return bevel_; }
    void setBevel(Bevel bevel);

signals:
    // A mouse button went down on the panel, at x in the coordinates of the status bar.
    void pressed(int x);
    void clicked(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
    Bevel bevel_ = Bevel::None;
};

// The status bar `stbMAIN`: panels 1 to 15. Panels 1 to 7 inform, 8 to 15 are commands.
class StatusPanelBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusPanelBar(QWidget* parent = nullptr);

    // Panels are numbered from 1.
    StatusPanel* Panels(int index) const { return panels_.at(static_cast<std::size_t>(index - 1)); }
    static constexpr int count = 15;

signals:
    // Any mouse button went down on the bar, on a panel or between panels, at x.
    void mouseDown(int x);
    void panelClicked(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::array<StatusPanel*, count> panels_{};
};

} // namespace shell
