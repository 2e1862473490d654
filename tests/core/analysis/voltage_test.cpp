/*
 * Checks the voltage analysis: a row of voltage characters becomes a record table, and from it
 * come the switch-on and switch-off indexes, the paired on/off periods and the geofence place of
 * each switch-on. VoltFlags builds the table that every test reads. The GeofenceFile fixture
 * writes an INI file of circular sections into a test folder and reopens it, so VoltOnPlaces and
 * ReadGeofenceCircles see exactly the text each case writes. Places come back as one optional name
 * per switch-on, plus the names of sections skipped because they have no usable radius.
 */
#include "analysis/voltage.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "../settings/ini_test_folder.h"
#include "record_builder.h"
#include "support/record_table_of.h"
#include "text/number_text.h"

namespace talvero {
namespace {

using test::Rec;

// Builds a twelve-character status text that is '0' except for a '1' at index 3 and the voltage
// character at index 4.
std::string VoltStatus(char volt) {
    std::string s = "000100000000";
    s[4] = volt;
    return s;
}

// Makes one record per character, numbered from 1, so table index i carries flags[i] as its
// voltage character; an empty string gives an empty table.
RecordTable VoltFlags(const std::string& flags) {
    RecordList list;
    for (size_t i = 0; i < flags.size(); ++i)
        list.push_back(Rec(static_cast<int>(i) + 1, 100, VoltStatus(flags[i])));
    return testing::TableOf(list);
}

using Indices = std::vector<size_t>;

// A switch-on is a '1' that follows a '0', and a switch-off is the reverse; for "00110010" the
// changes fall at 2 and 6 (on) and at 4 and 7 (off).
TEST(VoltEvents, SwitchOnsAndOffs) {
    struct Case {
        const char* flags;
        Indices on, off;
    } cases[] = {
        {"00110010", {2, 6}, {4, 7}},
        {"011", {1}, {}},
        {"10010", {3}, {1, 4}},  // the first record is never a switch
        {"1111", {}, {}},
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        const RecordTable table = VoltFlags(c.flags);
        // The flags text is streamed so that a failure names its case.
        EXPECT_EQ(VoltOnEvents(table), c.on) << c.flags;
        EXPECT_EQ(VoltOffEvents(table), c.off) << c.flags;
    }
}

// Each switch-on is paired with the first switch-off after it, and a switch-off with no switch-on
// before it is dropped; for "1101101" the off at 2 is dropped, on 3 ends at off 5 and on 6 stays
// open, giving on {3, 6} and off {5}.
TEST(VoltPeriods, EachSwitchOnEndsAtTheNextSwitchOff) {
    struct Case {
        const char* flags;
        Indices on, off;
    } cases[] = {
        {"00110010", {2, 6}, {4, 7}},
        {"011", {1}, {}},  // still on at the last record
        // On at the first record: the first switch-off ends a period that began before the
        // list; the period of record 3 ends at record 4, not at record 1.
        {"10010", {3}, {4}},
        {"110100", {3}, {4}},
        {"1101101", {3, 6}, {5}},
        {"1100", {}, {}},
    };
    for (const Case& c : cases) {
        VoltPeriods p = FindVoltPeriods(VoltFlags(c.flags));
        EXPECT_EQ(p.on, c.on) << c.flags;
        EXPECT_EQ(p.off, c.off) << c.flags;
        // Only the first off.size() switch-ons have an end, so each closed period must start
        // before it ends.
        for (size_t k = 0; k < p.off.size(); ++k) EXPECT_LT(p.on[k], p.off[k]) << c.flags;
    }
}

// Latitude `km` north of the test position (19.4326, -99.125) along its meridian.
double LatitudeNorth(double km) {
    // Treats the earth as a 6371 km sphere: km / 6371 gives radians and times 180/pi gives
    // degrees, so 1 km adds about 0.009 degrees.
    return RecordLatitudeValue(Rec(1, 0)) + km / 6371.0 * 180.0 / 3.14159265358979323846;
}

class GeofenceFile : public ::testing::Test {
  protected:
    // Sections as (name, la, lo, rad) lines; a null rad leaves the key out.
    struct Fence {
        const char* name;
        double la, lo;
        const char* rad;
    };
    // Writes each fence as a section with name, la, lo, an optional rad and auth=0, then opens the
    // file; geo_ owns the result, so the next call destroys the object an earlier call returned.
    const IniFile& Geo(std::initializer_list<Fence> fences) {
        std::string text;
        for (const Fence& f : fences) {
            text += "[" + std::string(f.name) + "]\nname=" + f.name + "\nla=" + FormatNumber(f.la) +
                    "\nlo=" + FormatNumber(f.lo) + "\n";
            if (f.rad) text += std::string("rad=") + f.rad + "\n";
            text += "auth=0\n";
        }
        test::WriteBytes(folder_ / "geo.ini", text);
        geo_ = std::make_unique<IniFile>(folder_ / "geo.ini");
        return *geo_;
    }
    // One switch-on at index 1, at the test position.
    RecordTable table_ = VoltFlags("01");
    Indices on_ = {1};
    test::IniTestFolder folder_;
    std::unique_ptr<IniFile> geo_;
};

// rad is read in metres and the border counts as inside: 0.9 km lies within 1000 m, 1.1 km does
// not, and a radius of 0 still holds a point at distance 0.
TEST_F(GeofenceFile, InsideUpToTheRadius) {
    struct Case {
        double km;
        const char* rad;
        std::optional<std::string> place;
    } cases[] = {
        {0.9, "1000", "Patio"},  {1.1, "1000", std::nullopt}, {0.0, "0", "Patio"},
        {0.5, "500.5", "Patio"}, {0.5, " 600 ", "Patio"},  // blanks around a number are read
    };
    for (const Case& c : cases) {
        const IniFile& geo = Geo({{"Patio", LatitudeNorth(c.km), -99.125, c.rad}});
        VoltPlaces p = VoltOnPlaces(table_, on_, geo);
        // Each switch-on gets exactly one entry, which is nullopt when no circle holds it.
        ASSERT_EQ(p.places.size(), 1u) << c.km;
        EXPECT_EQ(p.places[0], c.place) << c.km << " km, rad " << c.rad;
        EXPECT_TRUE(p.skipped.empty());
    }
}

// Grande (0.2 km away, 5000 m) and Chica (0.1 km, 300 m) both hold the point and Lejos (9 km, 1000
// m) does not; the later of the two holding sections is the one reported.
TEST_F(GeofenceFile, TheLastContainingSectionWins) {
    const IniFile& geo = Geo({{"Grande", LatitudeNorth(0.2), -99.125, "5000"},
                              {"Chica", LatitudeNorth(0.1), -99.125, "300"},
                              {"Lejos", LatitudeNorth(9), -99.125, "1000"}});
    EXPECT_EQ(VoltOnPlaces(table_, on_, geo).places,
              (std::vector<std::optional<std::string>>{"Chica"}));
}

// PlaceText gives the name back, and gives "NA" only when there is no place.
TEST_F(GeofenceFile, ASectionNamedAIsReportedUnderItsName) {
    const IniFile& geo = Geo({{"A", LatitudeNorth(0.1), -99.125, "1000"}});
    VoltPlaces p = VoltOnPlaces(table_, on_, geo);
    ASSERT_EQ(p.places.size(), 1u);
    EXPECT_EQ(p.places[0], "A");
    EXPECT_EQ(PlaceText(p.places[0]), "A");
    EXPECT_EQ(PlaceText(std::nullopt), "NA");
}

// A missing key, an empty value, a word, a number with a unit and "nan" each make a section
// unusable; such sections are listed in file order, while Bueno, 0.5 km away with 1000 m, still
// locates the point.
TEST_F(GeofenceFile, ASectionWithoutAUsableRadiusIsSkipped) {
    for (const char* bad : {static_cast<const char*>(nullptr), "", "mil", "1000m", "nan"}) {
        const IniFile& geo = Geo({{"Roto", LatitudeNorth(0.1), -99.125, bad},
                                  {"Bueno", LatitudeNorth(0.5), -99.125, "1000"},
                                  {"Otro", LatitudeNorth(0.1), -99.125, bad}});
        VoltPlaces p = VoltOnPlaces(table_, on_, geo);
        EXPECT_EQ(p.places, (std::vector<std::optional<std::string>>{"Bueno"}))
            << (bad ? bad : "(none)");
        EXPECT_EQ(p.skipped, (std::vector<std::string>{"Roto", "Otro"}));
    }
}

// With no usable circle the switch-on still gets an entry, unlike the empty file in the next test.
TEST_F(GeofenceFile, OnlyUnusableSectionsLeaveEverySwitchOnOutside) {
    const IniFile& geo = Geo({{"Roto", LatitudeNorth(0.1), -99.125, "x"}});
    VoltPlaces p = VoltOnPlaces(table_, on_, geo);
    EXPECT_EQ(p.places, (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_EQ(p.skipped, (std::vector<std::string>{"Roto"}));
}

TEST_F(GeofenceFile, NothingToLocate) {
    // No section at all: no entry, even with switch-ons.
    test::WriteBytes(folder_ / "geo.ini", "");
    IniFile empty(folder_ / "geo.ini");
    EXPECT_TRUE(VoltOnPlaces(table_, on_, empty).places.empty());
    // A path that does not exist gives the same empty result as an empty file.
    IniFile missing(folder_ / "absent.ini");
    EXPECT_TRUE(VoltOnPlaces(table_, on_, missing).places.empty());
    // No switch-on: the file is not even read, so nothing is reported skipped.
    const IniFile& geo = Geo({{"Roto", 0, 0, "x"}});
    VoltPlaces p = VoltOnPlaces(table_, {}, geo);
    EXPECT_TRUE(p.places.empty());
    EXPECT_TRUE(p.skipped.empty());
}

// A section with only rad gets latitude and longitude 0, and rad=1000 becomes radiusKm 1.0; a
// record at 0°N 0°E that switches on at index 1 then falls inside it.
TEST_F(GeofenceFile, MissingCentreReadsAsZero) {
    test::WriteBytes(folder_ / "geo.ini", "[Cero]\nrad=1000\n");
    IniFile geo(folder_ / "geo.ini");
    GeofenceCircles c = ReadGeofenceCircles(geo);
    ASSERT_EQ(c.usable.size(), 1u);
    EXPECT_EQ(c.usable[0].latitude, 0);
    EXPECT_EQ(c.usable[0].longitude, 0);
    EXPECT_DOUBLE_EQ(c.usable[0].radiusKm, 1.0);
    const RecordTable atZero = testing::TableOf(
        {Rec(1, 0, VoltStatus('0')), Rec(2, 0, VoltStatus('1'), "0.0", "0000.000,N,00000.000,E")});
    EXPECT_EQ(VoltOnPlaces(atZero, Indices{1}, geo).places,
              (std::vector<std::optional<std::string>>{"Cero"}));
}

}  // namespace
}  // namespace talvero
