// Messages of the program's own (not of a page): failed loads and empty choices. The texts the
// desktop shell shows around the map, the update download and a restart are catalogue
// messages it reads itself (Msg::map_unavailable, update_downloading, cancel, restart_failed).
#pragma once

#include <string>

#include "lang/language.h"
#include "text/date_time.h"

namespace talvero {

// A day or period that holds no sample.
std::string NoSamplesMessage(Lang lang, DateTime first, DateTime last);
// A load or run stopped by a field that does not convert (the detail names where).
std::string ConversionFailedMessage(Lang lang, const std::string& detail);

}  // namespace talvero
