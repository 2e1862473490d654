#include "settings/data_root.h"

#include <cstdlib>
#include <system_error>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace talvero {

namespace fs = std::filesystem;

fs::path DataRoot() {
#ifdef _WIN32
    // The wide form, so that a folder name outside the ANSI code page survives.
    if (const wchar_t* home = _wgetenv(L"TALVERO_HOME"); home && *home) return fs::path(home);
    return fs::path("C:\\Talvero");
#else
    if (const char* home = std::getenv("TALVERO_HOME"); home && *home) return fs::path(home);
    const char* user_home = std::getenv("HOME");
    if (!user_home || !*user_home) {
        // A service or a stripped environment may lack HOME; the account still has one.
        const passwd* account = ::getpwuid(::getuid());
        user_home = account ? account->pw_dir : nullptr;
    }
    return fs::path(user_home ? user_home : ".") / "Talvero";
#endif
}

void CreateDataFolders(const fs::path& root) {
    for (const fs::path& folder : {root, TempDir(root), MapsDir(root), PdfDir(root)}) {
        std::error_code ignored;
        fs::create_directories(folder, ignored);
    }
}

}  // namespace talvero
