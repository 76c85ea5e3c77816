// The application object that fonts and widgets need; a benchmark's own main makes none.
#pragma once

#include <QApplication>

inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (qApp == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
    }
}
