#include "platform/controls/CommandButton.h"

#include "platform/controls/FocusValidation.h"

namespace controls {

CommandButton::CommandButton(const QString& name, QWidget* parent)
    : VbControl<QPushButton>(parent) {
    setObjectName(name);
    setAutoDefault(false);
    FocusValidation::install();
    connect(this, &QPushButton::clicked, this, [this] { emit Click(); });
}

} // namespace controls
