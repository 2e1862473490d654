// The icon files of the web folder against the core and the painter: every icon the core can
// name exists and shows what the painter draws now, up to the rounding of antialiased edges
// that differs between processors (regenerate with `icon-gen write web` after changing the
// painter, and review the sheet), and the icons themselves are what the picker needs:
// 32 x 37, transparent, antialiased, all different.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <string>

#include "map/icon_painter.h"
#include "maps/icon_codes.h"
#include "support/picture_compare.h"

using namespace talvero;
using namespace talvero::gui;

namespace {

const QDir kWeb(QStringLiteral(TALVERO_SOURCE_DIR "/web"));

// The picture stored for `relative` under web/, compared with `drawn`; "" when equal.
QString Compare(const QString& relative, const QImage& drawn) {
    const QImage stored(kWeb.filePath(relative));
    if (stored.isNull()) return relative + QStringLiteral(": missing");
    const QString difference = testing::PictureDifference(stored, drawn);
    if (!difference.isEmpty())
        return relative + QStringLiteral(": differs from the painter, ") + difference +
               QStringLiteral(" (icon-gen write web)");
    return {};
}

QString Relative(const std::string& url) {
    return QString::fromStdString(url);
}

}  // namespace

class IconFilesTest : public QObject {
    Q_OBJECT

  private slots:
    // Each code an image element or a marker can hold: its file is there and up to date.
    void everyCodeHasItsFile() {
        QStringList problems;
        int codes = 0;
        for (char colour : {kBluePin, kRedPin, kVariousIcon}) {
            const int count = colour == kVariousIcon ? kVariousImages : kPinImages;
            for (int n = 0; n < count; ++n) {
                const std::string code = IconCode(n, colour);
                if (IconImage(code) != code)
                    problems << QString::fromStdString(code) + ": no image";
                const QImage drawn = PaintIconCode(code);
                if (drawn.isNull()) problems << QString::fromStdString(code) + ": not drawn";
                const QString problem = Compare(Relative(MarkerIconUrl("", code)), drawn);
                if (!problem.isEmpty()) problems << problem;
                ++codes;
            }
        }
        QCOMPARE(codes, 105 + 105 + 70);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The comparison forgives what processors round differently and nothing a person would see:
    // another digit, another colour, a tint over the whole icon, another size.
    void comparisonSeesRealChanges() {
        const QImage pin = PaintPin(18, kRedPin).convertToFormat(QImage::Format_ARGB32);

        QImage rounded = pin;  // one level off on about 4 % of the pixels, all on soft edges
        int touched = 0;
        for (int y = 0; y < rounded.height(); ++y)
            for (int x = 0;
                 x < rounded.width() && touched < rounded.width() * rounded.height() / 25; ++x) {
                const QRgb c = rounded.pixel(x, y);
                if (qAlpha(c) == 0 || qAlpha(c) == 255 || qRed(c) == 255) continue;
                rounded.setPixel(x, y, qRgba(qRed(c) + 1, qGreen(c), qBlue(c), qAlpha(c)));
                ++touched;
            }
        QVERIFY(touched > 0);
        QCOMPARE(testing::PictureDifference(rounded, pin), QString());

        QImage tinted = pin;
        for (int y = 0; y < tinted.height(); ++y)
            for (int x = 0; x < tinted.width(); ++x) {
                const QRgb c = tinted.pixel(x, y);
                tinted.setPixel(x, y,
                                qRgba(qRed(c), qGreen(c), std::min(255, qBlue(c) + 2), qAlpha(c)));
            }

        const struct {
            const char* what;
            QImage image;
        } changed[] = {
            {"another digit", PaintPin(19, kRedPin)},
            {"another number of digits", PaintPin(1, kRedPin)},
            {"another colour", PaintPin(18, kBluePin)},
            {"another pictogram", PaintPictogram(1)},
            {"a faint tint everywhere", tinted},
            {"another size", pin.scaled(kIconWidth + 1, kIconHeight)},
            {"nothing", QImage()},
        };
        for (const auto& c : changed)
            QVERIFY2(!testing::PictureDifference(c.image, pin).isEmpty(), c.what);
    }

    // Codes that name no image draw nothing.
    void otherCodesDrawNothing() {
        for (const char* code : {"", "105b", "105r", "70x", "-1b", "12", "12q", "x", "b", "1.5x"})
            QVERIFY2(PaintIconCode(code).isNull(), code);
        QVERIFY(PaintPin(0, 'x').isNull());
        QVERIFY(PaintPictogram(kPictograms).isNull());
    }

    // The icon files the core names by their own names (pump, truck, cut, start dot), found
    // by reading its sources, exist; with the pins and pictograms, every file of the painter
    // is up to date.
    void namedFilesExist() {
        QSet<QString> named;
        QDirIterator it(QStringLiteral(TALVERO_SOURCE_DIR "/src/core"), {"*.cpp", "*.h"},
                        QDir::Files, QDirIterator::Subdirectories);
        const QRegularExpression literal(QStringLiteral("\"([A-Za-z0-9_/]+\\.png)\""));
        while (it.hasNext()) {
            QFile source(it.next());
            QVERIFY(source.open(QIODevice::ReadOnly));
            auto matches = literal.globalMatch(QString::fromUtf8(source.readAll()));
            while (matches.hasNext()) named << matches.next().captured(1);
        }
        QVERIFY2(named.contains(QStringLiteral("icons/truck.png")), "the core's sources moved");
        QStringList problems;
        for (const QString& file : named)
            if (!QFile::exists(kWeb.filePath(file))) problems << file + QStringLiteral(": missing");
        for (const WebIconFile& f : WebIconFiles()) {
            named.remove(f.path);
            const QString problem = Compare(f.path, f.image);
            if (!problem.isEmpty()) problems << problem;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QVERIFY2(named.isEmpty(), qPrintable(QStringList(named.values()).join(", ") +
                                             ": named by the core, not drawn by the painter"));
    }

    // 32 x 37, transparent around the shape, soft edges, and no two alike.
    void iconsAreDistinctPictures() {
        QSet<QByteArray> seen;
        auto check = [&seen](const QImage& icon, const QString& what) {
            QCOMPARE(icon.size(), QSize(kIconWidth, kIconHeight));
            const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(qAlpha(argb.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(argb.pixel(kIconWidth - 1, kIconHeight - 1)), 0);
            bool soft = false;
            for (int y = 0; y < argb.height() && !soft; ++y)
                for (int x = 0; x < argb.width() && !soft; ++x) {
                    const int a = qAlpha(argb.pixel(x, y));
                    soft = a > 0 && a < 255;
                }
            QVERIFY2(soft, qPrintable(what + " has no antialiased edge"));
            const QByteArray bits(reinterpret_cast<const char*>(argb.constBits()),
                                  static_cast<int>(argb.sizeInBytes()));
            QVERIFY2(!seen.contains(bits), qPrintable(what + " looks like another icon"));
            seen.insert(bits);
        };
        for (char colour : {kBluePin, kRedPin})
            for (int n = 0; n < kPinImages; ++n)
                check(PaintPin(n, colour), QStringLiteral("pin %1%2").arg(n).arg(colour));
        for (int n = 0; n < kPictograms; ++n) {
            check(PaintPictogram(n), QString::fromLatin1(PictogramName(n)));
            QVERIFY(*PictogramName(n));
        }
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    IconFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "icon_files_test.moc"
