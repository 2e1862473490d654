// talvero-analyse: the desktop program. `talvero-analyse [FILE]` opens the main window and,
// given FILE, loads it at once.
#include <QApplication>
#include <QStringList>
#include <QTimer>

#include "app/window_context.h"
#include "shell/app_setup.h"
#include "shell/qt_desktop.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
    talvero::gui::PrepareApplication();
    QApplication app(argc, argv);
    talvero::gui::ApplyLook(app);

    const QStringList args = QCoreApplication::arguments();
    auto env = talvero::AppEnvironment::FromProcess(talvero::gui::DefaultWebBase().toStdString());

    talvero::gui::QtDesktop desktop;
    talvero::gui::Shell shell(desktop, env);
    desktop.Attach(&shell);
    shell.Start();
    shell.Show();
    if (args.size() > 1) {
        // Once the window shows, as if the file had been picked in the open dialog.
        QString file = args[1];
        QTimer::singleShot(0, &app, [&shell, file] { shell.LoadFile(file); });
    }
    return app.exec();
}
