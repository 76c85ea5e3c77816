#include "platform/controls/Label.h"

namespace controls {

Label::Label(const QString& name, QWidget* parent) : VbControl<QLabel>(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
}

void Label::Alignment(int code) {
    switch (code) {
    case 0:
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        break;
    case 1:
        setAlignment(Qt::AlignRight | Qt::AlignTop);
        break;
    case 2:
        setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        break;
    default:
        vb::raise(vb::InvalidPropertyValue);
    }
    alignment_ = code;
}

} // namespace controls
