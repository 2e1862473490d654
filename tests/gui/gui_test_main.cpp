// Runs the shell's Qt Test classes offscreen in one QApplication.
#include <QApplication>

#include "gui_tests.h"
#include "shell/app_setup.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // WebEngine's sandbox refuses to run as root, as in the containers the tests run in.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    talvero::gui::PrepareApplication();
    QApplication app(argc, argv);
    talvero::gui::ApplyLook(app);

    int failed = 0;
    failed += talvero::gui::test::RunMainWindowTests(argc, argv);
    failed += talvero::gui::test::RunOptionsDialogTests(argc, argv);
    failed += talvero::gui::test::RunBrowserHostTests(argc, argv);
    failed += talvero::gui::test::RunFormCoverageTests(argc, argv);
    return failed == 0 ? 0 : 1;
}
