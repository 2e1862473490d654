// An offline map: an MBTiles file (SQLite; rows counted from the south, as in TMS) whose tiles
// the maps show when there is no network.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace talvero {

// A file the program cannot use as an offline map, and why.
class OfflineMapError : public std::runtime_error {
  public:
    enum class Kind {
        Unreadable,    // the system refused it (error() says why)
        NotAMap,       // not SQLite, or no tiles table (detail() has SQLite's words)
        VectorTiles,   // its tiles are vector data, which the maps cannot draw
        NoTiles,       // it holds no tile at all
        NotInThisBuild // this build reads no MBTiles files
    };
    OfflineMapError(Kind kind, std::filesystem::path path, int error, std::string detail);
    Kind kind() const { return kind_; }
    const std::filesystem::path& path() const { return path_; }
    int error() const { return error_; }
    const std::string& detail() const { return detail_; }

  private:
    Kind kind_;
    std::filesystem::path path_;
    int error_;
    std::string detail_;
};

struct TilePicture {
    std::string bytes;
    const char* mimeType;  // image/png, image/jpeg or image/webp, by the picture's first bytes
};

class OfflineTiles {
  public:
    // Opens `path` for reading only and checks that it is a map of raster tiles; throws
    // OfflineMapError otherwise.
    static std::unique_ptr<OfflineTiles> Open(const std::filesystem::path& path);
    ~OfflineTiles();
    OfflineTiles(const OfflineTiles&) = delete;
    OfflineTiles& operator=(const OfflineTiles&) = delete;

    // The tile at zoom z, column x and row y counted from the north (as map addresses count
    // them); nothing when the file has none there or the numbers are outside the zoom's grid.
    std::optional<TilePicture> Find(int z, int x, int y) const;

    // From the file's metadata; the zooms from the tiles when the metadata does not say.
    int minZoom() const { return minZoom_; }
    int maxZoom() const { return maxZoom_; }
    const std::string& attribution() const { return attribution_; }

  private:
    struct Db;
    explicit OfflineTiles(std::unique_ptr<Db> db);
    std::unique_ptr<Db> db_;
    int minZoom_ = 0, maxZoom_ = 0;
    std::string attribution_;
};

}  // namespace talvero
