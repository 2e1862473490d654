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

constexpr const char* kNoFix = "0000.000,N,00000.000,W";

// A file's header and its records, as the load leaves them.
struct FileParts {
    RecordList header;
    RecordTable records;
    VehicleInfoInputs In() const { return {header, records}; }
};

// One record per position (null: the default one).
FileParts File(RecordList header, const std::vector<const char*>& positions = {nullptr}) {
    RecordList lines;
    int n = 0;
    for (const char* pos : positions) {
        lines.push_back(
            pos ? Raw(n, "15/03/2012", "08:00:00", "123.4,0.0,56.7", "000100000100", "10.5", pos)
                : Raw(n, "15/03/2012", "08:00:00"));
        ++n;
    }
    return {std::move(header), testing::TableOf(lines)};
}

TEST(StartPage, AnalysisHeadingShowsTheSpanOfTheFile) {
    const HeadingInputs in{EncodeDateTime(2012, 3, 15, 8, 0, 0),
                           EncodeDateTime(2012, 4, 2, 17, 31, 30)};
    const struct {
        Lang lang;
        Texts texts;
    } cases[] = {
        {Lang::es,
         {{"Form1", "   Analisis Datos del 15/03/2012 08:00 hasta el 02/04/2012 17:31"},
          {"sLabel5", "Doble clic en el calendario"},
          {"sLabel6", ""},
          {"sGroupBox1", " Analisis por Dia "},
          {"sGroupBox3", " Analisis por Periodo "},
          {"sLabel1", "Dia seleccionado:"},
          {"sLabel3", "Del:"},
          {"sLabel4", "Hasta:"},
          {"sButton1", "Analizar Dia"},
          {"sButton3", "Analizar Periodo"},
          {"sButton4", "Borrar"},
          {"sButtonPDF", "Reporte PDF"}}},
        {Lang::en,
         {{"Form1", "   Data Analysis from 15/03/2012 08:00 until 02/04/2012 17:31"},
          {"sLabel5", "Doble click on the calendar"},
          {"sLabel6", ""},
          {"sGroupBox1", " Analysis per Day "},
          {"sGroupBox3", " Analysis per Period "},
          {"sLabel1", "Selected day:"},
          {"sLabel3", "From:"},
          {"sLabel4", "Until:"},
          {"sButton1", "Analyze Day"},
          {"sButton3", "Analyze Period"},
          {"sButton4", "Erase"},
          {"sButtonPDF", "PDF Report"}}},
        {Lang::fr,
         {{"Form1", "   Analyse des Données Eco 1 du 15/03/2012 08:00 au 02/04/2012 17:31"},
          {"sLabel5", "Double clic sur le calendrier"},
          {"sLabel6", ""},
          {"sGroupBox1", " Analyse par Jour "},
          {"sGroupBox3", " Analyse par Période "},
          {"sLabel1", "Jour sélectionné:"},
          {"sLabel3", "Du"},
          {"sLabel4", "Au:"},
          {"sButton1", "Analyser Jour"},
          {"sButton3", "Analyser Période"},
          {"sButton4", "Effacer"},
          {"sButtonPDF", "Rapport PDF"}}},
    };
    for (const auto& c : cases) {
        Board b;
        b.SetText("sLabel6", "01/04/2012");
        ShowAnalysisHeading(b, c.lang, in);
        ExpectTexts(b, c.texts, c.lang);
    }
}

TEST(StartPage, VehicleInfoWithEveryHeaderValue) {
    const FileParts file = File(Header());
    const struct {
        Lang lang;
        Texts texts;
    } cases[] = {
        {Lang::es,
         {{"sLabel_Emp", "  Transportes del Norte"},
          {"sLabel_Serie", "Nº de serie Talvero:  0012345"},
          {"sLabel_Eco", "Nº económico: 117"},
          {"sLabel_Model", "Modelo:  Kenworth T800"},
          {"sLabel_Year", "Año: 2010"},
          {"sLabel_Plate", "Placas:  AB-123-CD"},
          {"sLabel_InsDate", "Instalado el  02/03/2012"},
          {"sLabel_InsWho", "por  J. Perez"},
          {"sLabel_Gps", "Sistema con GPS"},
          {"sLabel_GpsInfo", ""},
          {"sLabel_T1", "Tanque 1 (lado pasajero):  400 litros"},
          {"sLabel_T2", "Tanque 2 (lado operador):  300 litros"},
          {"sLabel_T3", ""},
          {"sLabel_TT", "Capacidad total de almacenamiento de combustible: 700 litros"},
          {"sLabel_TA", "Nº de tanques activos: 2"},
          {"sLabel_InfoD", ""}}},
        {Lang::en,
         {{"sLabel_Emp", "  Transportes del Norte"},
          {"sLabel_Serie", "Talvero serial number:  0012345"},
          {"sLabel_Eco", "Eco number: 117"},
          {"sLabel_Model", "Make/Model:  Kenworth T800"},
          {"sLabel_Year", "Year: 2010"},
          {"sLabel_Plate", "Licence Plates:  AB-123-CD"},
          {"sLabel_InsDate", "Installed on the  02/03/2012"},
          {"sLabel_InsWho", "by  J. Perez"},
          {"sLabel_Gps", "System with GPS"},
          {"sLabel_GpsInfo", ""},
          {"sLabel_T1", "Tank 1 (passenger side):  400 liters"},
          {"sLabel_T2", "Tank 2 (driver side):  300 liters"},
          {"sLabel_T3", ""},
          {"sLabel_TT", "Total fuel capacity: 700 liters"},
          {"sLabel_TA", "# of tanks activated: 2"},
          {"sLabel_InfoD", ""}}},
        {Lang::fr,
         {{"sLabel_Emp", "  Transportes del Norte"},
          {"sLabel_Serie", "Nº de serie Talvero:  0012345"},
          {"sLabel_Eco", "Numéro Eco:  117"},
          {"sLabel_Model", "Marque/Modèle:  Kenworth T800"},
          {"sLabel_Year", "An: 2010"},
          {"sLabel_Plate", "Immatriculation:  AB-123-CD"},
          {"sLabel_InsDate", "Installé le  02/03/2012"},
          {"sLabel_InsWho", "par  J. Perez"},
          {"sLabel_Gps", "Système avec GPS"},
          {"sLabel_GpsInfo", ""},
          {"sLabel_T1", "Réservoir 1 (lado pasajero):  400 litres"},
          {"sLabel_T2", "Réservoir 2 (lado operador):  300 litres"},
          {"sLabel_T3", ""},
          {"sLabel_TT", "Capacité totale de chargement de carburant: 700 litres"},
          {"sLabel_TA", "Nº de réservoirs actifs: 2"},
          {"sLabel_InfoD", ""}}},
    };
    for (const auto& c : cases) {
        Board b = test::MarkedBoard({"sLabel_T3", "sLabel_InfoD", "sLabel_GpsInfo"});
        std::string eco = "old";
        ShowVehicleInfo(b, c.lang, file.In(), eco);
        ExpectTexts(b, c.texts, c.lang);
        EXPECT_EQ(eco, " 117") << LangName(c.lang);
    }
}

TEST(StartPage, VehicleInfoWithMissingValues) {
    RecordList header = Header();
    for (size_t i : {10, 11, 12, 13, 14}) header[i] = "Campo sin valor:";
    const FileParts file = File(header);
    const struct {
        Lang lang;
        Texts texts;
    } cases[] = {
        {Lang::es,
         {{"sLabel_Emp", "No Disponible"},
          {"sLabel_Eco", "Nº económico: No disponible"},
          {"sLabel_Model", "Modelo: No Disponible"},
          {"sLabel_Year", "Año: No disponible"},
          {"sLabel_Plate", "Placas: No disponible"},
          {"sLabel_InfoD",
           "Advertencia: algunas informaciones relativas al vehiculo que no fueron capturadas al "
           "momento de la instalación\r\n y se indican con \"no disponible\".\r\n Es preferible "
           "completar la captura de estos datos a la brevedad."}}},
        {Lang::en,
         {{"sLabel_Emp", "No Aviable"},
          {"sLabel_Eco", "Eco number: No aviable"},
          {"sLabel_Model", "Make/Model: No Disponible"},
          {"sLabel_Year", "Year: No aviable"},
          {"sLabel_Plate", "Licence Plates: No aviable"},
          {"sLabel_InfoD",
           "Warning: some of the vehicle' informations were not captured when the system was "
           "installed\r\n and are shown as \"not available\".\r\n It is advisable to capture the "
           "missing informations as soon as possible."}}},
        {Lang::fr,
         {{"sLabel_Emp", "Non Disponible"},
          {"sLabel_Eco", "Numéro Eco: Non disponible"},
          {"sLabel_Model", "Marque/Modèle: Non disponible"},
          {"sLabel_Year", "An: No aviable"},
          {"sLabel_Plate", "Immatriculation: Non disponible"},
          {"sLabel_InfoD",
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
    for (size_t i : {10, 11, 12, 13, 14, 16, 17}) {
        RecordList header = Header();
        header[i] = "Vacio:";
        Board b;
        std::string eco;
        ShowVehicleInfo(b, Lang::en, File(header).In(), eco);
        EXPECT_NE(b.Text("sLabel_InfoD"), "") << "header " << i;
    }
    // The serial number is not among the warned values.
    RecordList header = Header();
    header[3] = "Serie:";
    Board b;
    std::string eco;
    ShowVehicleInfo(b, Lang::es, File(header).In(), eco);
    EXPECT_EQ(b.Text("sLabel_InfoD"), "");
    EXPECT_EQ(b.Text("sLabel_Serie"), "Nº de serie Talvero: ");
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
        header[16] = c.date;
        header[17] = c.who;
        Board b = test::MarkedBoard({"sLabel_InsWho"});
        std::string eco;
        ShowVehicleInfo(b, c.lang, File(header).In(), eco);
        EXPECT_EQ(b.Text("sLabel_InsDate"), c.insDate) << c.date << " / " << c.who;
        EXPECT_EQ(b.Text("sLabel_InsWho"), c.insWho) << c.date << " / " << c.who;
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
    const FileParts noGps = File(Header(), {kNoFix, kNoFix, kNoFix});
    // One position among many lines: far below half a percent, still a unit with a GPS.
    std::vector<const char*> positions(301, kNoFix);
    positions[251] = "1925.956,N,09907.500,W";
    const FileParts onePosition = File(Header(), positions);
    for (const auto& c : cases) {
        Board b;
        std::string eco;
        ShowVehicleInfo(b, c.lang, noGps.In(), eco);
        EXPECT_EQ(b.Text("sLabel_Gps"), c.without);
        EXPECT_EQ(b.Text("sLabel_GpsInfo"), c.notice);

        // A later file with GPS empties the notice.
        ShowVehicleInfo(b, c.lang, onePosition.In(), eco);
        EXPECT_EQ(b.Text("sLabel_Gps"), c.with);
        EXPECT_EQ(b.Text("sLabel_GpsInfo"), "");
    }
}

TEST(StartPage, TankWithoutCapacityLeavesItsLabelEmpty) {
    const FileParts file = File(Header("0", "250", "120"));
    Board b = test::MarkedBoard({"sLabel_T1"});
    std::string eco;
    ShowVehicleInfo(b, Lang::es, file.In(), eco);
    ExpectTexts(b,
                {{"sLabel_T1", ""},
                 {"sLabel_T2", "Tanque 2 (lado operador):  250 litros"},
                 {"sLabel_T3", "Tanque 3 (adicional):  120 litros"},
                 {"sLabel_TT", "Capacidad total de almacenamiento de combustible: 370 litros"},
                 {"sLabel_TA", "Nº de tanques activos: 2"}},
                Lang::es);
}

TEST(StartPage, CapacityThatIsNotANumberStopsTheStep) {
    for (const char* bad : {"abc", "", "12.5"}) {
        const FileParts file = File(Header("400", bad, "100"));
        Board b = test::MarkedBoard({"sLabel_T1", "sLabel_T2", "sLabel_T3", "sLabel_TT",
                                     "sLabel_TA", "sLabel_InfoD", "sLabel_Gps"});
        std::string eco;
        try {
            ShowVehicleInfo(b, Lang::en, file.In(), eco);
            ADD_FAILURE() << "no error for capacity '" << bad << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.line(), 21) << "the file line of tank 2's capacity";
        }
        // Written before the failing capacity; emptied tank labels after it; warning untouched.
        EXPECT_EQ(b.Text("sLabel_Gps"), "System with GPS");
        EXPECT_EQ(b.Text("sLabel_T1"), "Tank 1 (passenger side):  400 liters");
        EXPECT_EQ(b.Text("sLabel_T2"), "");
        EXPECT_EQ(b.Text("sLabel_T3"), "");
        EXPECT_EQ(b.Text("sLabel_TT"), "");
        EXPECT_EQ(b.Text("sLabel_TA"), "");
        EXPECT_EQ(b.Text("sLabel_InfoD"), "(previous)");
        EXPECT_EQ(eco, " 117") << "set before the tanks are read";
    }
}

TEST(StartPage, LoadedMessage) {
    EXPECT_EQ(LoadedMessage("camion.fgr", Lang::es), "El archivo camion.fgr fue cargado con exito");
    EXPECT_EQ(LoadedMessage("camion.fgr", Lang::en), "The file camion.fgr was succefully loaded");
    EXPECT_EQ(LoadedMessage("camion.fgr", Lang::fr),
              "Le fichier camion.fgr à été chargé avec succès");
    Board b;
    ShowLoadedMessage(b, Lang::fr, "x.fgr");
    EXPECT_EQ(b.Text("sLabelOk"), "Le fichier x.fgr à été chargé avec succès");
}

}  // namespace
}  // namespace talvero
