#include "platform/controls/Frame.h"

namespace controls {

Frame::Frame(const QString& name, QWidget* parent) : VbControl<QGroupBox>(parent) {
    setObjectName(name);
}

} // namespace controls
