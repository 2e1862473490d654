// The Qt Test classes of the shell, run one after the other by gui_test_main.cpp in one
// application (Qt WebEngine starts once per process).
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QTest>

namespace talvero::gui::test {

// Runs `tests` unless the command line names test functions of which it has none, so that
// `talvero_gui_tests someFunction` runs that function alone.
inline int RunIfSelected(QObject& tests, int argc, char** argv) {
    bool named = false, ours = false;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') {
            QByteArray option(argv[i]);
            for (const char* withValue :
                 {"-o", "-maxwarnings", "-eventdelay", "-keydelay", "-mousedelay"})
                if (option == withValue) ++i;
            continue;
        }
        named = true;
        QByteArray function = QByteArray(argv[i]).split(':').front() + "()";
        if (tests.metaObject()->indexOfMethod(function.constData()) >= 0) ours = true;
    }
    if (named && !ours) return 0;
    return QTest::qExec(&tests, argc, argv);
}

int RunMainWindowTests(int argc, char** argv);
int RunOptionsDialogTests(int argc, char** argv);
int RunBrowserHostTests(int argc, char** argv);
int RunFormCoverageTests(int argc, char** argv);

}  // namespace talvero::gui::test
