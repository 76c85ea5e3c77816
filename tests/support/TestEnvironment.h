// The environment every test runs in, whether CTest or a developer starts it.
#pragma once

#include <QByteArray>
#include <QtGlobal>

inline void setUpTestEnvironment() {
    // Tests never open real windows.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    // The program folder of the build, with the template databases, and the source tree.
    if (qEnvironmentVariableIsEmpty("ZAB_PROGRAM_DIR")) {
        qputenv("ZAB_PROGRAM_DIR", QByteArray(ZAB_TEST_PROGRAM_DIR));
    }
    if (qEnvironmentVariableIsEmpty("ZAB_SOURCE_DIR")) {
        qputenv("ZAB_SOURCE_DIR", QByteArray(ZAB_TEST_SOURCE_DIR));
    }
}
