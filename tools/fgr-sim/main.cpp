// fgr-sim: writes a simulated .fgr log file; see Usage() for the options.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "fgr_sim.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// An empty path means standard output, as in CommandLine.
std::string Where(const std::string& path) {
    return path.empty() ? "standard output" : path;
}

bool WriteFile(const std::string& path, const std::string& text) {
    // Binary mode keeps the generated line endings byte for byte.
    std::FILE* file = path.empty() ? stdout : std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
#ifdef _WIN32
    // Standard output is in text mode there and would turn each "\r\n" into "\r\r\n".
    if (file == stdout) _setmode(_fileno(stdout), _O_BINARY);
#endif
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Standard output is flushed rather than closed, so it stays usable. A file's fclose result
    // counts too, since buffered writes can fail there.
    const bool closed = path.empty() ? std::fflush(file) == 0 : std::fclose(file) == 0;
    return written && closed;
}

}  // namespace

// Exit codes: 0 for success or help, 1 when a file cannot be written, 2 for bad arguments or any
// other std::exception.
int main(int argc, char** argv) {
    try {
        const fgrsim::CommandLine cmd =
            fgrsim::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (cmd.help) {
            std::fputs(fgrsim::Usage().c_str(), stdout);
            return 0;
        }
        const fgrsim::Simulation sim = fgrsim::Simulate(cmd.options);
        if (!WriteFile(cmd.outputPath, sim.text)) {
            std::fprintf(stderr, "fgr-sim: cannot write %s\n", Where(cmd.outputPath).c_str());
            return 1;
        }
        // The events are written only after the log succeeded, and only when a path was given.
        if (!cmd.eventsPath.empty() && !WriteFile(cmd.eventsPath, fgrsim::EventsText(sim.events))) {
            std::fprintf(stderr, "fgr-sim: cannot write %s\n", cmd.eventsPath.c_str());
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fgr-sim: %s (see fgr-sim --help)\n", e.what());
        return 2;
    }
}
