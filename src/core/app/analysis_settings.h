// What the analysis takes from the settings files and the file's header, read the way the
// window reads them: a section config.ini does not hold yet stands at the values a first
// start writes, a key missing from an existing section at 0 (the window's own field).
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "analysis/analyse.h"

namespace talvero {

class IniFile;

// `dataRoot` holds geo.ini, read only when the voltage periods are asked for. A tank
// capacity of the header that does not convert throws ConversionError at "header N".
AnalysisSettings ReadAnalysisSettings(const IniFile& config, const std::filesystem::path& dataRoot,
                                      std::span<const std::string> header);

}  // namespace talvero
