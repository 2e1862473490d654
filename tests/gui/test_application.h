// The application the shell's Qt Test programs run in: offscreen unless a platform is set,
// WebEngine's sandbox off (it refuses to run as root, as in the containers the tests run in),
// and the program's own look. Used by every main of tests/gui.
#pragma once

#include <QApplication>
#include <QTest>

#include "shell/app_setup.h"

namespace talvero::gui::test {

// Before the QApplication exists.
inline void PrepareTestApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    PrepareApplication();
}

// The main of a program that runs one Qt Test class in an application of its own.
template <class Suite>
int RunSuiteInItsOwnApplication(int argc, char** argv) {
    PrepareTestApplication();
    QApplication app(argc, argv);
    ApplyLook(app);
    Suite suite;
    return QTest::qExec(&suite, argc, argv);
}

}  // namespace talvero::gui::test
