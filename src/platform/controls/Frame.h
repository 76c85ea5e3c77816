#pragma once

#include "platform/controls/VbControl.h"

#include <QGroupBox>

namespace controls {

// A frame: a container with an optional caption. Disabling it disables every control in it;
// hiding it hides them.
class Frame : public VbControl<QGroupBox> {
    Q_OBJECT

public:
    explicit Frame(const QString& name = {}, QWidget* parent = nullptr);

    QString Caption() const { return title(); }
    void Caption(const QString& caption) { setTitle(caption); }
};

} // namespace controls
