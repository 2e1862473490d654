#include "app/voltage_events.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../analysis/record_builder.h"
#include "app/analysis_settings.h"
#include "window_fixture.h"

namespace talvero {
namespace {

using test::Rec;

constexpr const char* kThere = "1930.000,N,09910.000,W";  // about 9 km from test::kHere
// A geofence of 100 m around test::kHere (19.4326, -99.125).
constexpr const char* kPatio = "[Patio]\nname=Patio\nla=19.4326\nlo=-99.125\nrad=100\nauth=0\n";

using Lines = std::vector<std::string>;

class VoltageEventsTest : public test::WindowTest {
  protected:
    // One record per flag of the voltage-sensor input; `far` lists the 0-based indices
    // placed outside the geofence. The periods are looked for only where the map tab is
    // shown: records that keep the last flag make up the fixes it needs, and change no period.
    void Records(const std::string& flags, std::initializer_list<size_t> far = {}) {
        RecordList list;
        for (size_t i = 0; i < std::max<size_t>(flags.size(), kMapTabFixes); ++i) {
            std::string status = "000100000000";
            status[4] = flags[std::min(i, flags.size() - 1)];
            bool isFar = std::find(far.begin(), far.end(), i) != far.end();
            list.push_back(
                Rec(static_cast<int>(i) + 1, 100, status, "0.0", isFar ? kThere : test::kHere));
        }
        data_.file.table = testing::TableOf(list);
    }
    // The analysis with the settings in force, then the voltage stage, as a run does them.
    void Run() {
        data_.result =
            Analyse(data_.Records(), ReadAnalysisSettings(window_.ini(), root_, test::Header()));
        events_.RunStage();
    }
    void Geo(const std::string& text) { WriteFile("geo.ini", text); }
    void Language(Lang l) {
        window_.ini().WriteBool("lang", "es", l == Lang::es);
        window_.ini().WriteBool("lang", "en", l == Lang::en);
        window_.ini().WriteBool("lang", "fr", l == Lang::fr);
    }
    const Board& B() const { return window_.board(); }
    const Lines& Box() const { return B().Get(ui::kVoltageEventList).items; }

    MainWindowModel& window_ = Window("[map]\nvolt=1\n");
    WindowData data_;
    WindowContext ctx_{window_.board(), window_.charts(), data_, window_.ini(), desktop_, env_};
    VoltageEvents events_{ctx_};
};

TEST_F(VoltageEventsTest, TwoPeriodsLocated) {
    Geo(kPatio);
    Records("00110010", {6});
    Run();
    EXPECT_EQ(events_.On(), (std::vector<int>{3, 7}));
    EXPECT_EQ(events_.Off(), (std::vector<int>{5, 8}));
    const std::vector<DateTime>& time = data_.Records().time;
    EXPECT_EQ(events_.OnRecords().fileLine, (std::vector<uint32_t>{3, 7}));
    EXPECT_EQ(events_.OnRecords().time, (std::vector<DateTime>{time[2], time[6]}));
    EXPECT_EQ(events_.OffRecords().fileLine, (std::vector<uint32_t>{5, 8}));
    EXPECT_EQ(events_.OffRecords().time, (std::vector<DateTime>{time[4], time[7]}));
    EXPECT_EQ(events_.Places(), (Lines{"Patio", "NA"}));
    const Lines expected = {"Evento: 1 Localisacion: Patio", "Evento: 2 Localisacion: NA"};
    EXPECT_EQ(Box(), expected);
    EXPECT_EQ(events_.BoxLines(), expected);
    EXPECT_TRUE(B().Visible(ui::kMapVoltageEventsTab));
    EXPECT_TRUE(B().Enabled(ui::kVoltageEventNaOnlyCheck));
    EXPECT_TRUE(desktop_.messages.empty());
}

TEST_F(VoltageEventsTest, StillOnAtTheLastRecord) {
    Geo(kPatio);
    Records("011");
    Run();
    EXPECT_EQ(events_.On(), (std::vector<int>{2}));
    EXPECT_TRUE(events_.Off().empty());
    EXPECT_EQ(events_.Places(), (Lines{"Patio"}));
    EXPECT_TRUE(Box().empty());
    EXPECT_TRUE(events_.BoxLines().empty());
    EXPECT_TRUE(B().Visible(ui::kMapVoltageEventsTab));
}

TEST_F(VoltageEventsTest, OnAtTheFirstRecordShiftsNoPeriod) {
    // The switch-off at record 3 ends a period that began before the list; the period that
    // starts at record 5 ends at record 7.
    Geo(kPatio);
    Records("1100110");
    Run();
    EXPECT_EQ(events_.On(), (std::vector<int>{5}));
    EXPECT_EQ(events_.Off(), (std::vector<int>{7}));
    EXPECT_EQ(Box(), (Lines{"Evento: 1 Localisacion: Patio"}));

    Records("1011010");
    Run();
    EXPECT_EQ(events_.On(), (std::vector<int>{3, 6}));
    EXPECT_EQ(events_.Off(), (std::vector<int>{5, 7}));
    EXPECT_EQ(Box().size(), 2u);
}

// A run without a switch-on leaves nothing of the last run's events, on the sub-page or behind it.
TEST_F(VoltageEventsTest, NoSwitchOnHidesTheSubPageAndTheLastRunsEvents) {
    Geo(kPatio);
    Records("0110");
    Run();
    ASSERT_TRUE(B().Visible(ui::kMapVoltageEventsTab));
    Records("1100");
    Run();
    EXPECT_FALSE(B().Visible(ui::kMapVoltageEventsTab));
    EXPECT_FALSE(B().Visible(ui::kVoltageEventInfoGroup));
    EXPECT_TRUE(Box().empty());
    EXPECT_TRUE(events_.On().empty());
    EXPECT_TRUE(events_.Off().empty());  // a switch-off without switch-on ends no period
    EXPECT_TRUE(events_.Places().empty());
    // The "Solo NA" filter has nothing left of the earlier run to bring back.
    EXPECT_TRUE(events_.BoxLines().empty());
}

TEST_F(VoltageEventsTest, WithoutGeofencesTheSubPageIsHidden) {
    Records("0110");
    window_.board().SetVisible(ui::kMapVoltageEventsTab, true);
    Run();  // no geo.ini at all
    EXPECT_FALSE(B().Visible(ui::kMapVoltageEventsTab));
    EXPECT_TRUE(Box().empty());
    EXPECT_EQ(events_.On(), (std::vector<int>{2}));

    Geo("");
    window_.board().SetVisible(ui::kMapVoltageEventsTab, true);
    Run();
    EXPECT_FALSE(B().Visible(ui::kMapVoltageEventsTab));
}

TEST_F(VoltageEventsTest, AGeofenceNamedAKeepsItsName) {
    Geo("[A]\nname=A\nla=19.4326\nlo=-99.125\nrad=100\nauth=0\n");
    Records("0110");
    Run();
    EXPECT_EQ(events_.Places(), (Lines{"A"}));
    EXPECT_EQ(events_.Locations()[0], "A");
    EXPECT_EQ(Box(), (Lines{"Evento: 1 Localisacion: A"}));
    EXPECT_FALSE(B().Enabled(ui::kVoltageEventNaOnlyCheck));
}

TEST_F(VoltageEventsTest, GeofencesWithoutAUsableRadiusAreSkippedWithOneMessage) {
    Geo("[Roto]\nla=19.4326\nlo=-99.125\nrad=cien\n" + std::string(kPatio) +
        "[Vacio]\nla=19.4326\nlo=-99.125\n");
    Records("01010", {3});
    struct Case {
        Lang lang;
        const char* message;
    } cases[] = {
        {Lang::es,
         "Geocercas sin un radio valido (rad), no usadas para ubicar los eventos de "
         "voltaje: Roto, Vacio"},
        {Lang::en,
         "Geofences without a valid radius (rad), not used to locate the voltage "
         "events: Roto, Vacio"},
        {Lang::fr,
         "Géorepérages sans rayon valide (rad), non utilisés pour localiser les "
         "événements de tension: Roto, Vacio"},
    };
    for (const Case& c : cases) {
        Language(c.lang);
        desktop_.messages.clear();
        Run();
        EXPECT_EQ(desktop_.messages, (Lines{c.message}));
        // The run went on with the geofences that can be read.
        EXPECT_EQ(events_.Places(), (Lines{"Patio", "NA"}));
        EXPECT_EQ(Box(), (Lines{"Evento: 1 Localisacion: Patio", "Evento: 2 Localisacion: NA"}));
    }
}

TEST_F(VoltageEventsTest, SoloNaIsOfferedWhenAnyListedPeriodIsOutside) {
    Geo(kPatio);
    struct Case {
        const char* flags;
        std::initializer_list<size_t> far;
        bool enabled;
    } cases[] = {
        {"010010", {1}, true},  // outside, then inside: the inside one is last
        {"010010", {}, false},  // all inside
        {"01001", {4}, false},  // the only outside one is still running: not listed
        {"0100101", {1, 6}, true},
    };
    for (const Case& c : cases) {
        Records(c.flags, c.far);
        Run();
        EXPECT_EQ(B().Enabled(ui::kVoltageEventNaOnlyCheck), c.enabled) << c.flags;
    }
}

TEST_F(VoltageEventsTest, ARunKeepsTheSoloNaStateAndListsEveryPeriod) {
    Geo(kPatio);
    window_.board().SetChecked(ui::kVoltageEventNaOnlyCheck, true);
    Records("01010", {1});
    Run();
    EXPECT_TRUE(B().Get(ui::kVoltageEventNaOnlyCheck).checked);
    EXPECT_EQ(Box(), (Lines{"Evento: 1 Localisacion: NA", "Evento: 2 Localisacion: Patio"}));
}

TEST_F(VoltageEventsTest, WithTheSettingOffNoEventsAreShown) {
    Geo(kPatio);
    for (const char* value : {static_cast<const char*>("0"), static_cast<const char*>(nullptr)}) {
        window_.ini().WriteString("map", "volt", "1");
        Records("0110");
        Run();
        ASSERT_EQ(Box().size(), 1u);
        if (value)
            window_.ini().WriteString("map", "volt", value);
        else
            window_.ini().DeleteKey("map", "volt");  // missing: the window's field, false
        Records("0101010");
        Run();
        EXPECT_TRUE(Box().empty());
        EXPECT_TRUE(events_.On().empty());
        EXPECT_FALSE(B().Visible(ui::kMapVoltageEventsTab));
    }
}

}  // namespace
}  // namespace talvero
