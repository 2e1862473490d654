#include "shell/app_setup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPalette>
#include <QStyleFactory>
#include <QUrl>

namespace talvero::gui {

void PrepareApplication() {
    // Qt WebEngine shares its OpenGL contexts with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName(QStringLiteral("Talvero Analyse"));
    QCoreApplication::setOrganizationName(QStringLiteral("Talvero"));
}

void ApplyLook(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p;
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
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    app.setPalette(p);
}

QString DefaultWebBase() {
    QDir installed(QCoreApplication::applicationDirPath() + QStringLiteral("/web"));
    QString dir = installed.exists() ? installed.absolutePath() : QStringLiteral(TALVERO_WEB_DIR);
    QString url = QUrl::fromLocalFile(QFileInfo(dir).absoluteFilePath()).toString();
    return url.endsWith(QLatin1Char('/')) ? url : url + QLatin1Char('/');
}

}  // namespace talvero::gui
