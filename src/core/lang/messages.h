// Messages of the program's own (not of a page): failed loads and empty choices, fields that
// do not convert and the system's reasons, in the user's language. The texts the desktop shell
// shows around the map, the update download and a restart are catalogue messages it reads
// itself (Msg::map_unavailable, update_downloading, cancel, restart_failed).
#pragma once

#include <exception>
#include <string>

#include "lang/language.h"
#include "maps/offline_tiles.h"
#include "records/fgr_load.h"
#include "text/conversion.h"
#include "text/date_time.h"

namespace talvero {

// A day or period that holds no sample.
std::string NoSamplesMessage(Lang lang, DateTime first, DateTime last);
// A load or run stopped by a field that does not convert (the detail names where).
std::string ConversionFailedMessage(Lang lang, const std::string& detail);
// Where a field did not convert (file or list, line), which field, its whole text with control
// characters escaped, and what it should have been.
std::string ConversionMessage(Lang lang, const ConversionError& e);
// A file that was not loaded, and why.
std::string LoadErrorMessage(Lang lang, const LoadError& e);
// A field of a record, a header or a setting, by the name the code gives it.
std::string FieldName(Lang lang, const std::string& field);
// A damaged line left out of a load: "line N, field F: 'text'", the text cut after `limit` bytes.
std::string DamagedLineText(Lang lang, const DamagedLine& d, size_t limit = 60);
// Why the system refused a file operation, from its error number.
std::string SystemErrorText(Lang lang, int error);
// Why a file cannot serve as the offline map.
std::string OfflineMapMessage(Lang lang, const OfflineMapError& e);
// What went wrong, in the language: a field that did not convert, a file that could not be
// written or read with the system's reason; any other error as it says it.
std::string ErrorText(Lang lang, const std::exception& e);

}  // namespace talvero
