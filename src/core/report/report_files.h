// Where the PDF report is written: its name after the data file, and the folder (the current
// working directory, or the data folder's "pdf" when that one cannot be written). Used by
// the report model of the main window.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace talvero {

// The data file's name with its extension replaced by "pdf": the text after the last dot
// of the name goes (eco15.fgr -> eco15.pdf, a.gz -> a.pdf, a.tar.gz -> a.tar.pdf); a name
// without a dot gets ".pdf". Dots in a folder part of the text do not count.
std::string PdfFileName(std::string_view name);

// True when a file can be created in `dir` right now (tried with a scratch file that is
// removed again). A missing folder or a path that is not a folder gives false.
bool IsWritableDirectory(const std::filesystem::path& dir);

struct ReportTargetChoice {
    std::filesystem::path file;
    bool fellBack = false;  // cwd could not be written: the report goes to DataRoot/pdf
};

// cwd / fileName when cwd can be written, else PdfDir(dataRoot) / fileName.
ReportTargetChoice ReportTarget(const std::filesystem::path& cwd,
                                const std::filesystem::path& dataRoot,
                                const std::string& fileName);

}  // namespace talvero
