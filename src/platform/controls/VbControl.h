#pragma once

#include "platform/vb/Error.h"
#include "platform/vb/Units.h"

#include <QString>
#include <QWidget>
#include <optional>

namespace controls {

// The members every control of a form shares, over the Qt widget it is: position and size in
// twips, Enabled, Visible, ToolTipText, its Index in a control array and SetFocus.
//
// Enabled and Visible are the control's own settings: a control inside a disabled or hidden
// frame still reads Enabled and Visible as set.
template <class Base> class VbControl : public Base {
public:
    using Base::Base;

    double Left() const { return units::pixelsToTwips(this->x()); }
    void Left(double twips) { this->move(units::twipsToPixels(twips), this->y()); }
    double Top() const { return units::pixelsToTwips(this->y()); }
    void Top(double twips) { this->move(this->x(), units::twipsToPixels(twips)); }
    double Width() const { return units::pixelsToTwips(this->width()); }
    void Width(double twips) { this->resize(units::twipsToPixels(twips), this->height()); }
    double Height() const { return units::pixelsToTwips(this->height()); }
    void Height(double twips) { this->resize(this->width(), units::twipsToPixels(twips)); }
    void Move(double left, double top, std::optional<double> width = {},
              std::optional<double> height = {}) {
        this->setGeometry(units::twipsToPixels(left), units::twipsToPixels(top),
                          width ? units::twipsToPixels(*width) : this->width(),
                          height ? units::twipsToPixels(*height) : this->height());
    }

    bool Enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }
    void Enabled(bool on) { this->setEnabled(on); }
    bool Visible() const { return !this->isHidden(); }
    void Visible(bool on) { this->setVisible(on); }
    QString ToolTipText() const { return this->toolTip(); }
    void ToolTipText(const QString& text) { this->setToolTip(text); }

    // The position in the control array on the form; -1 for a control that is no array element.
    int Index() const { return index_; }
    void Index(int index) { index_ = index; }

    // A disabled or invisible control cannot take the focus: error 5.
    void SetFocus() {
        if (!this->isEnabled() || !this->isVisible()) {
            vb::raise(vb::InvalidProcedureCall);
        }
        this->setFocus(Qt::OtherFocusReason);
    }

private:
    int index_ = -1;
};

} // namespace controls
