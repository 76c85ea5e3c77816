#pragma once

#include "platform/controls/VbControl.h"

#include <QLabel>

namespace controls {

// A label: a caption shown as plain text.
class Label : public VbControl<QLabel> {
    Q_OBJECT

public:
    explicit Label(const QString& name = {}, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void Caption(const QString& caption) { setText(caption); }
    // 0 left, 1 right, 2 centre; other values raise 380.
    int Alignment() const { return alignment_; }
    void Alignment(int code);

private:
    int alignment_ = 0;
};

} // namespace controls
