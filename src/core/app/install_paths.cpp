/*
 * Locates the program's web folder from the running executable, looking in two places relative to
 * it. The folder is then turned into a file URL used as the web base.
 */
#include "app/install_paths.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/win32.h"
#include "text/path_text.h"

namespace talvero {

namespace fs = std::filesystem;

fs::path ExecutableFile() {
#ifdef _WIN32
    std::vector<wchar_t> buffer(MAX_PATH);
    // The buffer doubles until the whole path fits, since a count equal to the buffer size means
    // the path was cut short.
    for (;;) {
        const DWORD n =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return {};
        if (n < buffer.size()) return fs::path(std::wstring(buffer.data(), n));
        buffer.resize(buffer.size() * 2);
    }
#else
    // Elsewhere the /proc link gives the path, and an error yields an empty path.
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : p;
#endif
}

std::optional<fs::path> FindWebFolder(const fs::path& exeDir) {
    if (exeDir.empty()) return std::nullopt;
    for (const fs::path& candidate :
         {exeDir / "web", exeDir / ".." / "share" / "talvero-analyse" / "web"}) {
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) return candidate.lexically_normal();
    }
    return std::nullopt;
}

std::string FolderUrl(const fs::path& folder) {
    const std::u8string utf8 = folder.generic_u8string();
    std::string path(utf8.begin(), utf8.end());
    if (!path.empty() && path.front() != '/') path.insert(path.begin(), '/');  // "C:/x"
    if (path.empty() || path.back() != '/') path += '/';
    return "file://" + path;
}

std::string InstalledWebBase(std::string* warning) {
    const fs::path exe = ExecutableFile();
    if (auto web = FindWebFolder(exe.parent_path())) return FolderUrl(*web);
    const char* override = std::getenv("TALVERO_WEB_BASE");
    // No warning is written when the environment variable is set and not empty, though the return
    // is still empty.
    if (warning && !(override && *override))
        *warning = "no web folder beside " + PathToUtf8(exe) +
                   " (web/ or ../share/talvero-analyse/web); map pages will show no icons";
    return {};
}

}  // namespace talvero
