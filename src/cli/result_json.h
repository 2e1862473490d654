// The analysis result as JSON, numbers as numbers and times in ISO 8601
// ("2013-03-04T18:54:00"): what `talvero-cli analyse --json` prints.
#pragma once

#include <nlohmann/json.hpp>

#include "analysis/analyse.h"
#include "analysis/period.h"
#include "pages/board.h"
#include "records/fgr_load.h"

namespace talvero::cli {

using Json = nlohmann::ordered_json;

std::string IsoTime(DateTime t);

Json ResultJson(const LoadedFile& file, const AnalysisResult& r);
Json SpeedHitsJson(const std::vector<SpeedHit>& hits);
Json PeriodJson(DateTime start, DateTime end, const PeriodFigures& f);
// Every element of the Board: text, visibility, enabled state, and the items of lists.
Json BoardJson(const Board& board);

// The JSON text with two blanks of indent and a final line break.
std::string JsonText(const Json& j);

}  // namespace talvero::cli
