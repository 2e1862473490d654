/*
 * Makes a uniquely named folder under the system's temporary directory, copies the user's config,
 * geo and mar files into it when they exist, and gives out an environment whose data root is that
 * folder. The destructor deletes the folder and everything in it.
 */
#include "scratch_root.h"

#include <random>
#include <stdexcept>

#include "cli_args.h"
#include "settings/data_root.h"

namespace talvero::cli {

ScratchRoot::ScratchRoot() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) throw std::runtime_error("no folder for temporary files: " + ec.message());
    std::random_device seed;
    std::mt19937_64 random(seed());
    // Up to 100 random names are tried; create_directory returns false for a name that already
    // exists, so a clash just moves on to the next draw, and ec keeps the last failure for the
    // message.
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
        std::filesystem::path candidate = base / ("talvero-cli-" + std::to_string(random() % 1000000000));
        if (std::filesystem::create_directory(candidate, ec)) path_ = candidate;
    }
    if (path_.empty())
        throw std::runtime_error("no scratch folder in " + base.string() +
                                 (ec ? ": " + ec.message() : std::string()));
    const std::filesystem::path user = DataRoot();
    for (const auto& file : {ConfigPath(user), GeoPath(user), MarPath(user)}) {
        // A settings file the user does not have is skipped, so the run reads defaults for it; a
        // file that exists but cannot be copied throws.
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::filesystem::copy_file(file, path_ / file.filename(), ec);
        if (ec) throw std::runtime_error("cannot read " + file.string() + ": " + ec.message());
    }
}

ScratchRoot::~ScratchRoot() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

AppEnvironment ScratchRoot::Environment() const {
    AppEnvironment env = AppEnvironment::FromProcess(DefaultWebBase());
    env.dataRoot = path_;
    return env;
}

}  // namespace talvero::cli
