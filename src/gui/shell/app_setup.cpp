/*
 * Sets up the Qt application around the program's windows. This covers the attributes and names
 * that must be set before the QApplication exists, the web User-Agent, and the Fusion look with a
 * fixed light palette and painted icon. It also finds the installed web folder's address and
 * installs Qt's own translations for the chosen language. PrepareApplication must run before the
 * QApplication is built, because Qt reads such attributes when it starts; the other functions need
 * the QApplication.
 */
#include "shell/app_setup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QPixmap>
#include <QStyleFactory>
#include <QTranslator>
#include <QWebEngineProfile>

#include <memory>

#include "app/install_paths.h"
#include "lang/catalogue.h"
#include "map/app_icon.h"
#include "map/tile_scheme.h"
#include "update/version.h"

namespace talvero::gui {

void PrepareApplication() {
    // Qt WebEngine shares its OpenGL contexts with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName(QStringLiteral("Talvero Analyse"));
    QCoreApplication::setOrganizationName(QStringLiteral("Talvero"));
    // The platform's own file dialogs and message boxes follow the desktop's language; Qt's
    // follow the program's (ApplyQtLanguage).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    RegisterProgramScheme();
}

QString ProgramUserAgent() {
    // The version is passed with its explicit length, so its bytes need no terminating zero.
    return QStringLiteral("TalveroAnalyse/%1 (desktop analysis of fuel-monitoring logs)")
        .arg(QString::fromUtf8(kProgramVersion.data(), static_cast<qsizetype>(kProgramVersion.size())));
}

void IdentifyWebRequests() {
    QWebEngineProfile::defaultProfile()->setHttpUserAgent(ProgramUserAgent());
}

void ApplyLook(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p;
    // Fixed colours, whatever the desktop theme: a light grey-blue window, dark slate text, and a
    // blue highlight shared with links.
    const QColor window(0xF3, 0xF5, 0xF7), text(0x1F, 0x2A, 0x33), base(Qt::white);
    const QColor highlight(0x2F, 0x6F, 0x8F), disabledText(0x9A, 0xA3, 0xAB);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(0xEC, 0xF0, 0xF3));
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFD, 0xE7));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x6B, 0x75, 0x7E));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0xE9, 0xED, 0xF0));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, highlight);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xDD, 0xE2, 0xE6));
    p.setColor(QPalette::Mid, QColor(0xB8, 0xC0, 0xC7));
    p.setColor(QPalette::Dark, QColor(0x8A, 0x94, 0x9C));
    p.setColor(QPalette::Shadow, QColor(0x50, 0x58, 0x60));
    // Only the three text roles get their own grey when disabled; every other role keeps the
    // active colour in the disabled group.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    app.setPalette(p);
    // The program's icon on its windows; the desktop entry's name ties them to it on Wayland.
    QIcon icon;
    // The icon is painted at each of these sizes rather than scaled, so the window system picks
    // the nearest sharp one.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(PaintAppIcon(size)));
    app.setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("talvero-analyse"));
}

QString DefaultWebBase() {
    std::string warning;
    const std::string base = InstalledWebBase(&warning);
    // The problem is only logged; the base is returned as given, even when empty.
    if (!warning.empty()) qWarning("%s", warning.c_str());
    return QString::fromStdString(base);
}

bool ApplyQtLanguage(Lang lang) {
    // Static, so the one installed translator lives across calls: each change of language first
    // removes the previous catalogue.
    static std::unique_ptr<QTranslator> installed;
    const QLocale locale(QString::fromUtf8(Text(lang, Msg::language_locale)));
    // The default locale changes even when no catalogue is found later, so number and date formats
    // follow the chosen language.
    QLocale::setDefault(locale);
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    // Qt's texts are English to begin with.
    if (locale.language() == QLocale::English) return true;
    auto translator = std::make_unique<QTranslator>();
    // Debian's catalogues, else translations/ beside the program (a Windows deployment).
    for (const QString& dir :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
        // Looks for qtbase_<locale>, e.g. qtbase_es, in the first directory and then the second.
        // The first hit is installed and owned by `installed`; otherwise the translator is
        // destroyed on return.
        if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), dir)) {
            installed = std::move(translator);
            QCoreApplication::installTranslator(installed.get());
            return true;
        }
    }
    qWarning("Qt's own texts stay in English: no qtbase catalogue for %s",
             qPrintable(locale.name()));
    return false;
}

}  // namespace talvero::gui
