/*
 * Opens an MBTiles file read-only through SQLite and serves its raster tiles by z, x and y. Open
 * first checks that the system lets the file be read, then checks that the tiles table exists,
 * holds tiles and is not vector data. It then fixes the zoom range and the plain-text attribution.
 * Find reuses one prepared statement for every lookup and returns a tile only when its bytes start
 * like PNG, JPEG, WebP or GIF. Without SQLite in the build, Open still runs the readability check
 * and then throws NotInThisBuild, and Find finds nothing.
 */
#include "maps/offline_tiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#ifdef TALVERO_HAVE_SQLITE
#include <sqlite3.h>
#endif

#include "text/path_text.h"

namespace talvero {

// An empty detail still yields the parentheses, as in "<path>: not an offline map ()".
OfflineMapError::OfflineMapError(Kind kind, std::filesystem::path path, int error, std::string detail)
    : std::runtime_error(PathToUtf8(path) + ": not an offline map (" + detail + ")"),
      kind_(kind),
      path_(std::move(path)),
      error_(error),
      detail_(std::move(detail)) {}

namespace {

// Where the system refuses the file, say so before SQLite, whose words are vaguer.
void CheckReadable(const std::filesystem::path& path) {
    // The error_code form keeps is_directory from throwing; if it fails, the check falls through
    // to fopen, which reports the problem.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw OfflineMapError(OfflineMapError::Kind::Unreadable, path, EISDIR, "");
    // errno is cleared so a stale value is not reported; when fopen fails without setting errno,
    // EIO is used instead.
    errno = 0;
#ifdef _WIN32
    // The wide-character open takes the path as stored, so names outside the current code page
    // still open.
    FILE* f = _wfopen(path.c_str(), L"rb");
#else
    FILE* f = std::fopen(path.c_str(), "rb");
#endif
    if (!f) throw OfflineMapError(OfflineMapError::Kind::Unreadable, path, errno ? errno : EIO, "");
    // The file is opened only as a test and closed at once; SQLite opens it again by name.
    std::fclose(f);
}

}  // namespace

#ifdef TALVERO_HAVE_SQLITE

// Owns the connection and the one tile statement. The statement is finalised before the connection
// is closed, and both calls accept a null pointer left by a failed Open.
struct OfflineTiles::Db {
    sqlite3* db = nullptr;
    sqlite3_stmt* tile = nullptr;
    ~Db() {
        sqlite3_finalize(tile);
        sqlite3_close(db);
    }
};

namespace {

const char* PictureType(const std::string& b) {
    if (b.size() >= 8 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) return "image/png";
    if (b.size() >= 3 && b.compare(0, 3, "\xff\xd8\xff") == 0) return "image/jpeg";
    // WebP needs 12 bytes, because its second tag sits at offset 8 after the RIFF header's length
    // field.
    if (b.size() >= 12 && b.compare(0, 4, "RIFF") == 0 && b.compare(8, 4, "WEBP") == 0)
        return "image/webp";
    if (b.size() >= 6 && (b.compare(0, 6, "GIF87a") == 0 || b.compare(0, 6, "GIF89a") == 0))
        return "image/gif";
    return nullptr;
}

// The metadata's attribution is HTML the file's maker wrote; the maps show its words only, so
// no markup of a file can reach a page.
std::string PlainWords(const std::string& html) {
    // Everything from "<" to ">" is dropped, along with control characters such as line breaks, so
    // "<a href=x>OSM</a> contributors" becomes "OSM contributors". Bytes at or above 0x80 are
    // kept, so UTF-8 letters survive.
    std::string out;
    bool inTag = false;
    for (char c : html) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag && static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out;
}

// Runs `sql` (one row at most is read) and gives the first column as text, if any.
std::optional<std::string> One(sqlite3* db, const char* sql) {
    // A failed prepare, no row and a NULL value all give nullopt; Open tells them apart afterwards
    // through sqlite3_errcode.
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return std::nullopt;
    std::optional<std::string> value;
    if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
        value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    return value;
}

std::optional<std::string> Metadata(sqlite3* db, const char* name) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM metadata WHERE name = ?1", -1, &st, nullptr) != SQLITE_OK)
        return std::nullopt;
    // SQLITE_STATIC is enough because `name` outlives the statement, which is finalised before
    // returning.
    sqlite3_bind_text(st, 1, name, -1, SQLITE_STATIC);
    std::optional<std::string> value;
    if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
        value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    return value;
}

std::optional<int> Zoom(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    char* end = nullptr;
    long v = std::strtol(text->c_str(), &end, 10);
    // The whole text must be a number from 0 to 30, the same limit Find accepts: "12" is kept,
    // while "12 " and "31" give nullopt.
    if (*end != '\0' || v < 0 || v > 30) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace

std::unique_ptr<OfflineTiles> OfflineTiles::Open(const std::filesystem::path& path) {
    using Kind = OfflineMapError::Kind;
    // The system's refusal is reported first, before SQLite's vaguer errors can arise.
    CheckReadable(path);
    auto db = std::make_unique<Db>();
    const std::string name = PathToUtf8(path);
    // The file is opened read-only, and FULLMUTEX puts the connection in serialized mode.
    // sqlite3_open_v2 may still set a handle when it fails, and that handle's message becomes the
    // detail.
    if (sqlite3_open_v2(name.c_str(), &db->db, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK)
        throw OfflineMapError(Kind::NotAMap, path, 0, db->db ? sqlite3_errmsg(db->db) : "SQLite");
    // Prepared once and kept in Db for each Find; a file without a tiles table with these columns
    // fails here as NotAMap.
    if (sqlite3_prepare_v2(db->db,
                           "SELECT tile_data FROM tiles WHERE zoom_level = ?1 AND tile_column = ?2 "
                           "AND tile_row = ?3",
                           -1, &db->tile, nullptr) != SQLITE_OK)
        throw OfflineMapError(Kind::NotAMap, path, 0, sqlite3_errmsg(db->db));
    // Vector tiles get their own kind, because their bytes would never pass the picture check in
    // Find.
    if (Metadata(db->db, "format").value_or("") == "pbf")
        throw OfflineMapError(Kind::VectorTiles, path, 0, "pbf");
    if (!One(db->db, "SELECT 1 FROM tiles LIMIT 1")) {
        // A damaged file fails here rather than at the prepare.
        const int code = sqlite3_errcode(db->db);
        // A real error code means a damaged file; OK, DONE or ROW mean the query simply found no
        // row, so the table is empty and NoTiles is thrown.
        if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW)
            throw OfflineMapError(Kind::NotAMap, path, 0, sqlite3_errmsg(db->db));
        throw OfflineMapError(Kind::NoTiles, path, 0, "");
    }

    std::unique_ptr<OfflineTiles> tiles(new OfflineTiles(std::move(db)));
    sqlite3* handle = tiles->db_->db;
    // The metadata values are preferred, then the actual range of the tiles table, then 0 and 18.
    // maxZoom is raised to at least minZoom: a metadata minzoom of 5 with tiles only up to 3 gives
    // 5 and 5.
    auto minZoom = Zoom(Metadata(handle, "minzoom"));
    auto maxZoom = Zoom(Metadata(handle, "maxzoom"));
    if (!minZoom) minZoom = Zoom(One(handle, "SELECT MIN(zoom_level) FROM tiles"));
    if (!maxZoom) maxZoom = Zoom(One(handle, "SELECT MAX(zoom_level) FROM tiles"));
    tiles->minZoom_ = minZoom.value_or(0);
    tiles->maxZoom_ = std::max(tiles->minZoom_, maxZoom.value_or(18));
    tiles->attribution_ = PlainWords(Metadata(handle, "attribution").value_or(""));
    return tiles;
}

std::optional<TilePicture> OfflineTiles::Find(int z, int x, int y) const {
    if (z < 0 || z > 30) return std::nullopt;
    const long long side = 1LL << z;
    // There are 2^z tiles on each side, so at z = 2 both x and y must lie between 0 and 3.
    if (x < 0 || y < 0 || x >= side || y >= side) return std::nullopt;
    sqlite3_stmt* st = db_->tile;
    // The shared statement is reset before binding and again after the step, so no earlier
    // lookup's state carries over and none is kept open between calls.
    sqlite3_reset(st);
    sqlite3_bind_int(st, 1, z);
    sqlite3_bind_int64(st, 2, x);
    // The row is flipped: at z = 2, a y of 0 asks for row 3.
    sqlite3_bind_int64(st, 3, side - 1 - y);  // the file counts rows from the south
    std::optional<TilePicture> found;
    if (sqlite3_step(st) == SQLITE_ROW) {
        const void* data = sqlite3_column_blob(st, 0);
        const int size = sqlite3_column_bytes(st, 0);
        // A NULL or empty blob becomes an empty string, which PictureType rejects, so Find returns
        // nullopt.
        std::string bytes(static_cast<const char*>(data), data ? static_cast<size_t>(size) : 0);
        if (const char* type = PictureType(bytes)) found = TilePicture{std::move(bytes), type};
    }
    sqlite3_reset(st);
    return found;
}

#else

struct OfflineTiles::Db {};

std::unique_ptr<OfflineTiles> OfflineTiles::Open(const std::filesystem::path& path) {
    CheckReadable(path);
    throw OfflineMapError(OfflineMapError::Kind::NotInThisBuild, path, 0, "SQLite");
}

std::optional<TilePicture> OfflineTiles::Find(int, int, int) const { return std::nullopt; }

#endif

// Only the database is taken here; Open sets the zoom range and the attribution once construction
// is done.
OfflineTiles::OfflineTiles(std::unique_ptr<Db> db) : db_(std::move(db)) {}
// Defined in this file, where Db is a complete type, as the unique_ptr deleter requires.
OfflineTiles::~OfflineTiles() = default;

}  // namespace talvero
