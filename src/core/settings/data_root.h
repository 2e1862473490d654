// The program's data folder and the files and folders in it. Used at start-up, by the
// settings, geofence and marker files, the map pages, the report images and the snapshots.
#pragma once

#include <filesystem>

namespace talvero {

// TALVERO_HOME when set and not empty; otherwise "C:\Talvero" on Windows and $HOME/Talvero
// elsewhere.
std::filesystem::path DataRoot();

// Creates root, root/temp, root/maps and root/pdf, in that order, with missing parents. A
// folder that cannot be created is not reported here: the first file written into it fails.
void CreateDataFolders(const std::filesystem::path& root);

inline std::filesystem::path ConfigPath(const std::filesystem::path& root) {
    return root / "config.ini";
}
inline std::filesystem::path GeoPath(const std::filesystem::path& root) {
    return root / "geo.ini";
}
inline std::filesystem::path MarPath(const std::filesystem::path& root) {
    return root / "mar.ini";
}
inline std::filesystem::path TempDir(const std::filesystem::path& root) {
    return root / "temp";
}
inline std::filesystem::path MapsDir(const std::filesystem::path& root) {
    return root / "maps";
}
inline std::filesystem::path PdfDir(const std::filesystem::path& root) {
    return root / "pdf";
}

}  // namespace talvero
