// Runs the shell's Qt Test classes offscreen in one QApplication.
#include <QApplication>

#include "gui_tests.h"
#include "shell/app_setup.h"
#include "test_application.h"

int main(int argc, char** argv) {
    talvero::gui::test::PrepareTestApplication();
    QApplication app(argc, argv);
    talvero::gui::ApplyLook(app);

    // Each Run function returns its class's failure count, or 0 when the command line names only
    // other classes' functions; any sum above zero becomes exit status 1.
    int failed = 0;
    failed += talvero::gui::test::RunMainWindowTests(argc, argv);
    failed += talvero::gui::test::RunOptionsDialogTests(argc, argv);
    failed += talvero::gui::test::RunBrowserHostTests(argc, argv);
    failed += talvero::gui::test::RunFormCoverageTests(argc, argv);
    return failed == 0 ? 0 : 1;
}
