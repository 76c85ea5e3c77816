#pragma once

#include <QWidget>

namespace shell {

// The start page: the child window the program shows while neither the input form nor pages
// are open.
class mdiAUTOSTART : public QWidget {
    Q_OBJECT
public:
    explicit mdiAUTOSTART(QWidget* parent = nullptr);
};

} // namespace shell
