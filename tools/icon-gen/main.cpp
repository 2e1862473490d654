// icon-gen: the marker icons of the program's web folder, drawn by the icon painter.
//   icon-gen write WEBDIR   writes every icon file under WEBDIR (the source tree's web/)
//   icon-gen check WEBDIR   exit 1 when a file is missing or differs from what is drawn now
//   icon-gen sheet FILE [SCALE]  a sheet of all icons, twice (or SCALE times) their size
//   icon-gen app-icons DIR N...  the program's own icon as DIR/hicolor/NxN/apps/talvero-analyse.png
//                           for each size N (the build writes them into its share/icons)
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "map/app_icon.h"
#include "map/icon_painter.h"
#include "support/picture_compare.h"

using talvero::gui::WebIconFile;

namespace {

// Bad arguments exit with 2, apart from 1, which reports a failed write, check or sheet.
int Usage() {
    std::fprintf(stderr,
                 "usage: icon-gen write WEBDIR | check WEBDIR | sheet FILE.png [SCALE] | "
                 "app-icons DIR N...\n"
                 "  write  draws every marker icon into WEBDIR (icons/ico_number/...)\n"
                 "  check  fails when an icon file is missing or differs from the painter\n"
                 "  sheet  writes all icons on one picture, twice (or SCALE times) their size\n"
                 "  app-icons  writes the program's icon in each size of a desktop icon theme\n");
    return 2;
}

// Parent folders are created first because icon paths hold subfolders; the first failed save ends
// the run with 1, leaving later icons unwritten.
int Write(const QDir& web) {
    int written = 0;
    for (const WebIconFile& f : talvero::gui::WebIconFiles()) {
        const QString path = web.filePath(f.path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!f.image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        ++written;
    }
    std::printf("wrote %d icons under %s\n", written, qPrintable(web.absolutePath()));
    return 0;
}

// Unlike Write, it goes on after a bad file, so every missing or differing icon is listed before
// the exit code of 1.
int Check(const QDir& web) {
    int bad = 0;
    for (const WebIconFile& f : talvero::gui::WebIconFiles()) {
        const QImage stored(web.filePath(f.path));
        const QString difference = talvero::testing::PictureDifference(stored, f.image);
        // A missing file is reported as missing rather than by its difference.
        if (stored.isNull() || !difference.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(f.path),
                         stored.isNull() ? "missing"
                                         : qPrintable("differs from the painter, " + difference));
            ++bad;
        }
    }
    if (bad) std::fprintf(stderr, "%d icon files to regenerate: icon-gen write web\n", bad);
    return bad ? 1 : 0;
}

// Cells are 38 pixels times scale; rows round up, so 31 icons in 15 columns take 3 rows.
int Sheet(const QString& file, int scale) {
    const std::vector<WebIconFile> files = talvero::gui::WebIconFiles();
    constexpr int kColumns = 15;
    const int kCell = 38 * scale;
    const int rows = static_cast<int>((files.size() + kColumns - 1) / kColumns);
    QImage sheet(kColumns * kCell, rows * kCell, QImage::Format_ARGB32_Premultiplied);
    // A light, opaque background, so transparent and soft edges stay visible.
    sheet.fill(QColor(0xE8, 0xEC, 0xE4));
    QPainter p(&sheet);
    for (size_t i = 0; i < files.size(); ++i) {
        const QImage& icon = files[i].image;
        const QSize size = icon.size() * scale;
        // Each icon is centred in its cell: at scale 2 a 32-pixel-wide icon in a 76-pixel cell
        // gets 6 pixels on each side.
        const int x = static_cast<int>(i % kColumns) * kCell + (kCell - size.width()) / 2;
        const int y = static_cast<int>(i / kColumns) * kCell + (kCell - size.height()) / 2;
        p.drawImage(QRect(QPoint(x, y), size), icon);
    }
    // The painter is ended so that all drawing is finished before the picture is saved.
    p.end();
    return sheet.save(file) ? 0 : 1;
}

int AppIcons(const QDir& root, const QStringList& sizes) {
    for (const QString& text : sizes) {
        const int size = text.toInt();
        // Text that is not a number reads as 0 and is refused too; sizes before it have already
        // been written.
        if (size < 8 || size > 1024) return Usage();
        const QString path =
            root.filePath(QStringLiteral("hicolor/%1x%1/apps/talvero-analyse.png").arg(size));
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!talvero::gui::PaintAppIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Pictures only: no screen needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool sheet = argc >= 3 && std::strcmp(argv[1], "sheet") == 0;
    // app-icons takes any number of sizes but at least one; the other commands take exactly one
    // argument, sheet an optional scale.
    if (argc >= 4 && std::strcmp(argv[1], "app-icons") == 0)
        return AppIcons(QDir(QString::fromLocal8Bit(argv[2])), app.arguments().mid(3));
    if (argc != 3 && !(sheet && argc == 4)) return Usage();
    const QString target = QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(argv[1], "write") == 0) return Write(QDir(target));
    if (std::strcmp(argv[1], "check") == 0) return Check(QDir(target));
    if (sheet) {
        // A scale that is not a number reads as 0 and fails the 1 to 16 range.
        const int scale = argc == 4 ? std::atoi(argv[3]) : 2;
        return scale >= 1 && scale <= 16 ? Sheet(target, scale) : Usage();
    }
    return Usage();
}
