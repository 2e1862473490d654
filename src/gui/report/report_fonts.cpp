#include "report/report_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace talvero::gui {

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kLiberation = QStringLiteral("Liberation Sans");

// Debian's fonts-liberation and fonts-liberation2 places.
const char* const kLiberationFiles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-BoldItalic.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf",
};

}  // namespace

void PrepareReportFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    const QStringList families = QFontDatabase::families();
    if (families.contains(kArial, Qt::CaseInsensitive)) return;
    if (!families.contains(kLiberation, Qt::CaseInsensitive))
        for (const char* file : kLiberationFiles)
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    // fontconfig's own alias may pick another face for a missing Arial; this one has its
    // widths, so the report's lines end where they were measured to end.
    if (QFontDatabase::families().contains(kLiberation, Qt::CaseInsensitive))
        QFont::insertSubstitution(kArial, kLiberation);
}

QString ResolvedFamily(const QString& family) {
    PrepareReportFonts();
    return QFontInfo(QFont(family)).family();
}

}  // namespace talvero::gui
