// The generated map pages, compared whole with texts built here line by line from the page
// layout, plus the centre, extent, zoom ladder and gap filling of the track pages.
#include "maps/map_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <locale>

#include "../element_print.h"
#include "../settings/ini_test_folder.h"
#include "../test_support.h"
#include "app/window_context.h"
#include "maps/leaflet_files.h"
#include "maps/map_extent.h"
#include "maps/page_writer.h"
#include "maps/picture_address.h"
#include "records/record_fields.h"
#include "records/record_table.h"
#include "support/record_table_of.h"
#include "text/number_text.h"

namespace talvero {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

constexpr const char* kApi = "http://maps.test";
constexpr const char* kWeb = "http://web.test/talvero/";

// Positions as the unit writes them and as RecordLatLng reads them.
constexpr const char* kNoFix = "0000.000,N,00000.000,E";      // 0,0
constexpr const char* kNorthWest = "1930.000,N,09900.000,W";  // 19.5,-99
constexpr const char* kSouthEast = "1900.000,N,09930.000,W";  // 19,-99.5

std::string At(const std::string& pos, int n = 1) {
    return test::Raw(n, "15/03/2012", "08:00:00", "100.0,0.0,0.0", "000100000000", "0.0", pos);
}

std::vector<std::string> RecordLines(std::initializer_list<const char*> positions) {
    std::vector<std::string> lines;
    int n = 0;
    for (const char* p : positions) lines.push_back(At(p, ++n));
    return lines;
}

RecordTable Track(std::initializer_list<const char*> positions) {
    return testing::TableOf(RecordLines(positions));
}

std::string Joined(const std::vector<std::string>& lines) {
    return test::Join(lines, "\r\n");
}

// The one-point page, line by line as laid out for the five writers.
std::vector<std::string> OnePointLines(const std::string& pos, const std::string& zoom,
                                       const std::string& icon, const std::string& title) {
    return {
        "<html><head>",
        "<meta name=\"viewport\" content=\"initial-scale=1.0, user-scalable=yes\" />",
        std::string("<script type=\"text/javascript\" src=\"") + kApi +
            "/maps/api/js?sensor=true\"></script>",
        "<script type=\"text/javascript\">",
        "  function initialize() {",
        "    var myLatlngCenter = new google.maps.LatLng(" + pos + ");",
        "\tvar myLatlngStartTrajAll = new google.maps.LatLng(" + pos + ");",
        "    var myOptions = {",
        "      zoom: " + zoom + ",",
        "      center: myLatlngCenter,",
        "      mapTypeControl: true,",
        "      scaleControl: true,",
        "      navigationControl: true,",
        "      navigationControlOptions: {style: google.maps.NavigationControlStyle.DEFAULT},",
        "      mapTypeId: google.maps.MapTypeId.HYBRID,",
        "      backgroundColor: \"white\"",
        "    }",
        "    var map = new google.maps.Map(document.getElementById(\"map_canvas\"), myOptions);",
        "    var marker_StartTrajAll = new google.maps.Marker({",
        "        position: myLatlngStartTrajAll,",
        "        map: map,",
        std::string("\t\ticon: \"") + kWeb + icon + "\",",
        "        title: \"" + title + "\"",
        "    });",
        "\tmarker_StartTrajAll.setMap(map);",
        "}",
        "</script></head><body onload=\"initialize()\"><div id=\"map_canvas\" style=\"width:100%; "
        "height:100%\"></div></body></html>",
    };
}

// The track page: `centre` is "lat, lng", `points` the point texts after gap filling.
std::vector<std::string> TrackLines(const std::string& centre, const std::string& start,
                                    const std::string& zoom,
                                    const std::vector<std::string>& points) {
    std::vector<std::string> lines = {
        "<html><head>",
        "<meta name=\"viewport\" content=\"initial-scale=1.0, user-scalable=yes\" /> ",
        std::string("<script type=\"text/javascript\" src=\"") + kApi +
            "/maps/api/js?sensor=true\"></script>",
        "<script type=\"text/javascript\">",
        "  function initialize() {",
        "    var myLatlngCenter = new google.maps.LatLng(" + centre + ");",
        "\tvar myLatlngStartTrajAll = new google.maps.LatLng(" + start + ");",
        "    var myOptions = {",
        "      zoom: " + zoom + ",",
        "      center: myLatlngCenter,",
        "      mapTypeControl: true,",
        "      scaleControl: true,",
        "      navigationControl: true,",
        "      navigationControlOptions: {style: google.maps.NavigationControlStyle.DEFAULT},",
        "      mapTypeId: google.maps.MapTypeId.ROADMAP,",
        "      backgroundColor: \"white\"",
        "    }",
        "    var map = new google.maps.Map(document.getElementById(\"map_canvas\"), myOptions);",
        "    var marker_StartTrajAll = new google.maps.Marker({",
        "        position: myLatlngStartTrajAll,",
        "        map: map,",
        std::string("\t\ticon: \"") + kWeb + "blue_dot.png\",",
        "        title: \"Inicio\"",
        "    });",
        "\tvar TrajAllCoordinates = [",
    };
    for (size_t i = 0; i < points.size(); ++i)
        lines.push_back("        new google.maps.LatLng(" + points[i] +
                        (i + 1 < points.size() ? ")," : ")"));
    for (const char* l :
         {"];", "var TrajAllPath = new google.maps.Polyline({", "path: TrajAllCoordinates,",
          "strokeColor: \"#FF0000\",", "strokeOpacity: 1.0,", "strokeWeight: 2", "});",
          "TrajAllPath.setMap(map);", "}"})
        lines.push_back(l);
    lines.push_back(
        "</script></head><body onload=\"initialize()\"><div id=\"map_canvas\" style=\"width:100%; "
        "height:100%\"></div></body></html>");
    return lines;
}

// Line 9 of a track page gives the zoom.
std::string ZoomLine(const std::string& page) {
    size_t p = page.find("      zoom: ");
    return p == std::string::npos ? "" : page.substr(p + 12, page.find(',', p) - p - 12);
}

class MapPages : public ::testing::Test {
  protected:
    test::IniTestFolder folder_;
    MapPageSite site_{folder_.path(), kApi, kWeb};
};

TEST_F(MapPages, OnePointPagesWholeText) {
    using Writer = fs::path (*)(const MapPageSite&, std::string_view);
    struct Case {
        Writer write;
        const char* file;
        const char* zoom;
        const char* icon;
        const char* title;
    } cases[] = {
        {WriteSpeedPage, "speed.html", "13", "icons/truck.png", "Inicio"},
        {WriteRefillPage, "carga.html", "17", "gazstation.png", "Inicio"},
        {WritePowerCutPage, "fp.html", "13", "icons/cut.png", "cut"},
        {WriteTankCutPage, "st.html", "13", "icons/cut.png", "cut"},
        {WriteDropPage, "dis.html", "13", "icons/gazstation.png", "cut"},
    };
    for (const auto& c : cases) {
        // Inserted verbatim, whatever the text: a position, "0,0", or something malformed.
        for (const char* pos : {"19.4326,-99.125", "0,0", "x, y"}) {
            const fs::path written = c.write(site_, pos);
            EXPECT_EQ(written, folder_ / c.file);
            const auto lines = OnePointLines(pos, c.zoom, c.icon, c.title);
            ASSERT_EQ(lines.size(), 27u);
            EXPECT_EQ(ReadBytes(written), Joined(lines)) << c.file << " " << pos;
        }
    }
    EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"carga.html", "dis.html", "fp.html",
                                                         "speed.html", "st.html"}));
}

TEST_F(MapPages, TrackPageWholeTextWithGapsFilled) {
    // Gaps at the start take the first fix; later gaps the nearest fix before them. The start
    // marker keeps the first record's own text, and the centre and zoom come from the records.
    const RecordTable list = Track({kNoFix, kNoFix, kNorthWest, kNoFix, kSouthEast, kNoFix});
    const auto expected =
        TrackLines("19.25, -99.25", "0,0", "7",  // 55.6 km north-south
                   {"19.5,-99", "19.5,-99", "19.5,-99", "19.5,-99", "19,-99.5", "19,-99.5"});
    ASSERT_EQ(expected.size(), 35u + list.size());

    const auto period = WritePeriodTrackPage(site_, list);
    ASSERT_TRUE(period);
    EXPECT_EQ(*period, folder_ / "trajtl.html");
    EXPECT_EQ(ReadBytes(*period), Joined(expected));

    const auto excess = WriteExcessTrackPage(site_, list);
    ASSERT_TRUE(excess);
    EXPECT_EQ(*excess, folder_ / "trajh.html");
    EXPECT_EQ(ReadBytes(*excess), Joined(expected));
}

TEST_F(MapPages, TrackPageSmallCases) {
    struct Case {
        const char* name;
        RecordTable list;
        std::vector<std::string> lines;
    } cases[] = {
        // One record: one point line without a comma, 36 lines.
        {"single", Track({kNorthWest}), TrackLines("19.5, -99", "19.5,-99", "9", {"19.5,-99"})},
        // No fix anywhere: the sentinels cancel out to 0, 0, the extent is huge, the points
        // have nothing to take and stay at 0,0 (the line does not run anywhere).
        {"no fix", Track({kNoFix, kNoFix}), TrackLines("0, 0", "0,0", "-2", {"0,0", "0,0"})},
        // A first record with a fix is its own start marker; no gap to fill.
        {"all fixed", Track({kSouthEast, kNorthWest}),
         TrackLines("19.25, -99.25", "19,-99.5", "7", {"19,-99.5", "19.5,-99"})},
        // The centre is written unrounded: 19.4326 and 19.43263 give 19.432615.
        {"centre", Track({"1925.956,N,09907.500,W", "1925.958,N,09907.500,W"}),
         TrackLines("19.432615, -99.125", "19.4326,-99.125", "9",
                    {"19.4326,-99.125", "19.43263,-99.125"})},
    };
    for (const auto& c : cases) {
        const auto written = WritePeriodTrackPage(site_, c.list);
        ASSERT_TRUE(written) << c.name;
        EXPECT_EQ(ReadBytes(*written), Joined(c.lines)) << c.name;
    }
}

TEST_F(MapPages, PointLinesAreTheRecordsOwnTexts) {
    const std::vector<std::string> lines =
        RecordLines({"1925.956,S,09907.500,E", "0030.000,N,00030.000,W", "0000.000,N,09900.000,W",
                    "4512.345,N,00012.001,E"});
    const std::string page = ReadBytes(*WritePeriodTrackPage(site_, testing::TableOf(lines)));
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = "        new google.maps.LatLng(" + RecordLatLng(lines[i]) +
                                 (i + 1 < lines.size() ? ")," : ")") + "\r\n";
        EXPECT_NE(page.find(line), std::string::npos) << line;
    }
    // Only "0,0" is a gap: 0.5,-0.5 and 0,-99 are drawn where they are.
    EXPECT_NE(page.find("LatLng(0.5,-0.5)"), std::string::npos);
    EXPECT_NE(page.find("LatLng(0,-99)"), std::string::npos);
}

TEST_F(MapPages, ZoomFollowsTheExtentOfTheTrack) {
    struct Case {
        RecordTable list;
        const char* zoom;
    } cases[] = {
        {Track({"1925.956,N,09907.500,W", "1926.200,N,09907.700,W"}), "9"},   // a few hundred m
        {Track({"1900.000,N,09900.000,W", "2004.800,N,09900.000,W"}), "6"},   // 120 km
        {Track({"1900.000,N,09900.000,W", "1900.000,N,09930.000,W"}), "7"},   // 52 km east-west
        {Track({"1900.000,N,09900.000,W", "2142.000,N,09900.000,W"}), "5"},   // 300 km
        {Track({"4000.000,N,00300.000,W", "5000.000,N,00300.000,E"}), "3"},   // 1112 km NS
        {Track({"1000.000,N,00300.000,W", "6000.000,N,00300.000,W"}), "-2"},  // 5560 km
    };
    for (const auto& c : cases) {
        const std::string page = ReadBytes(*WriteExcessTrackPage(site_, c.list));
        EXPECT_EQ(ZoomLine(page), c.zoom) << RecordRows(c.list).LatLngText(1);
    }
}

TEST_F(MapPages, EmptyTrackWritesNothing) {
    EXPECT_FALSE(WritePeriodTrackPage(site_, {}));
    EXPECT_FALSE(WriteExcessTrackPage(site_, {}));
    EXPECT_TRUE(folder_.Names().empty());
}

TEST_F(MapPages, EveryLineEndsWithCrLf) {
    for (const fs::path& file :
         {WriteDropPage(site_, "1,2"), *WritePeriodTrackPage(site_, Track({kNorthWest, kNoFix}))}) {
        const std::string text = ReadBytes(file);
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << file;
        size_t lf = 0, crlf = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') ++lf;
            if (text[i] == '\r') {
                ASSERT_LT(i + 1, text.size());
                EXPECT_EQ(text[i + 1], '\n') << file << " at " << i;
                ++crlf;
            }
        }
        EXPECT_EQ(lf, crlf) << file;
    }
}

TEST_F(MapPages, RewriteReplacesThePageAndLeavesNoTemporaryFile) {
    WriteSpeedPage(site_, "1,1");
    WriteSpeedPage(site_, "2,2");
    WritePeriodTrackPage(site_, Track({kNorthWest, kSouthEast, kNorthWest}));
    WritePeriodTrackPage(site_, Track({kSouthEast}));
    EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"speed.html", "trajtl.html"}));
    EXPECT_EQ(ReadBytes(folder_ / "speed.html"),
              Joined(OnePointLines("2,2", "13", "icons/truck.png", "Inicio")));
    EXPECT_EQ(ReadBytes(folder_ / "trajtl.html"),
              Joined(TrackLines("19, -99.5", "19,-99.5", "9", {"19,-99.5"})));
}

TEST_F(MapPages, FailuresWriteNothing) {
    // A missing maps folder: the writers do not create it, and the error reaches the caller.
    MapPageSite missing = site_;
    missing.mapsDir = folder_ / "no-such-folder";
    EXPECT_THROW(WriteRefillPage(missing, "1,2"), fs::filesystem_error);
    EXPECT_THROW(WritePeriodTrackPage(missing, Track({kNorthWest})), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(missing.mapsDir));
}

// A decimal comma in the process locale, C and C++ alike, changes nothing in the pages.
TEST_F(MapPages, PagesIgnoreTheProcessLocale) {
    struct CommaDecimals : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    bool cLocale = false;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE", "fr_FR"})
        if (std::setlocale(LC_ALL, name)) {
            cLocale = true;
            break;
        }
    const RecordTable list = Track({"1925.956,N,09907.500,W", "1925.958,N,09907.500,W"});
    const auto written = WritePeriodTrackPage(site_, list);
    const std::string page = written ? ReadBytes(*written) : "";
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);

    EXPECT_EQ(page, Joined(TrackLines("19.432615, -99.125", "19.4326,-99.125", "9",
                                      {"19.4326,-99.125", "19.43263,-99.125"})));
    if (!cLocale) std::cout << "[ note ] no C locale with a decimal comma is installed\n";
}

TEST_F(MapPages, LongTrackIsOneLinePerRecord) {
    constexpr size_t kRecords = 350000;
    RecordTable list;
    list.reserve(kRecords);
    for (size_t i = 0; i < kRecords; ++i) {
        // Some 10 km of back and forth with a gap every 100 records.
        char pos[32];
        std::snprintf(pos, sizeof pos, "19%02zu.%03zu,N,099%02zu.%03zu,W", 20 + i % 7, i % 1000,
                      10 + i % 5, (i * 7) % 1000);
        const std::string line = At(i % 100 == 0 ? kNoFix : pos, static_cast<int>(i) + 1);
        AppendRecord(list, line, line, static_cast<uint32_t>(i) + 1);
    }
    const auto started = std::chrono::steady_clock::now();
    const auto written = WritePeriodTrackPage(site_, list);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RecordProperty("seconds", std::to_string(seconds));
    ASSERT_TRUE(written);
    const std::string page = ReadBytes(*written);
    size_t lines = 0, zeros = 0;
    for (size_t p = page.find("\r\n"); p != std::string::npos; p = page.find("\r\n", p + 2))
        ++lines;
    for (size_t p = page.find("LatLng(0,0)"); p != std::string::npos;
         p = page.find("LatLng(0,0)", p + 1))
        ++zeros;
    EXPECT_EQ(lines, 35 + kRecords);
    EXPECT_EQ(zeros, 1u);  // the start marker only: the first record has no fix
    // Linear work takes a fraction of a second; the bound is loose for sanitizer builds and a
    // busy machine, but still catches work that grows with the square of the records.
    EXPECT_LT(seconds, 5.0);
}

// The open-tiles page: Leaflet itself, the tile layer with its attribution,
// the start marker, and for a track the red line through the same gap-filled points.
std::vector<std::string> TileHead(const std::string& centre, const std::string& zoom, const std::string& start,
                                  const std::string& icon, const std::string& title) {
    return {
        "<!DOCTYPE html>",
        "<html><head><meta charset=\"utf-8\">",
        "<meta name=\"viewport\" content=\"initial-scale=1.0, user-scalable=yes\" />",
        "<style>",
        std::string(LeafletStyle()),
        std::string(TileLayerStyle()),
        "html, body, #map_canvas { width: 100%; height: 100%; margin: 0; }</style>",
        "<script>",
        std::string(LeafletScript()),
        std::string(TileLayerScript()),
        "</script>",
        "<script>",
        "  function initialize() {",
        "    var map = L.map(\"map_canvas\", {center: [" + centre + "], zoom: " + zoom + "});",
        "    window.talveroMap = map;",
        "    talveroTileLayer(map, \"http://tiles.test/{z}/{x}/{y}.png\", {attribution: \"\\u003ca href=\\\"x\\\"\\u003eT\\u003c/a\\u003e\", "
        "maxZoom: 19}, \"\");",
        "    var startIcon = \"" + std::string(kWeb) + icon + "\";",
        "    var marker = L.marker([" + start + "], {title: \"" + title + "\", icon: L.icon({iconUrl: startIcon})}).addTo(map);",
        "    var picture = new Image();",
        "    picture.onload = function () { marker.setIcon(L.icon({iconUrl: startIcon, iconSize: [picture.width, "
        "picture.height], iconAnchor: [picture.width / 2, picture.height]})); };",
        "    picture.src = startIcon;",
    };
}

TEST_F(MapPages, OpenTilePagesWholeText) {
    site_.engine = MapEngine::OpenTiles;
    site_.tileUrl = "http://tiles.test/{z}/{x}/{y}.png";
    site_.attribution = "<a href=\"x\">T</a>";
    const std::string end =
        "</script></head><body onload=\"initialize()\"><div id=\"map_canvas\" style=\"width:100%; "
        "height:100%\"></div></body></html>";

    auto onePoint = TileHead("19.4326,-99.125", "17", "19.4326,-99.125", "gazstation.png", "Inicio");
    onePoint.insert(onePoint.end(), {"}", end});
    EXPECT_EQ(ReadBytes(WriteRefillPage(site_, "19.4326,-99.125")), Joined(onePoint));

    auto track = TileHead("19.25, -99.25", "7", "0,0", "blue_dot.png", "Inicio");
    for (const char* l : {"\tvar TrajAllCoordinates = [", "        [19.5,-99],", "        [19.5,-99],",
                          "        [19,-99.5]", "];",
                          "L.polyline(TrajAllCoordinates, {color: \"#FF0000\", opacity: 1.0, weight: 2}).addTo(map);",
                          "}"})
        track.push_back(l);
    track.push_back(end);
    EXPECT_EQ(ReadBytes(*WritePeriodTrackPage(site_, Track({kNoFix, kNorthWest, kSouthEast}))), Joined(track));

    // Leaflet as the build took it from libjs-leaflet, whole; nothing beside the pages.
    EXPECT_NE(LeafletScript().find("window.L="), std::string::npos);
    EXPECT_NE(LeafletStyle().find(".leaflet-container"), std::string::npos);
    EXPECT_NE(TileLayerScript().find("function talveroTileLayer("), std::string::npos);
    EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"carga.html", "trajtl.html"}));
}

// The browser that shows a page may not read the disk: a marker picture of the program's own
// web folder goes into the page; one on the web stays an address.
TEST_F(MapPages, PicturesOfTheProgramsFolderGoIntoThePage) {
    fs::create_directories(folder_ / "web" / "icons");
    std::ofstream(folder_ / "web" / "icons" / "truck.png", std::ios::binary) << "PNG!x";
    for (MapEngine engine : {MapEngine::MapsService, MapEngine::OpenTiles}) {
        site_.engine = engine;
        site_.webBaseUrl = "file://" + (folder_ / "web").generic_string() + "/";
        EXPECT_NE(ReadBytes(WriteSpeedPage(site_, "1,2")).find("data:image/png;base64,UE5HIXg="), std::string::npos);
        site_.webBaseUrl = kWeb;
        EXPECT_NE(ReadBytes(WriteSpeedPage(site_, "1,2")).find("http://web.test/talvero/icons/truck.png"),
                  std::string::npos);
        // A picture that is not there keeps its address: the page shows no picture, as before.
        site_.webBaseUrl = "file://" + (folder_ / "nada").generic_string() + "/";
        EXPECT_NE(ReadBytes(WriteSpeedPage(site_, "1,2")).find(site_.webBaseUrl + "icons/truck.png"), std::string::npos);
    }
    EXPECT_EQ(PictureAddress(site_.webBaseUrl + "a.gif").substr(0, 7), "file://");
    std::ofstream(folder_ / "web" / "Plano.SVG", std::ios::binary) << "<svg/>";
    EXPECT_EQ(PictureAddress("file://" + (folder_ / "web" / "Plano.SVG").generic_string()),
              "data:image/svg+xml;base64,PHN2Zy8+");
}

// With the user's key the maps service's pages name it, and leave out the one option that
// uses a name the service has removed; otherwise they are as without a key.
TEST_F(MapPages, TheMapsServiceKeyGoesIntoThePages) {
    site_.apiKey = "AIza-x_y z&";
    auto lines = OnePointLines("19.4326,-99.125", "13", "icons/truck.png", "Inicio");
    lines[2] = std::string("<script type=\"text/javascript\" src=\"") + kApi +
               "/maps/api/js?sensor=true&amp;key=AIza-x_y%20z%26\"></script>";
    const auto removed = std::find(lines.begin(), lines.end(),
                                   "      navigationControlOptions: {style: google.maps.NavigationControlStyle.DEFAULT},");
    ASSERT_NE(removed, lines.end());
    lines.erase(removed);
    EXPECT_EQ(ReadBytes(WriteSpeedPage(site_, "19.4326,-99.125")), Joined(lines));
    const std::string track = ReadBytes(*WritePeriodTrackPage(site_, Track({kNorthWest, kSouthEast})));
    EXPECT_NE(track.find("js?sensor=true&amp;key=AIza-x_y%20z%26\""), std::string::npos);
    EXPECT_EQ(track.find("NavigationControlStyle"), std::string::npos);
}

TEST(ScriptString, NothingInTheTextEndsTheLiteralOrTheScript) {
    EXPECT_EQ(map_page::ScriptString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(map_page::ScriptString("</script><b>"), "\"\\u003c/script\\u003e\\u003cb\\u003e\"");
    EXPECT_EQ(map_page::ScriptString(std::string("x\ny\0", 4)), "\"x\\u000ay\\u0000\"");
    EXPECT_EQ(map_page::ScriptString("Fábrica &copy;"), "\"Fábrica &copy;\"");
}

// config.ini's map section chooses the engine and the tiles; a template that is not one (no
// {z}, {x}, {y}, or not http) leaves the default source.
TEST(MapSite, FollowsTheMapSettings) {
    test::IniTestFolder folder;
    AppEnvironment env;
    env.dataRoot = folder.path();
    env.mapsApiBase = kApi;
    env.webBaseUrl = kWeb;
    env.tileUrl = "http://default.test/{z}/{x}/{y}.png";
    struct Case {
        std::string section;
        MapEngine engine;
        std::string tiles, attribution;
        std::string key = "";
    } cases[] = {
        {"", MapEngine::OpenTiles, env.tileUrl, std::string(kOpenStreetMapAttribution)},
        {"[map]\nengine=google\n", MapEngine::MapsService, std::string(kOpenStreetMapTiles), std::string(kOpenStreetMapAttribution)},
        {"[map]\nengine=google\nkey=AIzaK\n", MapEngine::MapsService, "", "", "AIzaK"},
        {"[map]\nkey=AIzaK\n", MapEngine::OpenTiles, env.tileUrl, std::string(kOpenStreetMapAttribution)},
        {"[map]\nengine=tiles\ntiles=https://own.test/{z}/{y}/{x}.jpg\nattribution=Own maps\n", MapEngine::OpenTiles,
         "https://own.test/{z}/{y}/{x}.jpg", "Own maps"},
        {"[map]\nengine=openstreetmap\ntiles=https://own.test/{z}/{x}/{y}.png\n", MapEngine::OpenTiles,
         env.tileUrl, std::string(kOpenStreetMapAttribution)},
        {"[map]\ntiles=https://own.test/{z}/{x}.png\n", MapEngine::OpenTiles, env.tileUrl,
         std::string(kOpenStreetMapAttribution)},
        {"[map]\ntiles=file:///etc/{z}/{x}/{y}\n", MapEngine::OpenTiles, env.tileUrl,
         std::string(kOpenStreetMapAttribution)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        std::ofstream(folder / "config.ini", std::ios::binary | std::ios::trunc) << c.section;
        IniFile ini(folder.path() / "config.ini");
        const MapPageSite site = MapSiteFor(env, ini);
        EXPECT_EQ(site.engine, c.engine);
        EXPECT_EQ(site.mapsDir, folder.path() / "maps");
        if (c.engine == MapEngine::OpenTiles) {
            EXPECT_EQ(site.tileUrl, c.tiles);
            EXPECT_EQ(site.attribution, c.attribution);
            // In the language of the program's messages: Spanish unless config.ini says other.
            EXPECT_EQ(site.noTilesText.substr(0, 19), "Sin fondo de mapa: ");
        }
        EXPECT_EQ(site.apiKey, c.key);  // the maps service's alone
    }
}

TEST(MapExtent, BoundsOnlyFromTheTestedAxis) {
    // Latitude 0 with a longitude counts for the maximum latitude and both longitudes but not
    // for the minimum latitude; longitude 0 with a latitude counts for the minimum latitude only.
    const std::vector<TrackPosition> positions = {{0, -99}, {19.5, -98}, {21, 0}, {0, 0}};
    const TrackExtent e = MeasureTrackExtent(positions);
    EXPECT_EQ(e.maxLat, 19.5);
    EXPECT_EQ(e.minLat, 19.5);
    EXPECT_EQ(e.maxLon, -98);
    EXPECT_EQ(e.minLon, -99);
    EXPECT_EQ(e.CentreLat(), 19.5);
    EXPECT_EQ(e.CentreLon(), -98.5);
    EXPECT_NEAR(e.Km(), GeoDistance(19.5, 19.5, -98, -99), 1e-9);  // east-west is the larger

    const TrackExtent none = MeasureTrackExtent(std::vector<TrackPosition>{{0, 0}});
    EXPECT_EQ(none.CentreLat(), 0);
    EXPECT_EQ(none.CentreLon(), 0);
    EXPECT_EQ(PageZoom(none.Km()), -2);

    const TrackExtent tall = MeasureTrackExtent(std::vector<TrackPosition>{{19, -99}, {20, -99}});
    EXPECT_NEAR(tall.Km(), 111.19, 0.01);  // north-south is the larger
}

TEST(MapExtent, ZoomLadder) {
    struct Case {
        double km;
        int zoom;
    } cases[] = {
        {20000, -2},  {4000, -2}, {3999.999, 2}, {2000, 2}, {1999.999, 3}, {1000, 3},
        {999.999, 4}, {500, 4},   {499.999, 5},  {200, 5},  {199.999, 6},  {100, 6},
        {99.999, 7},  {50, 7},    {49.999, 9},   {0.5, 9},  {0, 9},
    };
    for (const auto& c : cases) EXPECT_EQ(PageZoom(c.km), c.zoom) << c.km;
}

TEST(ShowPage, ShowsTheFileAndMarksTheBrowserEachTime) {
    Board board;
    board.Declare(ui::kRefillMap, "", false);
    board.TakeDirty();
    const fs::path file = fs::path("maps") / "carga.html";
    ShowPage(board, ui::kRefillMap, file);
    EXPECT_EQ(board.Text(ui::kRefillMap), file.string());
    EXPECT_TRUE(board.Visible(ui::kRefillMap));
    EXPECT_EQ(board.TakeDirty(), std::vector<ElementId>{ui::kRefillMap});
    // Same location again: the page was rewritten, so the shell must reload it.
    ShowPage(board, ui::kRefillMap, file);
    EXPECT_EQ(board.TakeDirty(), std::vector<ElementId>{ui::kRefillMap});

    HideBrowser(board, ui::kRefillMap);
    EXPECT_FALSE(board.Visible(ui::kRefillMap));
    EXPECT_EQ(board.Get(ui::kRefillMap).kind, ElementKind::Browser);
}

}  // namespace
}  // namespace talvero
