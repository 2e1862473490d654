/*
 * Tests reading the event number back from an event line, keeping only the lines whose place is
 * NA, and building the start, end, duration and place texts of an event period.
 */
#include "maps/geofence_events.h"

#include <gtest/gtest.h>

#include "../analysis/record_builder.h"
#include "records/record_fields.h"

namespace talvero {
namespace {

TEST(GeofenceEvents, EventNumberReadBackFromTheLine) {
    // The number in the line is one-based and the result is a zero-based index, so "Evento: 12"
    // gives 11.
    EXPECT_EQ(EventIndexFromLine("Evento: 12 Localisacion: NA"), 11u);
    EXPECT_EQ(EventIndexFromLine("Evento: 1 Localisacion: Lago Azul"), 0u);
    EXPECT_EQ(EventIndexFromLine("Evento: 3 Localisacion: La Loma"), 2u);
    // An empty line, a missing or non-numeric number, event 0 and a different prefix all give no
    // index.
    for (const char* bad : {"", "Evento: Localisacion: NA", "Evento: x Localisacion: NA",
                            "Evento: 0 Localisacion: NA", "Otro: 3 Localisacion: NA"})
        EXPECT_FALSE(EventIndexFromLine(bad)) << bad;
}

TEST(GeofenceEvents, OnlyNaKeepsTheOrderOfTheRun) {
    const std::vector<std::string> box = {"Evento: 1 Localisacion: Patio",
                                          "Evento: 2 Localisacion: NA",
                                          "Evento: 3 Localisacion: NA"};
    const std::vector<std::string> places = {"Patio", "NA", "NA", "NA"};
    // Event 1 is at Patio and events 2 and 3 at NA, so only box[1] and box[2] come back, in their
    // original order, even though places has one entry more than box.
    EXPECT_EQ(OnlyNaLines(box, places), (std::vector<std::string>{box[1], box[2]}));
}

TEST(GeofenceEvents, TextsOfAPeriod) {
    // On at record 10, off again at record 50: 40 records of 90 s.
    const EventTexts t =
        DescribeEvent(RecordDateTime(test::Rec(10, 100)), RecordDateTime(test::Rec(50, 100)), "NA");
    EXPECT_EQ(t.start, "Impieza el 15/03/2012 08:13:30");
    EXPECT_EQ(t.end, "Acaba el 15/03/2012 09:13:30");
    // 40 records of 90 s each are 3600 s, shown as hours and minutes: 01:00.
    EXPECT_EQ(t.duration, "Duracion: 01:00");
    EXPECT_EQ(t.place, "Ubicacion: NA");
    // Whole days are not shown.
    EXPECT_EQ(EventDurationText(0, 1 + 2.5 / 24), "02:30");
}

}  // namespace
}  // namespace talvero
