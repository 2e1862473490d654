// The snapshots through the real main window: the map capture (sButtonM5) as a bitmap of
// WebBrowserM's size showing its page, its copy under the proposed name (sButtonM4), the
// period page's capture (sButtonL4) after a period analysis, and the save dialog's set-up.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QtEndian>

#include <filesystem>

#include "browser/browser_host.h"
#include "shell/snapshot_host.h"
#include "shell_fixture.h"
#include "test_application.h"

namespace talvero::gui::test {

namespace {

QString ToQ(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

QByteArray ReadAll(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A Windows bitmap: "BM" and a picture Qt reads back as one.
QImage ReadBitmap(const QString& file) {
    if (!ReadAll(file).startsWith("BM")) return {};
    return QImage(file, "BMP");
}

void ShowPage(Shell& s, ElementId page) {
    auto* tabs = s.mainBinder().FindAs<QTabWidget>(ui::kMainPages);
    tabs->setCurrentWidget(s.mainBinder().FindAs<QWidget>(page));
    QTest::qWait(50);
}

// What the next save dialog showed; it is confirmed with `target`, or cancelled without one.
struct SaveDialogSeen {
    bool shown = false;
    QString title, proposed, suffix;
    QStringList filters;
};

void AnswerNextSaveDialog(SaveDialogSeen& seen, const QString& target) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, &seen, target] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (!seen.shown) {
            seen.shown = true;
            seen.title = dialog->windowTitle();
            seen.proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            seen.suffix = dialog->defaultSuffix();
            seen.filters = dialog->nameFilters();
        }
        if (target.isEmpty()) {
            poll->deleteLater();
            dialog->reject();
            return;
        }
        // Typed as a user would. The dialog may still be reading its first folder, which
        // puts the proposed name back: type until the text holds over one round.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) return;
        if (name->text() != target) {
            name->setText(target);
            return;
        }
        poll->deleteLater();
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own accept
    });
    poll->start();
}

// A page of one colour for the map browser, so the capture can be checked pixel by pixel.
QString ColourPage(const QTemporaryDir& dir) {
    const QString file = dir.filePath(QStringLiteral("red.html"));
    QFile f(file);
    if (f.open(QIODevice::WriteOnly))
        f.write("<html><body style='margin:0;background:#ff0000'>"
                "<div style='width:20px;height:20px;background:#0000ff'></div></body></html>");
    return file;
}

bool LoadAndWait(BrowserHost* browser, const QString& location) {
    browser->ShowPage(location);
    if (!WaitUntil([&] { return browser->view() && !browser->loading(); }, 15000)) return false;
    QTest::qWait(300);  // the first frame after the load
    return true;
}

}  // namespace

class SnapshotTest : public QObject {
    Q_OBJECT

  private slots:
    // Through the real window: the interactive map's page in WebBrowserM, its capture, the
    // thumbnail and the copy.
    void mapShotIsTheBrowserAtItsSizeAndCanBeSaved() {
        ShellFixture f;
        Shell& s = f.shell();
        BoardBinder& b = s.mainBinder();
        auto* map = b.FindAs<BrowserHost>(ui::kInteractiveMap);
        auto* save = b.FindAs<QPushButton>(ui::kMapSaveImageButton);
        QVERIFY(!save->isEnabled());
        ShowPage(s, ui::kMapTab);
        QVERIFY(WaitUntil([&] { return map->view() && !map->view()->url().isEmpty(); }));

        b.FindAs<QPushButton>(ui::kMapCaptureImageButton)->click();
        const QString shot = ToQ(f.home() / "shot.bmp");
        QImage picture = ReadBitmap(shot);
        QVERIFY2(!picture.isNull(), qPrintable(shot));
        QCOMPARE(picture.size(), map->size());
        QCOMPARE(QString::fromStdString(s.main().board().Text(ui::kMapSnapshotImage)), shot);
        QVERIFY(!b.FindAs<QLabel>(ui::kMapSnapshotImage)->pixmap().isNull());
        QVERIFY(save->isEnabled());

        // The copy under the proposed name: no file loaded, so no economic number.
        QTemporaryDir out;
        SaveDialogSeen seen;
        const QString target = out.filePath(QStringLiteral("copy.bmp"));
        AnswerNextSaveDialog(seen, target);
        save->click();
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("Mapa"));
        QCOMPARE(seen.proposed, QStringLiteral("_mapa.bmp"));
        QCOMPARE(seen.filters, QStringList{QStringLiteral("Bitmaps (*.bmp)")});
        QCOMPARE(seen.suffix, QStringLiteral("bmp"));
        QCOMPARE(ReadAll(target), ReadAll(shot));
        QVERIFY(!QFile::exists(target + QStringLiteral(".part")));
        QVERIFY(f.desktop().messages.empty());
    }

    // A page shows in the picture while its tab is in front; behind another tab (the report is
    // made from the start page) the view draws nothing, so the answer is no map and the picture
    // is blank, never a grey grab passed off as the map. Without a page it is blank too.
    void theCaptureShowsTheBrowsersPage() {
        QTabWidget window;
        auto* map = new BrowserHost;
        map->setObjectName(QName(ui::kInteractiveMap));
        window.addTab(map, QStringLiteral("map"));
        window.addTab(new QWidget, QStringLiteral("other"));
        window.resize(400, 300);
        window.show();
        QTest::qWait(50);
        QTemporaryDir dir;
        const std::filesystem::path root(dir.path().toStdString());

        QtSnapshotHost unattached;
        QVERIFY(!unattached.CaptureMapBrowser(root / "none.bmp"));
        QVERIFY(!std::filesystem::exists(root / "none.bmp"));

        QtSnapshotHost host;
        host.Attach(&window);
        QVERIFY(!host.CaptureMapBrowser(root / "blank.bmp"));
        QImage picture = ReadBitmap(ToQ(root / "blank.bmp"));
        QCOMPARE(picture.size(), map->size());
        QCOMPARE(picture.pixelColor(10, 10), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(Qt::white));

        QVERIFY(LoadAndWait(map, ColourPage(dir)));
        QVERIFY(host.CaptureMapBrowser(root / "shown.bmp"));
        picture = ReadBitmap(ToQ(root / "shown.bmp"));
        QCOMPARE(picture.size(), map->size());
        QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::red));

        window.setCurrentIndex(1);
        QTest::qWait(100);
        QVERIFY(!host.CaptureMapBrowser(root / "behind.bmp"));
        picture = ReadBitmap(ToQ(root / "behind.bmp"));
        QCOMPARE(picture.size(), map->size());
        QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::white));

        // A page that has drawn nothing but one colour is no map either.
        window.setCurrentIndex(0);
        QFile plain(dir.filePath(QStringLiteral("grey.html")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("<html><body style='margin:0;background:#e5e3df'></body></html>");
        plain.close();
        QVERIFY(LoadAndWait(map, plain.fileName()));
        QVERIFY(!host.CaptureMapBrowser(root / "grey.bmp"));

        // No period page in this window: nothing captured, nothing written.
        QVERIFY(!host.CapturePeriodArea(root / "p.bmp"));
        QVERIFY(!std::filesystem::exists(root / "p.bmp"));
    }

    void periodShotIsTheFiguresChartAndMapWithoutButtons() {
        ShellFixture f;
        Shell& s = f.shell();
        BoardBinder& b = s.mainBinder();
        s.LoadFile(QString::fromStdString(SamplePath("truck_2days.fgr")));
        const TimeLineState& line = s.main().pages().period.timeLine();
        QVERIFY(line.rangeMax > line.rangeMin);
        s.Run([&] {
            s.main().time2SectionPositionChanging(line.rangeMin + 0.1, line.rangeMin + 0.4);
            s.main().sButtonL1Click();
        });
        ShowPage(s, ui::kPeriodTab);
        auto* capture = b.FindAs<QPushButton>(ui::kPeriodScreenCaptureButton);
        QVERIFY(capture->isEnabled());
        auto* mapLT = b.FindAs<BrowserHost>(ui::kPeriodTrackMap);
        QVERIFY(WaitUntil([&] { return mapLT->view() && !mapLT->loading(); }, 15000));
        QTest::qWait(300);

        QWidget* page = b.FindAs<QWidget>(ui::kPeriodTab);
        auto rectIn = [page](QWidget* w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); };
        const QRect area = rectIn(b.FindAs<QWidget>(ui::kPeriodSelectionGroup)) |
                           rectIn(b.FindAs<QWidget>(ui::kPeriodChart)) | rectIn(mapLT);
        const QRect buttonL1 = rectIn(b.FindAs<QWidget>(ui::kPeriodAnalyseButton));

        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("period.bmp"));
        SaveDialogSeen seen;
        AnswerNextSaveDialog(seen, target);
        QTest::mouseClick(capture, Qt::LeftButton);

        const QString shot = ToQ(f.home() / "shot2.bmp");
        QImage picture = ReadBitmap(shot);
        QVERIFY2(!picture.isNull(), qPrintable(shot));
        QCOMPARE(picture.size(), area.size());
        // Something was drawn: not one flat colour.
        QImage small = picture.scaled(32, 32);
        bool varied = false;
        for (int y = 0; y < small.height() && !varied; ++y)
            for (int x = 0; x < small.width(); ++x)
                if (small.pixel(x, y) != small.pixel(0, 0)) varied = true;
        QVERIFY(varied);
        const QString review = QStringLiteral("/tmp/talvero-analyse-period-shot.png");
        if (picture.save(review)) qInfo("period capture for review: %s", qPrintable(review));

        QVERIFY(seen.shown);
        QCOMPARE(seen.proposed,
                 QString::fromStdString(s.main().pages().snapshots.ProposedName(ShotKind::Period)));
        QVERIFY(seen.proposed.startsWith(QStringLiteral("Det_")));
        QVERIFY(!s.main().board().Text(ui::kPeriodStartLabel).empty());
        QCOMPARE(ReadAll(target), ReadAll(shot));

        // The buttons are back where they were.
        for (ElementId id : {ui::kPeriodAnalyseButton, ui::kPeriodCreateGeofenceButton,
                             ui::kPeriodCreateMarkerButton, ui::kPeriodScreenCaptureButton})
            QVERIFY2(b.FindAs<QWidget>(id)->isVisible(), ElementName(id));
        QCOMPARE(rectIn(b.FindAs<QWidget>(ui::kPeriodAnalyseButton)), buttonL1);
        QVERIFY(f.desktop().messages.empty());

        // Cancelled: the working file is new, nothing else is written.
        QFile::remove(target);
        SaveDialogSeen cancelled;
        AnswerNextSaveDialog(cancelled, QString());
        QTest::mouseClick(capture, Qt::LeftButton);
        QVERIFY(cancelled.shown);
        QVERIFY(!QFile::exists(target));
        QVERIFY(!ReadBitmap(shot).isNull());
        QVERIFY(f.desktop().messages.empty());
    }

    void delphiFiltersBecomeQtFilters_data() {
        QTest::addColumn<QString>("pairs");
        QTest::addColumn<QString>("qt");
        QTest::newRow("bitmaps") << "Bitmaps (*.bmp)|*.bmp"
                                 << "Bitmaps (*.bmp)";
        QTest::newRow("no parentheses") << "Bitmaps|*.bmp"
                                        << "Bitmaps (*.bmp)";
        QTest::newRow("several") << "Pictures (*.bmp)|*.bmp;*.dib|All files|*.*"
                                 << "Pictures (*.bmp *.dib);;All files (*)";
        QTest::newRow("odd part ignored") << "Bitmaps|*.bmp|Alone"
                                          << "Bitmaps (*.bmp)";
        QTest::newRow("empty") << ""
                               << "";
    }
    void delphiFiltersBecomeQtFilters() {
        QFETCH(QString, pairs);
        QFETCH(QString, qt);
        QCOMPARE(QtSnapshotHost::QtFilter(pairs.toStdString()), qt);
    }

    void aFailedSaveLeavesTheOldPicture() {
        QTemporaryDir dir;
        const std::filesystem::path file =
            std::filesystem::path(dir.path().toStdString()) / "shot.bmp";
        QImage green(40, 30, QImage::Format_RGB32);
        green.fill(Qt::green);
        QVERIFY(QtSnapshotHost::SaveBitmap(green, file));
        const QByteArray before = ReadAll(ToQ(file));
        QVERIFY(!QtSnapshotHost::SaveBitmap(QImage(), file));
        QVERIFY(!QtSnapshotHost::SaveBitmap(green, file.parent_path() / "missing" / "x.bmp"));
        QCOMPARE(ReadAll(ToQ(file)), before);
        // 24-bit pixels, read back unchanged.
        QCOMPARE(qFromLittleEndian<quint16>(before.constData() + 28), quint16(24));
        QCOMPARE(ReadBitmap(ToQ(file)).pixelColor(5, 5), QColor(Qt::green));
    }
};

}  // namespace talvero::gui::test

int main(int argc, char** argv) {
    return talvero::gui::test::RunSuiteInItsOwnApplication<talvero::gui::test::SnapshotTest>(argc, argv);
}

#include "snapshot_test.moc"
