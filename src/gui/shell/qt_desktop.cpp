/*
 * Implements the desktop port with Qt message boxes, the system's document opener and a
 * self-restart. Messages and questions become modal boxes parented to the active window, or to the
 * shell's main window when none is active. Quiet mode sends them to stderr instead, and every
 * question is then answered no. The shell pointer may be null: parenting and the message language
 * fall back without it, and Progress does nothing.
 */
#include "shell/qt_desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#include <cstdio>

#include "lang/catalogue.h"
#include "lang/language.h"
#include "shell/shell.h"
#include "widgets/chart_view.h"
#include "widgets/pie_chart_view.h"

namespace talvero::gui {

namespace {

QString ToQString(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

}  // namespace

void QtDesktop::ShowMessage(const std::string& text) {
    if (quiet_) {
        std::fprintf(stderr, "%s\n", text.c_str());
        return;
    }
    QWidget* parent = QApplication::activeWindow();
    if (!parent && shell_) parent = shell_->mainWindow();
    // A plain box: no icon, one button, as the program's messages have always been.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Talvero Analyse"),
                    QString::fromStdString(text), QMessageBox::Ok, parent);
    box.exec();
}

bool QtDesktop::Confirm(const std::string& question) {
    if (quiet_) {
        std::fprintf(stderr, "%s (answered no: nobody to ask)\n", question.c_str());
        return false;
    }
    QWidget* parent = QApplication::activeWindow();
    if (!parent && shell_) parent = shell_->mainWindow();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Talvero Analyse"),
                    QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No, parent);
    // Both Enter and Escape give No, so only an explicit Yes returns true.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtDesktop::OpenDocument(const std::filesystem::path& file) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(file)));
}

void QtDesktop::RestartProgram() {
    // The new instance must be running before this one goes.
    if (QProcess::startDetached(QCoreApplication::applicationFilePath(), {})) {
        // The quit is queued, so it happens only after the current handler has returned to the
        // event loop.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return;
    }
    // Without an attached shell, the failure message is in Spanish.
    Lang lang = shell_ ? MessageLanguage(shell_->main().ini()) : Lang::es;
    ShowMessage(Text(lang, Msg::restart_failed));
}

// The percentage is ignored: ApplyNow reads the gauge's value from the main Board.
void QtDesktop::Progress(int) {
    if (!shell_ || !shell_->mainWindow()) return;
    shell_->mainBinder().ApplyNow(ui::kProgressGauge);
    // The gauge repaints at once, while user input stays queued until the run gives control back
    // to the event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace talvero::gui
