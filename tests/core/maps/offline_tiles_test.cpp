// The offline map: an MBTiles file's tiles found by the rows map addresses count, and every
// kind of file that is no such map refused with its reason in the user's language.
#include "maps/offline_tiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "../settings/ini_test_folder.h"
#include "../test_support.h"
#include "app/window_context.h"
#include "lang/messages.h"
#include "maps/map_pages.h"
#include "settings/ini_file.h"

#ifdef TALVERO_HAVE_SQLITE
#include "support/offline_map_file.h"
#endif

namespace talvero {
namespace {

namespace fs = std::filesystem;

// Opens the file and returns the English message of the OfflineMapError it throws, filling the
// kind and error code when pointers are given. A file that opens gives "opened", so a case that
// should fail shows up as a wrong message.
std::string Refusal(const fs::path& file, OfflineMapError::Kind* kind = nullptr, int* error = nullptr) {
    try {
        OfflineTiles::Open(file);
    } catch (const OfflineMapError& e) {
        if (kind) *kind = e.kind();
        if (error) *error = e.error();
        return OfflineMapMessage(Lang::en, e);
    }
    return "opened";
}

#ifdef TALVERO_HAVE_SQLITE

using test::OfflineTile;
using test::PngLike;
using test::WriteOfflineMap;

// Each tile is written at the z, x, y a map asks for, and Find must return it at that same
// address.
TEST(OfflineTiles, FindsEachTileByItsRowFromTheNorth) {
    test::IniTestFolder folder;
    const fs::path file = folder / "yard.mbtiles";
    WriteOfflineMap(file,
                    {{0, 0, 0, PngLike("world")},
                     {2, 1, 0, PngLike("north")},
                     {2, 1, 3, PngLike("south")},
                     {2, 2, 1, std::string("\xff\xd8\xff\xe0jpeg", 8)},
                     {2, 3, 1, "not a picture"}},
                    {{"attribution", "<a href=\"https://maps.test/\">&copy; Yard maps</a> & co<br>"}});
    const auto tiles = OfflineTiles::Open(file);
    EXPECT_EQ(tiles->minZoom(), 0);  // no zooms in the metadata: the tiles'
    EXPECT_EQ(tiles->maxZoom(), 2);
    EXPECT_EQ(tiles->attribution(), "&copy; Yard maps & co");

    // bytes is a piece expected somewhere inside the found tile's bytes.
    struct Case {
        int z, x, y;
        const char* bytes;  // nullptr: none
        const char* type = "image/png";
    } cases[] = {
        {0, 0, 0, "world"},
        {2, 1, 0, "north"},
        {2, 1, 3, "south"},
        {2, 2, 1, "\xe0jpeg", "image/jpeg"},
        {2, 3, 1, nullptr},  // bytes that are no picture the maps can show
        {2, 0, 0, nullptr},  // not in the file
        {1, 0, 0, nullptr},
        {2, 4, 0, nullptr},  // outside the zoom's grid
        {2, 1, -1, nullptr},
        {-1, 0, 0, nullptr},
        {31, 0, 0, nullptr},
    };
    // The trace labels any failure with the z/x/y being looked up.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.z) + "/" + std::to_string(c.x) + "/" + std::to_string(c.y));
        // Find returns nothing for bytes it cannot serve as a picture, for addresses not in the
        // file, and for addresses that do not fit. At zoom 2 the grid is 4 by 4 (columns 0 to 3),
        // so x = 4 falls outside, and so do a negative row and zooms -1 and 31.
        const auto tile = tiles->Find(c.z, c.x, c.y);
        // An ASSERT ends the whole test at the first case whose presence is wrong, so the lines
        // below never read an absent tile.
        ASSERT_EQ(tile.has_value(), c.bytes != nullptr);
        if (!tile) continue;
        // The check is by substring because the stored bytes hold more than the piece listed.
        EXPECT_NE(tile->bytes.find(c.bytes), std::string::npos);
        EXPECT_STREQ(tile->mimeType, c.type);
    }
}

TEST(OfflineTiles, ZoomsFromTheMetadataWhenItHasThem) {
    test::IniTestFolder folder;
    const fs::path file = folder / "a.mbtiles";
    // The metadata zooms 3 and 14 are used even though the only tile sits at zoom 5.
    WriteOfflineMap(file, {{5, 1, 1, PngLike("")}}, {{"minzoom", "3"}, {"maxzoom", "14"}});
    auto tiles = OfflineTiles::Open(file);
    EXPECT_EQ(tiles->minZoom(), 3);
    EXPECT_EQ(tiles->maxZoom(), 14);
    // A minzoom that is not a number and an empty maxzoom fall back to the lowest and highest
    // zooms of the tiles, 5 and 7.
    WriteOfflineMap(file, {{5, 1, 1, PngLike("")}, {7, 1, 1, PngLike("")}}, {{"minzoom", "x"}, {"maxzoom", ""}});
    tiles = OfflineTiles::Open(file);
    EXPECT_EQ(tiles->minZoom(), 5);
    EXPECT_EQ(tiles->maxZoom(), 7);
}

TEST(OfflineTiles, FilesThatAreNoMapSayWhy) {
    test::IniTestFolder folder;
    using Kind = OfflineMapError::Kind;
    // A text file with the map's extension, which the expected message reports as not a database.
    std::ofstream(folder / "text.mbtiles") << "Fecha;Hora\n01/02/2024;08:00\n";
    std::ofstream(folder / "empty.mbtiles");
    // A directory named like a map, which must be refused as unreadable.
    fs::create_directory(folder / "folder.mbtiles");
    // This file has metadata, but the expected message says it has no tiles table.
    WriteOfflineMap(folder / "notiles.mbtiles", {}, {{"name", "x"}}, false);
    // A format of pbf in the metadata makes Open refuse the file as vector tiles.
    WriteOfflineMap(folder / "vector.mbtiles", {{0, 0, 0, "\x1f\x8b"}}, {{"format", "pbf"}});
    WriteOfflineMap(folder / "none.mbtiles", {});
    struct Case {
        const char* name;
        Kind kind;
        std::string words;
    } cases[] = {
        {"missing.mbtiles", Kind::Unreadable, "missing.mbtiles: the offline map cannot be read (it does not exist)"},
        {"folder.mbtiles", Kind::Unreadable, "folder.mbtiles: the offline map cannot be read (it is a folder)"},
        {"text.mbtiles", Kind::NotAMap, "text.mbtiles is not an offline map (MBTiles file): file is not a database"},
        {"empty.mbtiles", Kind::NotAMap, "empty.mbtiles is not an offline map (MBTiles file): no such table: tiles"},
        {"notiles.mbtiles", Kind::NotAMap, "notiles.mbtiles is not an offline map (MBTiles file): no such table: tiles"},
        {"vector.mbtiles", Kind::VectorTiles, "vector.mbtiles holds vector tiles"},
        {"none.mbtiles", Kind::NoTiles, "none.mbtiles holds no tile."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kind kind{};
        const std::string message = Refusal(folder / c.name, &kind);
        EXPECT_EQ(kind, c.kind);
        EXPECT_NE(message.find(c.words), std::string::npos) << message;
        // The message must carry the whole path, not only the file name that the expected words
        // show.
        EXPECT_NE(message.find((folder / c.name).string()), std::string::npos) << "the whole path";
    }
}

// The maps draw on the offline map through the program's own addresses, at the file's zooms,
// with its credit; a map that is gone leaves every map saying why.
TEST(MapSite, AnOfflineMapServesEveryMap) {
    test::IniTestFolder folder;
    const fs::path file = folder / "patio.mbtiles";
    WriteOfflineMap(file, {{12, 1, 1, PngLike("")}}, {{"minzoom", "10"}, {"maxzoom", "16"}, {"attribution", "Patio"}});
    AppEnvironment env;
    env.dataRoot = folder.path();
    // The engine is mbtiles, and a tiles URL of its own is also given, which the site must ignore
    // in favour of the offline address.
    std::ofstream(folder / "config.ini") << "[lang]\nes=0\nen=1\n[map]\nengine=mbtiles\nmbtiles=" << file.string()
                                         << "\ntiles=https://own.test/{z}/{x}/{y}.png\n";
    IniFile ini(folder / "config.ini");
    EXPECT_EQ(ReadMapBackground(ini), MapBackground::Offline);
    MapPageSite site = MapSiteFor(env, ini);
    EXPECT_EQ(site.engine, MapEngine::OpenTiles);
    EXPECT_EQ(site.tileUrl, kOfflineTileUrl);
    EXPECT_EQ(site.attribution, "Patio");
    EXPECT_EQ(site.minNativeZoom, 10);
    EXPECT_EQ(site.maxNativeZoom, 16);
    // Only the opening of the no-tiles text is checked while the file is still readable.
    EXPECT_EQ(site.noTilesText.substr(0, 27), "No map background here: the");
    fs::create_directory(folder / "maps");
    const std::string page = test::ReadBytes(WriteRefillPage(site, "19.5,-99"));
    // The written page hands the offline address, the file's credit and its native zooms to
    // talveroTileLayer, with a maxZoom of 19 above the file's 16.
    EXPECT_NE(page.find("talveroTileLayer(map, \"talvero://tiles/{z}/{x}/{y}\", {attribution: \"Patio\", "
                        "minNativeZoom: 10, maxNativeZoom: 16, maxZoom: 19}, \"No map background here: "),
              std::string::npos);

    // Once the file is deleted, the site keeps the offline address but has no credit and a native
    // zoom of 0. Its no-tiles text then carries the unreadable-file message with the full path.
    fs::remove(file);
    site = MapSiteFor(env, ini);
    EXPECT_EQ(site.tileUrl, kOfflineTileUrl);
    EXPECT_EQ(site.attribution, "");
    EXPECT_EQ(site.maxNativeZoom, 0);
    EXPECT_EQ(site.noTilesText, "No map background: " + file.string() +
                                    ": the offline map cannot be read (it does not exist). The route and "
                                    "the markers are drawn on a blank grid.");
}

#else

// Without SQLite support, a file that exists is refused as NotInThisBuild, while a missing file
// still reports that it does not exist.
TEST(OfflineTiles, ThisBuildSaysItReadsNone) {
    test::IniTestFolder folder;
    std::ofstream(folder / "a.mbtiles") << "x";
    OfflineMapError::Kind kind{};
    EXPECT_EQ(Refusal(folder / "a.mbtiles", &kind),
              "This build of the program cannot read offline maps (" + (folder / "a.mbtiles").string() + ").");
    EXPECT_EQ(kind, OfflineMapError::Kind::NotInThisBuild);
    EXPECT_NE(Refusal(folder / "b.mbtiles").find("does not exist"), std::string::npos);
}

#endif

}  // namespace
}  // namespace talvero
