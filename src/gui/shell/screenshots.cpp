/*
 * Writes PNG screenshots of the program's windows, once for each language code, each time with a
 * fresh quiet Shell running in that language. It saves the welcome window, then every visible tab
 * after loading the file. It then simulates a user's next steps (a speed filter, first list rows,
 * a time-line section, the analysis) and saves chosen tabs again, followed by the diagnostic
 * sub-pages and the drop, options and icon windows. SettleWindow runs between each step and its
 * grab, so pages have loaded and painted. The function returns 0 only when the folder exists and
 * every save succeeded.
 */
#include "shell/screenshots.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>

#include <cstdio>

#include "browser/browser_host.h"
#include "lang/language.h"
#include "shell/qt_desktop.h"
#include "shell/shell.h"
#include "widgets/time_line.h"

namespace talvero::gui {

namespace {

// Keeps processing events for the given time, with short sleeps so the wait does not spin the CPU.
void RunEventsFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

bool Save(QWidget* w, const QDir& dir, const QString& name) {
    QString path = dir.filePath(name + QStringLiteral(".png"));
    bool ok = w->grab().save(path);
    std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "could not write",
                 qPrintable(path));
    return ok;
}

}  // namespace

void SettleWindow(QWidget* root, int ms, int limitMs) {
    RunEventsFor(ms);
    QElapsedTimer t;
    t.start();
    // Busy while any visible browser in the window is still loading; the wait ends after limitMs
    // even if loading never finishes.
    auto busy = [root] {
        for (BrowserHost* b : root->findChildren<BrowserHost*>())
            if (b->isVisible() && b->loading()) return true;
        return false;
    };
    while (busy() && t.elapsed() < limitMs) RunEventsFor(50);
    // Pages paint a moment after they report loaded.
    RunEventsFor(150);
}

int RunScreenshots(const QString& dirPath, const QString& file, const AppEnvironment& env,
                   const QStringList& languages) {
    QDir dir(dirPath);
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dirPath));
        return 1;
    }
    bool ok = true;
    // Any code other than "en" or "fr" gives Spanish, so "de" produces Spanish pictures saved with
    // a "de_" prefix.
    for (const QString& code : languages) {
        Lang lang = code == QLatin1String("en")   ? Lang::en
                    : code == QLatin1String("fr") ? Lang::fr
                                                  : Lang::es;
        LanguageOverride::Set({lang});
        // The desktop and the shell exist for one language only, and its windows go with them at
        // the end of the iteration.
        QtDesktop desktop;
        desktop.SetQuiet(true);
        Shell shell(desktop, env);
        desktop.Attach(&shell);
        shell.Start();
        shell.Show();
        QMainWindow* window = shell.mainWindow();
        SettleWindow(window, 300);
        QString prefix = code + QLatin1Char('_');
        // Once ok is false it stays false, but every remaining picture is still attempted.
        ok &= Save(window, dir, prefix + QStringLiteral("welcome"));

        shell.LoadFile(file);
        auto* pages = window->findChild<QTabWidget*>(QStringLiteral("sPageControl1"));
        auto grabPages = [&](const QString& suffix, const QStringList& only) {
            for (int i = 0; pages && i < pages->count(); ++i) {
                QString name = pages->widget(i)->objectName();
                // Skips hidden tabs and, when a list is given, every tab not named in it.
                if (!pages->isTabVisible(i) || (!only.isEmpty() && !only.contains(name))) continue;
                pages->setCurrentIndex(i);
                SettleWindow(window, 200);
                ok &= Save(window, dir, prefix + name + suffix);
            }
        };
        grabPages(QString(), {});
        // The details a user opens next: a speed filter, the first entry of every list, and
        // a stretch of the time line analysed.
        if (auto* speed = window->findChild<QLineEdit*>(QStringLiteral("sEditS1"))) {
            speed->setText(QStringLiteral("80"));
            // setText does not emit textEdited, so it is emitted by hand for the handlers that
            // follow user edits.
            emit speed->textEdited(speed->text());
            if (auto* filter = window->findChild<QPushButton*>(QStringLiteral("sButtonS1"));
                filter && filter->isEnabled())
                filter->click();
        }
        for (QListWidget* list : window->findChildren<QListWidget*>())
            if (list->count() > 0 && list->currentRow() < 0) list->setCurrentRow(0);
        if (auto* line = window->findChild<TimeLine*>(QStringLiteral("time2"))) {
            double a = line->rangeMinimum(), b = line->rangeMaximum();
            // Marks the second quarter of the range, so a range of 0 to 100 gives the section 25
            // to 50.
            if (b > a) emit line->sectionChanging(a + (b - a) * 0.25, a + (b - a) * 0.5);
        }
        if (auto* analyse = window->findChild<QPushButton*>(QStringLiteral("sButtonL1"));
            analyse && analyse->isEnabled())
            analyse->click();
        grabPages(QStringLiteral("_details"),
                  {QStringLiteral("sTabSheet4"), QStringLiteral("sTabSheet9"),
                   QStringLiteral("sTabSheet5"), QStringLiteral("sTabSheet10"),
                   QStringLiteral("sTabSheet8")});
        // The diagnostic sub-pages, each as the run left it.
        if (auto* diagnostics = window->findChild<QTabWidget*>(QStringLiteral("sPageControl3"))) {
            // The diagnostic sub-pages are shown only while sTabSheet8 is the current outer tab.
            pages->setCurrentWidget(window->findChild<QWidget*>(QStringLiteral("sTabSheet8")));
            for (int i = 0; i < diagnostics->count(); ++i) {
                if (!diagnostics->isTabVisible(i)) continue;
                diagnostics->setCurrentIndex(i);
                SettleWindow(window, 200);
                ok &= Save(window, dir, prefix + diagnostics->widget(i)->objectName());
            }
        }
        pages->setCurrentIndex(0);

        QWidget* c5 = window->findChild<QWidget*>(QStringLiteral("sButtonC5"));
        // The drop window is grabbed only when the main window has not hidden its opening button.
        if (c5 && !c5->isHidden()) {
            shell.ShowDropWindow();
            SettleWindow(shell.dropWindow(), 300);
            ok &= Save(shell.dropWindow(), dir, prefix + QStringLiteral("FormDis"));
            // Each secondary window is hidden after its grab, so the next picture shows only its
            // own window.
            shell.dropWindow()->hide();
        }
        shell.ShowOptionsDialog();
        SettleWindow(shell.optionsDialog(), 200);
        ok &= Save(shell.optionsDialog(), dir, prefix + QStringLiteral("FormOp"));
        shell.optionsDialog()->hide();
        shell.iconWindow()->show();
        SettleWindow(shell.iconWindow(), 200);
        ok &= Save(shell.iconWindow(), dir, prefix + QStringLiteral("FormIco"));
        shell.iconWindow()->hide();
    }
    // The forced language is cleared only after all the languages have been done.
    LanguageOverride::Clear();
    return ok ? 0 : 1;
}

}  // namespace talvero::gui
