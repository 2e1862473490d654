// The options dialog through its widgets: what it shows from config.ini, the refused and the
// accepted thresholds (the restart goes through the Desktop), a bad longitude that writes
// nothing, and the zoom label following the track bar.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "gui_tests.h"
#include "settings/ini_file.h"
#include "shell_fixture.h"

namespace talvero::gui::test {

namespace {

// Backspace after selectAll clears the field, so an empty text leaves it empty.
void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

}  // namespace

// Each test builds its own fixture, so config.ini starts with its first-start values every time.
class OptionsDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void showsTheSettings() {
        ShellFixture f;
        Shell& s = f.shell();
        s.ShowOptionsDialog();
        BoardBinder& b = s.optionsBinder();
        QVERIFY(s.optionsDialog()->isVisible());
        QVERIFY(s.optionsDialog()->isModal());
        QCOMPARE(s.optionsDialog()->windowTitle(), QStringLiteral("Opciones"));
        QCOMPARE(b.FindAs<QLineEdit>(ui::options::kRefillMinimumEdit)->text(),
                 QStringLiteral("90"));
        QCOMPARE(b.FindAs<QLineEdit>(ui::options::kDropMinimumEdit)->text(), QStringLiteral("50"));
        QCOMPARE(b.FindAs<QLineEdit>(ui::options::kMapLatitudeEdit)->text(), QStringLiteral("23"));
        QCOMPARE(b.FindAs<QLineEdit>(ui::options::kMapLongitudeEdit)->text(),
                 QStringLiteral("-102"));
        QCOMPARE(b.FindAs<QLabel>(ui::options::kMapZoomLabel)->text(), QStringLiteral("Zoom: 5"));
        auto* combo = b.FindAs<QComboBox>(ui::options::kVehicleTypeCombo);
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentIndex(), 0);  // the stored type: a truck
        QCOMPARE(combo->placeholderText(), QStringLiteral(" Elejir..."));

        // Showing the dialog a second time must not append the two vehicle types again.
        s.optionsDialog()->hide();
        s.ShowOptionsDialog();
        QCOMPARE(combo->count(), 2);

        // The track bar runs from 1 to 15. One Right key moves 5 to 6, and the label follows.
        auto* slider = b.FindAs<QSlider>(ui::options::kMapZoomSlider);
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 15);
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(b.FindAs<QLabel>(ui::options::kMapZoomLabel)->text(), QStringLiteral("Zoom: 6"));
    }

    void refuses40AndRestartsOn41() {
        ShellFixture f;
        Shell& s = f.shell();
        IniFile ini(f.home() / "config.ini");
        s.ShowOptionsDialog();
        BoardBinder& b = s.optionsBinder();
        auto* save = b.FindAs<QPushButton>(ui::options::kSaveThresholdsButton);

        // 40 is refused even though 100 is acceptable. Neither value is written, so the ini keeps
        // 90 and 50, and no restart is asked for.
        Type(b.FindAs<QLineEdit>(ui::options::kRefillMinimumEdit), QStringLiteral("40"));
        Type(b.FindAs<QLineEdit>(ui::options::kDropMinimumEdit), QStringLiteral("100"));
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(f.desktop().restarts, 0);
        QCOMPARE(f.desktop().messages.back(),
                 std::string("Litros demaciados bajos, deben ser superior a 40 litros"));
        QCOMPARE(ini.ReadInteger("tank", "cons", 0), 90);
        QCOMPARE(ini.ReadInteger("tank", "dis", 0), 50);

        // 41 is the smallest accepted value. Both are written, and the Desktop receives exactly
        // one restart request.
        Type(b.FindAs<QLineEdit>(ui::options::kRefillMinimumEdit), QStringLiteral("41"));
        Type(b.FindAs<QLineEdit>(ui::options::kDropMinimumEdit), QStringLiteral("41"));
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(f.desktop().restarts, 1);
        QCOMPARE(f.desktop().messages.back(),
                 std::string("Para validar los cambios, el programa se reiniciara"));
        QCOMPARE(ini.ReadInteger("tank", "cons", 0), 41);
        QCOMPARE(ini.ReadInteger("tank", "dis", 0), 41);
    }

    void badLongitudeWritesNothing() {
        ShellFixture f;
        Shell& s = f.shell();
        IniFile ini(f.home() / "config.ini");
        s.ShowOptionsDialog();
        BoardBinder& b = s.optionsBinder();
        Type(b.FindAs<QLineEdit>(ui::options::kMapLatitudeEdit), QStringLiteral("19.5"));
        // A comma as decimal mark is refused. The valid latitude is not written either, so la
        // stays 23, and exactly one message mentions the longitude.
        Type(b.FindAs<QLineEdit>(ui::options::kMapLongitudeEdit), QStringLiteral("-99,1"));
        QTest::mouseClick(b.FindAs<QPushButton>(ui::options::kSaveMapSettingsButton),
                          Qt::LeftButton);
        QCOMPARE(f.desktop().restarts, 0);
        QCOMPARE(ini.Read("map", "la"), std::optional<std::string>("23"));
        QCOMPARE(f.desktop().messages.size(), size_t{1});
        QVERIFY(f.desktop().messages[0].find("longitud") != std::string::npos);
    }

    // Validating at once keeps the stored type (a truck); it never writes -1.
    void vehicleTypeValidatedAtOnceKeepsTheStoredType() {
        ShellFixture f;
        Shell& s = f.shell();
        s.ShowOptionsDialog();
        QTest::mouseClick(
            s.optionsBinder().FindAs<QPushButton>(ui::options::kSaveVehicleTypeButton),
            Qt::LeftButton);
        // 99 is the fallback for a missing key, so reading 0 proves the stored type was written
        // back, not left absent.
        QCOMPARE(IniFile(f.home() / "config.ini").ReadInteger("vehi", "type", 99), 0);
        QCOMPARE(f.desktop().restarts, 1);
    }

    // The map background: the choice enables its edit, a tile address without its places is
    // refused, a good one is saved and restarts the program.
    void mapBackgroundThroughTheWidgets() {
        ShellFixture f;
        Shell& s = f.shell();
        IniFile ini(f.home() / "config.ini");
        s.ShowOptionsDialog();
        BoardBinder& b = s.optionsBinder();
        auto* combo = b.FindAs<QComboBox>(ui::options::kMapEngineCombo);
        auto* edit = b.FindAs<QLineEdit>(ui::options::kMapSourceEdit);
        auto* browse = b.FindAs<QPushButton>(ui::options::kChooseOfflineMapButton);
        // Four map engines. The first disables both the address edit and the file button.
        QCOMPARE(combo->count(), 4);
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(!edit->isEnabled());
        QVERIFY(!browse->isEnabled());

        combo->setFocus();
        // One Down selects own tiles, which relabels the caption and enables the edit.
        QTest::keyClick(combo, Qt::Key_Down);  // own tiles
        QCOMPARE(b.FindAs<QLabel>(ui::options::kMapSourceCaptionLabel)->text(),
                 QStringLiteral("Dirección de los mosaicos"));
        QVERIFY(edit->isEnabled());
        // An address without {y} is refused with a message naming the three places, and no engine
        // key is written.
        Type(edit, QStringLiteral("https://mapas.test/{z}/{x}.png"));
        auto* save = b.FindAs<QPushButton>(ui::options::kSaveMapBackgroundButton);
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(f.desktop().restarts, 0);
        QVERIFY(f.desktop().messages.back().find("{z} {x} {y}") != std::string::npos);
        QCOMPARE(ini.Read("map", "engine"), std::nullopt);

        // The next entry, the offline map, enables the file button. Going back up keeps the typed
        // address.
        QTest::keyClick(combo, Qt::Key_Down);  // offline map: the file dialog's button
        QVERIFY(browse->isEnabled());
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(edit->text(), QStringLiteral("https://mapas.test/{z}/{x}.png"));
        // With all three places present, the save writes engine and tiles and asks for one
        // restart.
        Type(edit, QStringLiteral("https://mapas.test/{z}/{x}/{y}.png"));
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(f.desktop().restarts, 1);
        QCOMPARE(ini.Read("map", "engine"), std::optional<std::string>("tiles"));
        QCOMPARE(ini.Read("map", "tiles"), std::optional<std::string>("https://mapas.test/{z}/{x}/{y}.png"));
    }
};

int RunOptionsDialogTests(int argc, char** argv) {
    OptionsDialogTest t;
    return RunIfSelected(t, argc, argv);
}

}  // namespace talvero::gui::test

#include "options_dialog_test.moc"
