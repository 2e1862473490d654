/*
 * Names the PDF after the data file, probes whether a folder can really be written, and picks the
 * working directory or the data folder's pdf folder from that probe.
 */
#include "report/report_files.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <system_error>

#include "settings/data_root.h"
#include "text/path_text.h"

namespace talvero {

std::string PdfFileName(std::string_view name) {
    size_t sep = name.find_last_of("\\/");
    size_t start = sep == std::string_view::npos ? 0 : sep + 1;
    size_t dot = name.find_last_of('.');
    // A dot before the last separator belongs to a folder: "dir.v/a" gives "dir.v/a.pdf".
    if (dot == std::string_view::npos || dot < start) return std::string(name) + ".pdf";
    return std::string(name.substr(0, dot)) + ".pdf";
}

bool IsWritableDirectory(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return false;
    // Permission bits say nothing for root, read-only mounts or network shares: try it.
    static std::atomic<unsigned> counter{0};
    auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
    std::filesystem::path probe =
        dir / (".talvero-write-test-" + std::to_string(tick) + "-" + std::to_string(counter++));
    bool ok;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        // Writing one byte tests more than opening the file does. The block closes the stream
        // before the file is removed.
        ok = out.good() && (out << 'x').good();
    }
    // A failed removal is not reported; only the write result counts.
    std::filesystem::remove(probe, ec);
    return ok;
}

ReportTargetChoice ReportTarget(const std::filesystem::path& cwd,
                                const std::filesystem::path& dataRoot,
                                const std::string& fileName) {
    // The file name is converted from UTF-8 to a path for the platform.
    if (IsWritableDirectory(cwd)) return {cwd / Utf8ToPath(fileName), false};
    return {PdfDir(dataRoot) / Utf8ToPath(fileName), true};
}

}  // namespace talvero
