// Texts of the start page: the window caption and selection captions (ShowAnalysisHeading),
// the vehicle and installation labels (ShowVehicleInfo) and the message that ends a run.
// Run by the main window model after a load and at the end of every analysis run.
#pragma once

#include <string>
#include <string_view>

#include "lang/language.h"
#include "pages/board.h"
#include "records/record_fields.h"
#include "records/record_table.h"

namespace talvero {

struct HeadingInputs {
    DateTime datei = 0;  // first record of the whole file
    DateTime datef = 0;  // last record of the whole file
};

// One language variant: window caption (span of the whole file) and the captions of the
// day and period selection.
void ShowAnalysisHeading(Board& board, Lang lang, const HeadingInputs& in);

struct VehicleInfoInputs {
    const RecordList& header;   // the header lines of the loaded file
    const RecordTable& records; // every record of the file
};

// One language variant of the vehicle and installation labels. `ecoSave` (the window's
// eco_save) takes header(13) when that value is not empty and is left alone otherwise.
// A tank capacity that is not a whole number throws ConversionError (line named): the
// labels written before it keep their new texts, the later ones are not written.
void ShowVehicleInfo(Board& board, Lang lang, const VehicleInfoInputs& in, std::string& ecoSave);

// sLabel_Damaged: how many lines of the file were left out because a field did not convert,
// and the first of them (file line, field, the field's text); empty for a whole file.
void ShowDamagedLines(Board& board, Lang lang, const std::vector<DamagedLine>& damaged);
// Lines named one by one in the warning; the count covers the others.
inline constexpr size_t kDamagedLinesShown = 10;

// Message naming the loaded file at the end of a run; ShowLoadedMessage puts it in sLabelOk.
std::string LoadedMessage(std::string_view name, Lang lang);
void ShowLoadedMessage(Board& board, Lang lang, std::string_view name);

}  // namespace talvero
