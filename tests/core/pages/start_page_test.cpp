/*
 * Checks the start page steps: the analysis heading, the vehicle information built from a file's
 * header lines and records, and the loaded-file message. ShowVehicleInfo reads header entries by
 * index and fills the company, vehicle, installation, GPS and tank labels. It also writes the
 * economic number into a caller's string and sets a warning label when certain values are empty.
 * Records matter only for GPS detection. A capacity that does not convert throws ConversionError
 * after the GPS label, economic number and earlier tanks are written, and before the warning is.
 */
#include "pages/start_page.h"

#include <gtest/gtest.h>

#include "../test_support.h"
#include "support/record_table_of.h"
#include "page_expect.h"

namespace talvero {
namespace {

using test::ExpectTexts;
using test::Header;
using test::LangName;
using test::Raw;
using test::Texts;

// Position text used for records that carry no fix.
constexpr const char* kNoFix = "0000.000,N,00000.000,W";

// A file's header and its records, as the load leaves them.
struct FileParts {
    RecordList header;
    RecordTable records;
    // Bundles both parts in the form ShowVehicleInfo takes.
    VehicleInfoInputs In() const { return {header, records}; }
};

// One record per position (null: the default one).
FileParts File(RecordList header, const std::vector<const char*>& positions = {nullptr}) {
    // Record numbers start at 0. A null position gives a record built from date and time alone,
    // and a given one gives full fields with that position.
    RecordList lines;
    int n = 0;
    for (const char* pos : positions) {
        lines.push_back(
            pos ? Raw(n, "15/03/2012", "08:00:00", "123.4,0.0,56.7", "000100000000", "10.5", pos)
                : Raw(n, "15/03/2012", "08:00:00"));
        ++n;
    }
    return {std::move(header), testing::TableOf(lines)};
}

TEST(StartPage, AnalysisHeadingShowsTheSpanOfTheFile) {
    // Seconds are dropped from the heading, so the end time with 30 seconds shows as 17:31.
    const HeadingInputs in{EncodeDateTime(2012, 3, 15, 8, 0, 0),
                           EncodeDateTime(2012, 4, 2, 17, 31, 30)};
    const struct {
        Lang lang;
        Texts texts;
    } cases[] = {
        {Lang::es,
         {{ui::kMainWindow, "   Analisis Datos del 15/03/2012 08:00 hasta el 02/04/2012 17:31"},
          {ui::kDateRangeFirstDayLabel, "Doble clic en el calendario"},
          {ui::kDateRangeLastDayLabel, ""},
          {ui::kDayAnalysisGroup, " Analisis por Dia "},
          {ui::kDateRangeGroup, " Analisis por Periodo "},
          {ui::kSelectedDayLabel, "Dia seleccionado:"},
          {ui::kDateRangeFromLabel, "Del:"},
          {ui::kDateRangeUntilLabel, "Hasta:"},
          {ui::kAnalyzeDayButton, "Analizar Dia"},
          {ui::kAnalyzePeriodButton, "Analizar Periodo"},
          {ui::kClearDateRangeButton, "Borrar"},
          {ui::kPdfReportButton, "Reporte PDF"}}},
        {Lang::en,
         {{ui::kMainWindow, "   Data Analysis from 15/03/2012 08:00 until 02/04/2012 17:31"},
          {ui::kDateRangeFirstDayLabel, "Doble click on the calendar"},
          {ui::kDateRangeLastDayLabel, ""},
          {ui::kDayAnalysisGroup, " Analysis per Day "},
          {ui::kDateRangeGroup, " Analysis per Period "},
          {ui::kSelectedDayLabel, "Selected day:"},
          {ui::kDateRangeFromLabel, "From:"},
          {ui::kDateRangeUntilLabel, "Until:"},
          {ui::kAnalyzeDayButton, "Analyze Day"},
          {ui::kAnalyzePeriodButton, "Analyze Period"},
          {ui::kClearDateRangeButton, "Erase"},
          {ui::kPdfReportButton, "PDF Report"}}},
        {Lang::fr,
         {{ui::kMainWindow, "   Analyse des Données Eco 1 du 15/03/2012 08:00 au 02/04/2012 17:31"},
          {ui::kDateRangeFirstDayLabel, "Double clic sur le calendrier"},
          {ui::kDateRangeLastDayLabel, ""},
          {ui::kDayAnalysisGroup, " Analyse par Jour "},
          {ui::kDateRangeGroup, " Analyse par Période "},
          {ui::kSelectedDayLabel, "Jour sélectionné:"},
          {ui::kDateRangeFromLabel, "Du"},
          {ui::kDateRangeUntilLabel, "Au:"},
          {ui::kAnalyzeDayButton, "Analyser Jour"},
          {ui::kAnalyzePeriodButton, "Analyser Période"},
          {ui::kClearDateRangeButton, "Effacer"},
          {ui::kPdfReportButton, "Rapport PDF"}}},
    };
    for (const auto& c : cases) {
        Board b;
        // Preset so the test proves the heading step empties the last-day label.
        b.SetText(ui::kDateRangeLastDayLabel, "01/04/2012");
        ShowAnalysisHeading(b, c.lang, in);
        ExpectTexts(b, c.texts, c.lang);
    }
}

TEST(StartPage, VehicleInfoWithEveryHeaderValue) {
    // Default header: two tanks of 400 and 300 litres and no third, for 700 in all.
    const FileParts file = File(Header());
    const struct {
        Lang lang;
        Texts texts;
    } cases[] = {
        {Lang::es,
         {{ui::kCompanyLabel, "  Transportes del Norte"},
          {ui::kSerialNumberLabel, "Nº de serie Talvero:  0012345"},
          {ui::kEcoNumberLabel, "Nº económico: 117"},
          {ui::kMakeModelLabel, "Modelo:  Kenworth T800"},
          {ui::kModelYearLabel, "Año: 2010"},
          {ui::kLicencePlateLabel, "Placas:  AB-123-CD"},
          {ui::kInstallDateLabel, "Instalado el  02/03/2012"},
          {ui::kInstallerLabel, "por  J. Perez"},
          {ui::kGpsSystemLabel, "Sistema con GPS"},
          {ui::kNoGpsNoticeLabel, ""},
          {ui::kTank1CapacityLabel, "Tanque 1 (lado pasajero):  400 litros"},
          {ui::kTank2CapacityLabel, "Tanque 2 (lado operador):  300 litros"},
          {ui::kTank3CapacityLabel, ""},
          {ui::kTotalCapacityLabel, "Capacidad total de almacenamiento de combustible: 700 litros"},
          {ui::kActiveTanksLabel, "Nº de tanques activos: 2"},
          {ui::kMissingInfoLabel, ""}}},
        {Lang::en,
         {{ui::kCompanyLabel, "  Transportes del Norte"},
          {ui::kSerialNumberLabel, "Talvero serial number:  0012345"},
          {ui::kEcoNumberLabel, "Eco number: 117"},
          {ui::kMakeModelLabel, "Make/Model:  Kenworth T800"},
          {ui::kModelYearLabel, "Year: 2010"},
          {ui::kLicencePlateLabel, "Licence Plates:  AB-123-CD"},
          {ui::kInstallDateLabel, "Installed on the  02/03/2012"},
          {ui::kInstallerLabel, "by  J. Perez"},
          {ui::kGpsSystemLabel, "System with GPS"},
          {ui::kNoGpsNoticeLabel, ""},
          {ui::kTank1CapacityLabel, "Tank 1 (passenger side):  400 liters"},
          {ui::kTank2CapacityLabel, "Tank 2 (driver side):  300 liters"},
          {ui::kTank3CapacityLabel, ""},
          {ui::kTotalCapacityLabel, "Total fuel capacity: 700 liters"},
          {ui::kActiveTanksLabel, "# of tanks activated: 2"},
          {ui::kMissingInfoLabel, ""}}},
        {Lang::fr,
         {{ui::kCompanyLabel, "  Transportes del Norte"},
          {ui::kSerialNumberLabel, "Nº de serie Talvero:  0012345"},
          {ui::kEcoNumberLabel, "Numéro Eco:  117"},
          {ui::kMakeModelLabel, "Marque/Modèle:  Kenworth T800"},
          {ui::kModelYearLabel, "An: 2010"},
          {ui::kLicencePlateLabel, "Immatriculation:  AB-123-CD"},
          {ui::kInstallDateLabel, "Installé le  02/03/2012"},
          {ui::kInstallerLabel, "par  J. Perez"},
          {ui::kGpsSystemLabel, "Système avec GPS"},
          {ui::kNoGpsNoticeLabel, ""},
          {ui::kTank1CapacityLabel, "Réservoir 1 (lado pasajero):  400 litres"},
          {ui::kTank2CapacityLabel, "Réservoir 2 (lado operador):  300 litres"},
          {ui::kTank3CapacityLabel, ""},
          {ui::kTotalCapacityLabel, "Capacité totale de chargement de carburant: 700 litres"},
          {ui::kActiveTanksLabel, "Nº de réservoirs actifs: 2"},
          {ui::kMissingInfoLabel, ""}}},
    };
    for (const auto& c : cases) {
        // The third-tank, warning and GPS-notice labels are marked; with every value present the
        // step empties all three.
        Board b = test::MarkedBoard(
            {ui::kTank3CapacityLabel, ui::kMissingInfoLabel, ui::kNoGpsNoticeLabel});
        std::string eco = "old";
        ShowVehicleInfo(b, c.lang, file.In(), eco);
        ExpectTexts(b, c.texts, c.lang);
        // The economic number is written back with a leading space.
        EXPECT_EQ(eco, " 117") << LangName(c.lang);
    }
}

TEST(StartPage, VehicleInfoWithMissingValues) {
    RecordList header = Header();
    // Entries 10 to 14 keep only a field name and colon, with nothing after it.
    for (size_t i : {10, 11, 12, 13, 14}) header[i] = "Campo sin valor:";
    const FileParts file = File(header);
    const struct {
        Lang lang;
        Texts texts;
    } cases[] = {
        {Lang::es,
         {{ui::kCompanyLabel, "No Disponible"},
          {ui::kEcoNumberLabel, "Nº económico: No disponible"},
          {ui::kMakeModelLabel, "Modelo: No Disponible"},
          {ui::kModelYearLabel, "Año: No disponible"},
          {ui::kLicencePlateLabel, "Placas: No disponible"},
          {ui::kMissingInfoLabel,
           "Advertencia: algunas informaciones relativas al vehiculo que no fueron capturadas al "
           "momento de la instalación\r\n y se indican con \"no disponible\".\r\n Es preferible "
           "completar la captura de estos datos a la brevedad."}}},
        {Lang::en,
         {{ui::kCompanyLabel, "No Aviable"},
          {ui::kEcoNumberLabel, "Eco number: No aviable"},
          {ui::kMakeModelLabel, "Make/Model: No Disponible"},
          {ui::kModelYearLabel, "Year: No aviable"},
          {ui::kLicencePlateLabel, "Licence Plates: No aviable"},
          {ui::kMissingInfoLabel,
           "Warning: some of the vehicle' informations were not captured when the system was "
           "installed\r\n and are shown as \"not available\".\r\n It is advisable to capture the "
           "missing informations as soon as possible."}}},
        {Lang::fr,
         {{ui::kCompanyLabel, "Non Disponible"},
          {ui::kEcoNumberLabel, "Numéro Eco: Non disponible"},
          {ui::kMakeModelLabel, "Marque/Modèle: Non disponible"},
          {ui::kModelYearLabel, "An: No aviable"},
          {ui::kLicencePlateLabel, "Immatriculation: Non disponible"},
          {ui::kMissingInfoLabel,
           "Avertissement: quelques unes des informations du véhicule n'ont pas été capturées "
           "lors de l'installation\r\n et s'indiquent comme \"non disponible\".\r\n Il est "
           "souhaitable de compléter la capture de ces informations au plus tôt."}}},
    };
    for (const auto& c : cases) {
        Board b;
        std::string eco = "E-42";
        ShowVehicleInfo(b, c.lang, file.In(), eco);
        ExpectTexts(b, c.texts, c.lang);
        EXPECT_EQ(eco, "E-42") << "an empty economic number keeps the previous one";
    }
}

TEST(StartPage, EachMissingValueAloneRaisesTheWarning) {
    // Any one of entries 10 to 14, 16 or 17 left empty is enough to raise the warning.
    for (size_t i : {10, 11, 12, 13, 14, 16, 17}) {
        RecordList header = Header();
        header[i] = "Vacio:";
        Board b;
        std::string eco;
        ShowVehicleInfo(b, Lang::en, File(header).In(), eco);
        EXPECT_NE(b.Text(ui::kMissingInfoLabel), "") << "header " << i;
    }
    // The serial number is not among the warned values.
    RecordList header = Header();
    header[3] = "Serie:";
    Board b;
    std::string eco;
    ShowVehicleInfo(b, Lang::es, File(header).In(), eco);
    EXPECT_EQ(b.Text(ui::kMissingInfoLabel), "");
    // The serial label still shows, with nothing after the colon.
    EXPECT_EQ(b.Text(ui::kSerialNumberLabel), "Nº de serie Talvero: ");
}

TEST(StartPage, InstallationCases) {
    const char* kDate = "Fecha:02/03/2012";
    const char* kWho = "Instalador:Pedro";
    const char* kNone = "Vacio:";
    const struct {
        const char* date;
        const char* who;
        Lang lang;
        const char* insDate;
        const char* insWho;
    } cases[] = {
        {kDate, kWho, Lang::es, "Instalado el 02/03/2012", "por Pedro"},
        {kDate, kWho, Lang::en, "Installed on the 02/03/2012", "by Pedro"},
        {kDate, kWho, Lang::fr, "Installé le 02/03/2012", "par Pedro"},
        {kDate, kNone, Lang::es, "Instalado el 02/03/2012",
         "El nombre del instalador no fue capturado"},
        {kDate, kNone, Lang::en, "Installed on the 02/03/2012",
         "The installer' name has not been captured"},
        {kDate, kNone, Lang::fr, "Installé le 02/03/2012",
         "Le nom de l'installateur n'a pas été capturé"},
        {kNone, kWho, Lang::es, "La fecha de instalacion no",
         " es disponible, pero fue instalado por Pedro"},
        {kNone, kWho, Lang::en, "The installation' date is not ",
         "available, but it was installed by Pedro"},
        {kNone, kWho, Lang::fr, "La date d'installation n'est pas",
         "connue, mais l'installation a été réalizée par Pedro"},
        {kNone, kNone, Lang::es, "Le fecha y el nombre del instalador no fueron capturados", ""},
        {kNone, kNone, Lang::en, "The date and installer' name have not been captured", ""},
        {kNone, kNone, Lang::fr,
         "La date d'installation et le nom de l'installateur n'ont pas été capturés", ""},
    };
    for (const auto& c : cases) {
        RecordList header = Header();
        // Entries 16 and 17 hold the installation date and the installer. Each combination of
        // present and empty picks its own wording, and a missing date alone makes the sentence run
        // across both labels.
        header[16] = c.date;
        header[17] = c.who;
        // When both are empty, the installer label must be emptied rather than left at its marker.
        Board b = test::MarkedBoard({ui::kInstallerLabel});
        std::string eco;
        ShowVehicleInfo(b, c.lang, File(header).In(), eco);
        EXPECT_EQ(b.Text(ui::kInstallDateLabel), c.insDate) << c.date << " / " << c.who;
        EXPECT_EQ(b.Text(ui::kInstallerLabel), c.insWho) << c.date << " / " << c.who;
    }
}

TEST(StartPage, GpsPresence) {
    const struct {
        Lang lang;
        const char* with;
        const char* without;
        const char* notice;
    } cases[] = {
        {Lang::es, "Sistema con GPS", "Sistema sin GPS",
         "El sistema Talvero instalado en la unidad no tiene un GPS connectado.\r\nMuchas "
         "funciones del programa de analisis van a quedar sin uso.\r\nGracias revisar el "
         "documento  Ventajas del GPS oprimando el botón GPS ? "},
        {Lang::en, "System with GPS", "System without GPS",
         "The system installed in the vehicle is not connected to a GPS.\r\nMany functions of "
         "the analysis software will not be used.\r\nPlease read the document \"GPS "
         "Advantages\" by clicking on the GPS button"},
        {Lang::fr, "Système avec GPS", "Système sans GPS",
         "Le système installé dans le véhicule n'pas de GPS connecté.\r\nBeaucoup des fonctions "
         "du programme d'analyse ne seront pas utilisées.\r\nMerci de réviser le document "
         "Avantages du GPS en opprimant le bouton GPS "},
    };
    // Every record lacks a fix, so the unit counts as having no GPS.
    const FileParts noGps = File(Header(), {kNoFix, kNoFix, kNoFix});
    // One position among many lines: far below half a percent, still a unit with a GPS.
    std::vector<const char*> positions(301, kNoFix);
    // One position in 301 records, about 0.33 per cent.
    positions[251] = "1925.956,N,09907.500,W";
    const FileParts onePosition = File(Header(), positions);
    for (const auto& c : cases) {
        Board b;
        std::string eco;
        ShowVehicleInfo(b, c.lang, noGps.In(), eco);
        EXPECT_EQ(b.Text(ui::kGpsSystemLabel), c.without);
        EXPECT_EQ(b.Text(ui::kNoGpsNoticeLabel), c.notice);

        // A later file with GPS empties the notice.
        ShowVehicleInfo(b, c.lang, onePosition.In(), eco);
        EXPECT_EQ(b.Text(ui::kGpsSystemLabel), c.with);
        EXPECT_EQ(b.Text(ui::kNoGpsNoticeLabel), "");
    }
}

TEST(StartPage, TankWithoutCapacityLeavesItsLabelEmpty) {
    // A capacity of 0 leaves its label empty and does not count as an active tank: 250 + 120 = 370
    // litres over 2 tanks.
    const FileParts file = File(Header("0", "250", "120"));
    Board b = test::MarkedBoard({ui::kTank1CapacityLabel});
    std::string eco;
    ShowVehicleInfo(b, Lang::es, file.In(), eco);
    ExpectTexts(b,
                Texts{{ui::kTank1CapacityLabel, ""},
                      {ui::kTank2CapacityLabel, "Tanque 2 (lado operador):  250 litros"},
                      {ui::kTank3CapacityLabel, "Tanque 3 (adicional):  120 litros"},
                      {ui::kTotalCapacityLabel,
                       "Capacidad total de almacenamiento de combustible: 370 litros"},
                      {ui::kActiveTanksLabel, "Nº de tanques activos: 2"}},
                Lang::es);
}

TEST(StartPage, CapacityThatIsNotANumberStopsTheStep) {
    // Letters, an empty text and a decimal all fail to convert as a capacity.
    for (const char* bad : {"abc", "", "12.5"}) {
        const FileParts file = File(Header("400", bad, "100"));
        Board b =
            test::MarkedBoard({ui::kTank1CapacityLabel, ui::kTank2CapacityLabel,
                               ui::kTank3CapacityLabel, ui::kTotalCapacityLabel,
                               ui::kActiveTanksLabel, ui::kMissingInfoLabel, ui::kGpsSystemLabel});
        std::string eco;
        try {
            ShowVehicleInfo(b, Lang::en, file.In(), eco);
            // Reached only when no exception was thrown.
            ADD_FAILURE() << "no error for capacity '" << bad << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.line(), 21) << "the file line of tank 2's capacity";
        }
        // Written before the failing capacity; emptied tank labels after it; warning untouched.
        EXPECT_EQ(b.Text(ui::kGpsSystemLabel), "System with GPS");
        EXPECT_EQ(b.Text(ui::kTank1CapacityLabel), "Tank 1 (passenger side):  400 liters");
        EXPECT_EQ(b.Text(ui::kTank2CapacityLabel), "");
        EXPECT_EQ(b.Text(ui::kTank3CapacityLabel), "");
        EXPECT_EQ(b.Text(ui::kTotalCapacityLabel), "");
        EXPECT_EQ(b.Text(ui::kActiveTanksLabel), "");
        EXPECT_EQ(b.Text(ui::kMissingInfoLabel), "(previous)");
        EXPECT_EQ(eco, " 117") << "set before the tanks are read";
    }
}

TEST(StartPage, LoadedMessage) {
    // The file name is placed into the sentence as given.
    EXPECT_EQ(LoadedMessage("camion.fgr", Lang::es), "El archivo camion.fgr fue cargado con exito");
    EXPECT_EQ(LoadedMessage("camion.fgr", Lang::en), "The file camion.fgr was succefully loaded");
    EXPECT_EQ(LoadedMessage("camion.fgr", Lang::fr),
              "Le fichier camion.fgr à été chargé avec succès");
    Board b;
    // ShowLoadedMessage writes the same sentence into the loaded-file label.
    ShowLoadedMessage(b, Lang::fr, "x.fgr");
    EXPECT_EQ(b.Text(ui::kFileLoadedLabel), "Le fichier x.fgr à été chargé avec succès");
}

}  // namespace
}  // namespace talvero
