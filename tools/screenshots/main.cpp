// talvero-screenshots DIR FILE [es,en,fr]: the windows of the desktop program after a load of
// FILE, as pictures in DIR (see screenshots.h). A developer's tool: it is not installed.
#include <QApplication>
#include <QStringList>

#include <cstdio>

#include "app/window_context.h"
#include "screenshots.h"
#include "shell/app_setup.h"

int main(int argc, char** argv) {
    talvero::gui::PrepareApplication();
    QApplication app(argc, argv);
    talvero::gui::ApplyLook(app);

    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 && args.size() != 4) {
        std::fprintf(stderr, "usage: talvero-screenshots DIR FILE [es,en,fr]\n");
        return 1;
    }
    auto env = talvero::AppEnvironment::FromProcess(talvero::gui::DefaultWebBase().toStdString());
    if (args.size() == 4)
        return talvero::gui::RunScreenshots(args[1], args[2], env,
                                            args[3].split(QLatin1Char(',')));
    return talvero::gui::RunScreenshots(args[1], args[2], env);
}
