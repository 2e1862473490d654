// Messages of the program's own (not of a page): failed loads and empty choices, and the
// texts the desktop shell shows around the map, the update download and a restart.
#pragma once

#include <string>

#include "lang/language.h"
#include "text/date_time.h"

namespace talvero {

// A day or period that holds no sample.
std::string NoSamplesMessage(Lang lang, DateTime first, DateTime last);
// A load or run stopped by a field that does not convert (the detail names where).
std::string ConversionFailedMessage(Lang lang, const std::string& detail);

// Shown in the map's place when the maps service cannot be reached.
const Tri& MapUnavailableMessage();
// The update download's progress dialog: its text and its button.
const Tri& UpdateDownloadingText();
const Tri& CancelText();
// A restart asked for by the options failed; the settings are saved already.
const Tri& RestartFailedMessage();

}  // namespace talvero
