// The forms can never silently miss an element: every sample goes through the real windows,
// and every name any Board holds afterwards must have a widget of that objectName (and every
// chart model a chart view). The handler table must find all its widgets.
#include <QDir>
#include <QTest>

#include <algorithm>

#include "gui_tests.h"
#include "shell_fixture.h"

namespace talvero::gui::test {

namespace {

QString Join(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& n : names) list << QString::fromStdString(n);
    return list.join(QStringLiteral(", "));
}

void ExpectCovered(BoardBinder& binder, ElementId window) {
    std::vector<std::string> missing = binder.ElementsWithoutWidget();
    QVERIFY2(missing.empty(),
             qPrintable(QStringLiteral("%1: no widget for %2").arg(QName(window), Join(missing))));
    std::vector<std::string> charts = binder.ChartsWithoutView();
    QVERIFY2(
        charts.empty(),
        qPrintable(QStringLiteral("%1: no chart view for %2").arg(QName(window), Join(charts))));
}

}  // namespace

class FormCoverageTest : public QObject {
    Q_OBJECT

  private slots:
    void handlerTableFindsItsWidgets() {
        ShellFixture f;
        QVERIFY2(f.shell().wiringErrors().empty(), qPrintable(Join(f.shell().wiringErrors())));
    }

    void everySampleKeepsEveryElementOnAWidget_data() {
        QTest::addColumn<QString>("file");
        QDir samples(QStringLiteral(TALVERO_SOURCE_DIR "/samples"));
        for (const QString& name :
             samples.entryList({QStringLiteral("*.fgr")}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << samples.filePath(name);
    }

    void everySampleKeepsEveryElementOnAWidget() {
        QFETCH(QString, file);
        ShellFixture f;
        Shell& s = f.shell();
        ExpectCovered(s.mainBinder(), ui::kMainWindow);
        s.LoadFile(file);
        s.ShowDropWindow();
        s.ShowOptionsDialog();
        ExpectCovered(s.mainBinder(), ui::kMainWindow);
        ExpectCovered(s.dropBinder(), ui::drop::kDropWindow);
        ExpectCovered(s.optionsBinder(), ui::options::kOptionsWindow);
        ExpectCovered(s.iconBinder(), ui::icons::kIconPickerWindow);
    }
};

int RunFormCoverageTests(int argc, char** argv) {
    FormCoverageTest t;
    return RunIfSelected(t, argc, argv);
}

}  // namespace talvero::gui::test

#include "form_coverage_test.moc"
