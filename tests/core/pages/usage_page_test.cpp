/*
 * Tests for ShowUsage, which fills a Board's labels and the usage pie in a ChartSet from
 * UsageCounts and a start and end DateTime, in Spanish, English and French, and for the PieShare
 * and FormatDaysHours helpers it relies on. Each test builds a Board and a ChartSet, calls
 * ShowUsage, and then reads back label texts or the pie series. The expected figures turn record
 * counts into hours at 40 records to the hour. Percentages and minutes are expected to round half
 * to even.
 */
#include "pages/usage_page.h"

#include <gtest/gtest.h>

#include "page_expect.h"

namespace talvero {
namespace {

using test::ExpectTexts;
using test::LangName;
using test::Texts;

// 26 hours of records: 10 h moving, 11 h engine off, 15 h engine on, 12.5 h stopped.
UsageCounts DayAndTwoHours() {
    // Only the fields these tests read are set. At 40 records to the hour, 1040 records give the
    // 26 hours of the duration texts, and 400 moving records give 10 hours.
    UsageCounts c;
    c.records = 1040;
    c.moving = 400;
    // engineOn includes the moving records: the engine-on label expects 600 − 400 = 200 records,
    // or 5 hours.
    c.engineOn = 600;
    c.engineOff = 440;
    c.engineRunning = 600;
    c.stopped = 500;
    // Distance is expected as average speed times moving hours: 50 km/h × 10 h = 500 km.
    c.averageSpeed = 50;
    // The six change counts differ (3 to 8), so a label showing the wrong counter would fail.
    c.ignitionOnToOff = 3;
    c.ignitionOffToOn = 4;
    c.engineOnToOff = 5;
    c.engineOffToOn = 6;
    c.stoppedToMoving = 7;
    c.movingToStopped = 8;
    return c;
}

// The span runs from 08:00 to 09:58:30 the next day. The texts show 09:58, so seconds are not
// printed.
const DateTime kFirst = EncodeDateTime(2012, 3, 15, 8, 0, 0);
const DateTime kLast = EncodeDateTime(2012, 3, 16, 9, 58, 30);

// Full label texts are compared for each language, including the \r\n line breaks that the usage
// labels carry and the report labels leave out.
TEST(UsagePage, TextsInEachLanguage) {
    const UsageCounts counts = DayAndTwoHours();
    const struct {
        Lang lang;
        Texts texts;
    } cases[] = {
        {Lang::es,
         {{ui::kUsageSpanLabel,
           "El periodo seleccionado inicia el 15/03/2012 a las 08:00 y\r\n"
           "termina el 16/03/2012 a las 09:58"},
          {ui::kUsageDurationLabel,
           "El periodo seleccionado cuenta con 1040 registros\r\n"
           "Total duración del periodo seleccionado: 26 horas\r\n(1 dias 2 horas)"},
          {ui::kReportSpanLabel,
           "El archivo inicia el 15/03/2012 a las 08:00 y termina el 16/03/2012 a "
           "las 09:58"},
          {ui::kReportDurationLabel,
           "El archivo dura 26 horas (1 dias 2 horas), con 1040 registros"},
          {ui::kUsageStatusGroup, ""},
          {ui::kUsageStatusTitleLabel, "Status del vehiculo"},
          {ui::kUsageAverageSpeedLabel, "Velocidad promedio: 50 km/h"},
          {ui::kUsageMovingLabel, "Vehículo andando: 10 horas"},
          {ui::kUsageEngineOnLabel, "Motor encendido: 5 horas"},
          {ui::kUsageEngineOffLabel, "Motor apagado: 11 horas"},
          {ui::kUsageStoppedLabel, "Parado:12.5 horas"},
          {ui::kUsageRouteDurationLabel, "Duracion de la ruta: 26 horas"},
          {ui::kUsageDistanceLabel, "Distancia recorrida: 500 km"},
          {ui::kUsageChangesTitleLabel, "Cambios de status"},
          {ui::kIgnitionChangesGroup, " Ignicion "},
          {ui::kEngineChangesGroup, " Motor "},
          {ui::kMotionChangesGroup, " Vehiculo "},
          {ui::kIgnitionOnToOffLabel, "On => Off: 3"},
          {ui::kIgnitionOffToOnLabel, "Off => On: 4"},
          {ui::kEngineOnToOffLabel, "On => Off: 5"},
          {ui::kEngineOffToOnLabel, "Off => On: 6"},
          {ui::kStoppedToMovingLabel, "Parado => Andando: 7"},
          {ui::kMovingToStoppedLabel, "Andando => Parado: 8"}}},
        {Lang::en,
         {{ui::kUsageSpanLabel,
           "The data file starts on the 15/03/2012 at 08:00 and\r\n"
           "ends on the 16/03/2012 at 09:58"},
          {ui::kUsageDurationLabel,
           "the data file duration is 26 hours, or 1 days 2 hours,\r\nwith 1040 logs"},
          {ui::kReportSpanLabel,
           "The data file starts on the 15/03/2012 at 08:00 and ends on the "
           "16/03/2012 at 09:58"},
          {ui::kReportDurationLabel,
           "the data file duration is 26 hours, or 1 days 2 hours, with 1040 logs"},
          {ui::kUsageStatusGroup, ""},
          {ui::kUsageStatusTitleLabel, "Vehicule Status"},
          {ui::kUsageAverageSpeedLabel, "Average speed: 50 km/h"},
          {ui::kUsageMovingLabel, "Vehicle moving: 10 hours"},
          {ui::kUsageEngineOnLabel, "Engine On: 5 hours"},
          {ui::kUsageEngineOffLabel, "Engine Off: 11 hours"},
          {ui::kUsageStoppedLabel, "Stopped: 12.5 hours"},
          {ui::kUsageRouteDurationLabel, "Route's duration: 26 hours"},
          {ui::kUsageDistanceLabel, "Distance travelled: 500 km"},
          {ui::kUsageChangesTitleLabel, "Status changes"},
          {ui::kIgnitionChangesGroup, " Ignition "},
          {ui::kEngineChangesGroup, " Engine "},
          {ui::kMotionChangesGroup, " Vehicle "},
          {ui::kIgnitionOnToOffLabel, "On => Off: 3"},
          {ui::kIgnitionOffToOnLabel, "Off => On: 4"},
          {ui::kEngineOnToOffLabel, "On => Off: 5"},
          {ui::kEngineOffToOnLabel, "Off => On: 6"},
          {ui::kStoppedToMovingLabel, "Stopped => Mogin: 7"},
          {ui::kMovingToStoppedLabel, "Moving => Stopped: 8"}}},
        {Lang::fr,
         {{ui::kUsageSpanLabel,
           "Le fichier débute le 15/03/2012 à 08:00 et\r\n"
           "se termine le 16/03/2012 à 09:58"},
          {ui::kUsageDurationLabel,
           "Le fichier dure 26 heures, ou 1 jours 2 heures,\r\navec 1040 registres"},
          {ui::kReportSpanLabel,
           "Le fichier débute le 15/03/2012 à 08:00 et se termine le 16/03/2012 à "
           "09:58"},
          {ui::kReportDurationLabel,
           "Le fichier dure 26 heures, ou 1 jours 2 heures, avec 1040 registres"},
          {ui::kUsageStatusGroup, ""},
          {ui::kUsageStatusTitleLabel, "Statuts du vehicule"},
          {ui::kUsageAverageSpeedLabel, "Vitesse moyenne: 50 km/h"},
          {ui::kUsageMovingLabel, "Véhicule en marche: 10 heures"},
          {ui::kUsageEngineOnLabel, "Moteur allumé: 5 heures"},
          {ui::kUsageEngineOffLabel, "Moteur éteint: 11 heures"},
          {ui::kUsageStoppedLabel, "Arrêté: 12.5 heures"},
          {ui::kUsageRouteDurationLabel, "Durée de la route: 26 heures"},
          {ui::kUsageDistanceLabel, "Distance parcourue: 500 km"},
          {ui::kUsageChangesTitleLabel, "Changements de Statuts"},
          {ui::kIgnitionChangesGroup, " Ignition "},
          {ui::kEngineChangesGroup, " Moteur "},
          {ui::kMotionChangesGroup, " Véhicule "},
          {ui::kIgnitionOnToOffLabel, "On => Off: 3"},
          {ui::kIgnitionOffToOnLabel, "Off => On: 4"},
          {ui::kEngineOnToOffLabel, "On => Off: 5"},
          {ui::kEngineOffToOnLabel, "Off => On: 6"},
          {ui::kStoppedToMovingLabel, "Arrêté => En marche: 7"},
          {ui::kMovingToStoppedLabel, "En marche => Arrêté: 8"}}},
    };
    // Each language gets a new Board and ChartSet, so text left by an earlier language cannot
    // satisfy a later check.
    for (const auto& c : cases) {
        // The status group is marked on the new board and is expected to read empty after
        // ShowUsage.
        Board b = test::MarkedBoard({ui::kUsageStatusGroup});
        ChartSet charts;
        ShowUsage(b, charts, c.lang, {kFirst, kLast, counts});
        ExpectTexts(b, c.texts, c.lang);
    }
}

// An hour-long period: FormatDaysHours gives empty text at 24 hours or less. This leaves a bare
// line break at the end of the Spanish duration and a space before the comma in the report line.
TEST(UsagePage, ShortPeriodHasNoDaysText) {
    UsageCounts c;
    c.records = 40;
    c.averageSpeed = 0;
    Board b;
    ChartSet charts;
    // 1.0 / 24 of a day past kFirst is one hour, which agrees with the 40 records.
    ShowUsage(b, charts, Lang::es, {kFirst, kFirst + 1.0 / 24, c});
    EXPECT_EQ(b.Text(ui::kUsageDurationLabel),
              "El periodo seleccionado cuenta con 40 registros\r\n"
              "Total duración del periodo seleccionado: 1 horas\r\n");
    EXPECT_EQ(b.Text(ui::kReportDurationLabel), "El archivo dura 1 horas , con 40 registros");
    ShowUsage(b, charts, Lang::en, {kFirst, kFirst + 1.0 / 24, c});
    EXPECT_EQ(b.Text(ui::kUsageDurationLabel),
              "the data file duration is 1 hours,\r\nwith 40 logs");
    // With a zero average speed, the distance is zero.
    EXPECT_EQ(b.Text(ui::kUsageDistanceLabel), "Distance travelled: 0 km");
}

// Engine-on-while-stopped is engineOn − moving with no floor at zero: (10 − 30) / 40 = −0.5 hours
// in the label, and −20 × 100 / 40 = −50 for the third slice.
TEST(UsagePage, EngineOnWhileStillCanBeNegative) {
    UsageCounts c;
    c.records = 40;
    c.moving = 30;
    c.engineOn = 10;  // more moving records than engine-on records
    c.averageSpeed = 20;
    Board b;
    ChartSet charts;
    // A zero-length span still lets the counts become label text and pie slices.
    ShowUsage(b, charts, Lang::fr, {kFirst, kFirst, c});
    EXPECT_EQ(b.Text(ui::kUsageEngineOnLabel), "Moteur allumé: -0.5 heures");
    const Series* pie = charts.Get(ui::kUsageChart).Find(ui::kUsageSeries);
    ASSERT_NE(pie, nullptr);
    // The slices are moving, engine off, and engine on while stopped, in that order, as the
    // English labels in the next test show.
    ASSERT_EQ(pie->points.size(), 3u);
    EXPECT_EQ(pie->points[2].y, -50);
}

TEST(UsagePage, PieSlicesInEachLanguage) {
    const UsageCounts counts = DayAndTwoHours();
    const struct {
        Lang lang;
        const char* labels[3];
    } cases[] = {
        {Lang::es, {"Motor encendido - Andando", "Motor apagado", "Motor encendido - Parado"}},
        {Lang::en, {"Moving", "Stopped - Engine Off", "Stopped - Engine On"}},
        {Lang::fr, {"En marche", "Arrêté - moteur éteint", "Arrêté - moteur allumé"}},
    };
    for (const auto& c : cases) {
        Board b;
        ChartSet charts;
        // Hiding the legend first proves that ShowUsage turns it back on.
        charts.Edit(ui::kUsageChart).legendVisible = false;
        // A second variant replaces the slices of the first rather than adding to them.
        ShowUsage(b, charts, Lang::es, {kFirst, kLast, counts});
        // Only this call's language may remain in the slice labels, and the count of three shows
        // the earlier slices were not kept.
        ShowUsage(b, charts, c.lang, {kFirst, kLast, counts});
        const Chart& chart = charts.Get(ui::kUsageChart);
        EXPECT_TRUE(chart.legendVisible);
        const Series* pie = chart.Find(ui::kUsageSeries);
        ASSERT_NE(pie, nullptr);
        EXPECT_EQ(pie->kind, SeriesKind::Pie);
        ASSERT_EQ(pie->points.size(), 3u) << LangName(c.lang);
        // 400, 440 and 200 of 1040 records: 38.46, 42.31, 19.23 per cent.
        const double shares[] = {38, 42, 19};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(pie->points[i].y, shares[i]) << i;
            // No slice is given a fixed colour, so the chart picks one for each.
            EXPECT_FALSE(pie->points[i].colour.has_value()) << "automatic colour";
            EXPECT_EQ(pie->Label(i), c.labels[i]) << LangName(c.lang);
        }
    }
}

// PieShare gives part × 100 / records rounded half to even. Ties go to the even neighbour on both
// sides of zero, and zero records give zero.
TEST(UsagePage, PieShareRoundsEachSliceHalfToEven) {
    const struct {
        long long part, records, share;
    } cases[] = {
        {1, 8, 12},                               // 12.5
        {3, 8, 38},                               // 37.5
        {5, 8, 62},                               // 62.5
        {40, 40, 100}, {0, 40, 0}, {-1, 40, -2},  // -2.5
        {7, 0, 0},  // no record: no share rather than a division by zero
    };
    // The part and record count are streamed with a failure so the case that fails can be
    // identified.
    for (const auto& c : cases)
        EXPECT_EQ(PieShare(c.part, c.records), c.share) << c.part << "/" << c.records;
    // Three slices rounded separately: 12 + 12 + 75 (75.0) = 99, not 100.
    EXPECT_EQ(PieShare(1, 8) + PieShare(1, 8) + PieShare(6, 8), 99);
}

}  // namespace
// Day text appears only above 24 hours. Within it, minutes are the leftover fraction of an hour
// rounded half to even. 24.25 is expected as one day alone, without its 15 minutes.
TEST(FormatDaysHours, ThreeLanguages) {
    struct Case {
        double hours;
        const char* es;
        const char* en;
        const char* fr;
    } cases[] = {
        {24, "", "", ""},
        {10, "", "", ""},
        {48, "(2 dias)", ", or 2 days", ", ou 2 jours"},
        {50, "(2 dias 2 horas)", ", or 2 days 2 hours", ", ou 2 jours 2 heures"},
        {50.5, "(2 dias 2 horas y 30 minutos)", ", or 2 days 2 hours and 30 minutes",
         ", ou 2 jours 2 heures et 30 minutes"},
        {24.25, "(1 dias)", ", or 1 days", ", ou 1 jours"},
        // 49 / 24 - 2 is a hair under 1/24 in binary: still one whole hour.
        {49, "(2 dias 1 horas)", ", or 2 days 1 hours", ", ou 2 jours 1 heures"},
        {1963 * 0.025, "(2 dias 1 horas y 4 minutos)", ", or 2 days 1 hours and 4 minutes",
         ", ou 2 jours 1 heures et 4 minutes"},  // 4.5 minutes, half to even
        {1965 * 0.025, "(2 dias 1 horas y 8 minutos)", ", or 2 days 1 hours and 8 minutes",
         ", ou 2 jours 1 heures et 8 minutes"},  // 7.5 minutes
    };
    // 1963 × 0.025 = 49.075 hours leaves 0.075 × 60 = 4.5 minutes, rounded to 4. 1965 × 0.025 =
    // 49.125 hours leaves 7.5 minutes, rounded to 8.
    for (const auto& c : cases) {
        // Spanish wraps the text in parentheses, while English and French open with a comma and
        // "or" or "ou".
        EXPECT_EQ(FormatDaysHours(c.hours, Lang::es), c.es) << c.hours;
        EXPECT_EQ(FormatDaysHours(c.hours, Lang::en), c.en) << c.hours;
        EXPECT_EQ(FormatDaysHours(c.hours, Lang::fr), c.fr) << c.hours;
    }
}

}  // namespace talvero
