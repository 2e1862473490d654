// A data folder of its own for a window that the CLI runs: the user's settings files are
// copied in, so the run reads them, and whatever the window writes as it works (settings
// defaults, map pages, chart pictures) stays out of the user's data folder. The folder goes
// with the object.
#pragma once

#include <filesystem>

#include "app/window_context.h"

namespace talvero::cli {

class ScratchRoot {
public:
    // Throws std::runtime_error when no folder can be made.
    ScratchRoot();
    ~ScratchRoot();
    ScratchRoot(const ScratchRoot&) = delete;
    ScratchRoot& operator=(const ScratchRoot&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The process's environment with the data folder replaced by this one.
    AppEnvironment Environment() const;

private:
    std::filesystem::path path_;
};

}  // namespace talvero::cli
