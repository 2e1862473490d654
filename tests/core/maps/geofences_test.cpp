/*
 * Tests the zoom ladder for a geofence radius, the checks on names and radii before they are
 * stored, the position and address texts, and the layout of geofence and marker sections in their
 * ini files.
 */
#include "maps/geofences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "../settings/ini_test_folder.h"
#include "maps/markers.h"
#include "settings/ini_file.h"
#include "text/conversion.h"

namespace talvero {
namespace {

TEST(RadiusZoom, Ladder) {
    struct Case {
        const char* radius;
        int zoom;
    };
    // Zero and negative radii fall in the top band with 500; each later band ends between a ...499
    // and a ...500 value, and a fractional text such as "1500.7" is accepted.
    const Case cases[] = {
        {"400", 16},    {"500", 16},    {"0", 16},      {"-3000", 16},  {"501", 13},
        {"1500", 13},   {"2500", 13},   {"3500", 12},   {"4500", 12},   {"5000", 11},
        {"9499", 11},   {"9500", 10},   {"19499", 10},  {"19500", 9},   {"49499", 9},
        {"49500", 7},   {"99499", 7},   {"100000", 6},  {"200000", 5},  {"500000", 4},
        {"1000000", 3}, {"2000000", 2}, {"3999499", 2}, {"4000000", 1}, {"1500.7", 13},
    };
    for (const Case& c : cases) EXPECT_EQ(RadiusZoom(c.radius), c.zoom) << c.radius;
    // Text that is not a number throws rather than falling into a band.
    EXPECT_THROW(RadiusZoom("mil"), ConversionError);
    EXPECT_THROW(RadiusZoom(""), ConversionError);
}

TEST(Geofences, NamesThatWouldCorruptTheFileAreRefused) {
    // Brackets, '=' and line breaks would split or misread an ini section or key, and a leading
    // ';' is refused while an inner one, as in "a;b", is accepted.
    for (const char* bad : {"", "a[b", "a]b", "[Planta]", "a=b", "a\nb", "a\rb", ";Planta"})
        EXPECT_FALSE(IsStorableName(bad)) << bad;
    for (const char* good : {"Planta", "Planta Norte", "Año 2012", "a;b", "#1", "a:b"})
        EXPECT_TRUE(IsStorableName(good)) << good;
    EXPECT_EQ(TrimName("  Planta \t"), "Planta");
    EXPECT_EQ(TrimName("   "), "");
    // The English message quotes the rejected name.
    EXPECT_NE(InvalidNameMessage(Lang::en, "a=b").find("\"a=b\""), std::string::npos);
}

TEST(Geofences, RadiusToStoreIsAPositiveWholeNumber) {
    EXPECT_EQ(StorableRadius("1500"), 1500);
    EXPECT_EQ(StorableRadius(" 1500"), 1500);
    // A leading space is accepted but a trailing one is not; zero, negatives, fractions, exponent
    // form and values beyond the bound are all refused.
    for (const char* bad : {"", "0", "-5", "1500.5", "1500 ", "mil", "1e3", "99999999999"})
        EXPECT_FALSE(StorableRadius(bad)) << bad;
}

// One rule: a radius that can be saved can be drawn, and one just over the bound is neither.
TEST(Geofences, EveryStorableRadiusIsDrawnAndNoOther) {
    // 1000000000 is the largest radius accepted; both conversions must return exactly the stored
    // value up to it.
    for (const char* text : {"1", "1500", "999999999", "1000000000"}) {
        ASSERT_TRUE(StorableRadius(text)) << text;
        EXPECT_EQ(RoundedRadius(text), *StorableRadius(text)) << text;
        EXPECT_EQ(WholeRadius(text), *StorableRadius(text)) << text;
    }
    // One past the bound and the largest int are refused by StorableRadius and throw from both
    // conversions.
    for (const char* text : {"1000000001", "2147483647"}) {
        EXPECT_FALSE(StorableRadius(text)) << text;
        EXPECT_THROW(RoundedRadius(text), ConversionError) << text;
        EXPECT_THROW(WholeRadius(text), ConversionError) << text;
    }
    // 1000000000.5 rounds half to even down to the bound and stays drawable, while 1000000001.5
    // rounds to 1000000002 and throws.
    EXPECT_EQ(RoundedRadius("1000000000.5"), 1000000000);  // halves to even, still drawn
    EXPECT_THROW(RoundedRadius("1000000001.5"), ConversionError);
    // The message says why: the number is fine but too large, and names the bound.
    for (Lang lang : {Lang::es, Lang::en, Lang::fr}) {
        // In each language the too-large message names the bound and differs from the one for a
        // negative radius.
        const std::string tooLarge = InvalidRadiusMessage(lang, "1000000001");
        EXPECT_NE(tooLarge.find("1000000000"), std::string::npos) << tooLarge;
        EXPECT_NE(tooLarge, InvalidRadiusMessage(lang, "-5"));
    }
}

TEST(Geofences, RadiusConversions) {
    EXPECT_EQ(WholeRadius("1500"), 1500);
    EXPECT_THROW(WholeRadius("1500.5"), ConversionError);
    EXPECT_EQ(RoundedRadius("1500.5"), 1500);  // halves to even
    // Ties go to the even neighbour: 1500.5 becomes 1500, 1501.5 becomes 1502.
    EXPECT_EQ(RoundedRadius("1501.5"), 1502);
    EXPECT_THROW(RoundedRadius("x"), ConversionError);
    // A number far outside the int range throws instead of wrapping.
    EXPECT_THROW(RoundedRadius("1e300"), ConversionError);
}

TEST(Geofences, PositionTexts) {
    EXPECT_DOUBLE_EQ(PairLatitude("19.4326,-99.1332"), 19.4326);
    EXPECT_DOUBLE_EQ(PairLongitude("19.4326,-99.1332"), -99.1332);
    EXPECT_DOUBLE_EQ(PairLongitude("0,0"), 0);
    EXPECT_THROW(PairLatitude(""), ConversionError);
    // A text with no comma has no second part and throws.
    EXPECT_THROW(PairLatitude("19.4326"), ConversionError);
    EXPECT_EQ(PositionText({19.4326, -99.1332}), "19.4326,-99.1332");
    // Positions print without trailing zeros, so -99 stays "-99" and eight decimals are kept.
    EXPECT_EQ(PositionText({19.43264817, -99}), "19.43264817,-99");
}

TEST(Geofences, UrlValueRoundsLikeTheMapsApi) {
    EXPECT_EQ(LatLngUrlValue({19.432649, -99.133249}, 4), "19.4326,-99.1332");
    EXPECT_EQ(LatLngUrlValue({19.43267, -99.13317}, 4), "19.4327,-99.1332");
    // -0.00004 rounds to zero and prints as 0, with no minus sign.
    EXPECT_EQ(LatLngUrlValue({10, -0.00004}, 4), "10,0");
    EXPECT_EQ(LatLngUrlValue({0.5, 2.25}, 0), "1,2");
    EXPECT_EQ(LatLngUrlValue({-0.5, -2.5}, 0), "0,-2");  // halves go up
}

// Each test gets its own temporary folder, named with a random number so concurrent runs do not
// share it.
class StoreFileTest : public ::testing::Test {
  protected:
    StoreFileTest() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("talvero-geo-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~StoreFileTest() override {
        // remove_all takes an error_code so a failed cleanup cannot throw from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string Text(const char* name) const { return test::IniLines(dir_ / name); }
    std::filesystem::path dir_;
};

TEST_F(StoreFileTest, GeofenceKeysInOrderAndRewrittenInPlace) {
    IniFile geo(dir_ / "geo.ini");
    WriteGeofence(geo, "Planta", {"Planta", 19.4326, -99.1332, "1500", true});
    // Keys are written in the order name, la, lo, rad, auth, with auth stored as 1.
    EXPECT_EQ(Text("geo.ini"),
              "[Planta]\nname=Planta\nla=19.4326\nlo=-99.1332\nrad=1500\nauth=1\n");
    WriteGeofence(geo, "Lago", {"Lago", 20, -100, "300", false});
    // Rewriting Planta updates its keys in place, so it stays the first section ahead of Lago.
    WriteGeofence(geo, "Planta", {"Planta", 19.5, -99.2, "900", false});
    EXPECT_EQ(geo.ReadSections(), (std::vector<std::string>{"Planta", "Lago"}));
    const GeofenceEntry g = ReadGeofence(geo, "Planta");
    EXPECT_EQ(g.rad, "900");
    EXPECT_DOUBLE_EQ(g.la, 19.5);
    EXPECT_FALSE(g.auth);
}

TEST_F(StoreFileTest, MissingKeysReadAsDefaults) {
    // A section holding only an unparsable la reads every value as empty, zero or false.
    std::ofstream(dir_ / "geo.ini") << "[Solo]\nla=abc\n";
    IniFile geo(dir_ / "geo.ini");
    const GeofenceEntry g = ReadGeofence(geo, "Solo");
    EXPECT_EQ(g.name, "");
    EXPECT_EQ(g.rad, "");
    EXPECT_EQ(g.la, 0);
    EXPECT_EQ(g.lo, 0);
    EXPECT_FALSE(g.auth);
}

TEST_F(StoreFileTest, MarkerKeysInOrder) {
    IniFile mar(dir_ / "mar.ini");
    WriteMarker(mar, "Base", {"Base", 19.4, -99.1, "12r"});
    EXPECT_EQ(Text("mar.ini"), "[Base]\nname=Base\nla=19.4\nlo=-99.1\nico=12r\n");
    const MarkerEntry m = ReadMarker(mar, "Base");
    EXPECT_EQ(m.ico, "12r");
    // A section that does not exist reads back an empty icon code.
    EXPECT_EQ(ReadMarker(mar, "Otro").ico, "");
}

}  // namespace
}  // namespace talvero
