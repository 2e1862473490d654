// Writes a small MBTiles file for the offline map's tests: SQLite, rows counted from the
// south as in TMS, with the metadata given.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace talvero::test {

struct OfflineTile {
    int z, x, y;  // y counted from the north, as map addresses count it
    std::string bytes;
};

// `metadata`: name and value rows; `tiles`: stored with the row flipped. Without `withTiles`
// the file has no tiles table (a SQLite file that is no map).
inline void WriteOfflineMap(const std::filesystem::path& path, const std::vector<OfflineTile>& tiles,
                            const std::vector<std::pair<std::string, std::string>>& metadata = {},
                            bool withTiles = true) {
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(path.string().c_str(), &db) != SQLITE_OK) throw std::runtime_error("sqlite open");
    auto exec = [db](const std::string& sql) {
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    };
    exec("CREATE TABLE metadata (name TEXT, value TEXT)");
    if (withTiles)
        exec("CREATE TABLE tiles (zoom_level INTEGER, tile_column INTEGER, tile_row INTEGER, tile_data BLOB)");
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO metadata VALUES (?1, ?2)", -1, &st, nullptr);
    for (const auto& [name, value] : metadata) {
        sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, value.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    if (withTiles) {
        sqlite3_prepare_v2(db, "INSERT INTO tiles VALUES (?1, ?2, ?3, ?4)", -1, &st, nullptr);
        for (const OfflineTile& t : tiles) {
            sqlite3_bind_int(st, 1, t.z);
            sqlite3_bind_int(st, 2, t.x);
            sqlite3_bind_int(st, 3, (1 << t.z) - 1 - t.y);
            sqlite3_bind_blob(st, 4, t.bytes.data(), static_cast<int>(t.bytes.size()), SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
}

// The first bytes of a PNG: enough for the reader, which names a picture by them.
inline std::string PngLike(const std::string& mark) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + mark;
}

}  // namespace talvero::test
