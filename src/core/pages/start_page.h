// Texts of the start page: the window caption and selection captions (ShowAnalysisHeading),
// the vehicle and installation labels (ShowVehicleInfo) and the message that ends a run.
// Run by the main window model after a load and at the end of every analysis run.
#pragma once

#include <string>
#include <string_view>

#include "lang/language.h"
#include "pages/board.h"
#include "records/record_fields.h"

namespace talvero {

// Board name of the main window's own caption.
inline constexpr std::string_view kMainWindowCaption = "Form1";

struct HeadingInputs {
    DateTime datei = 0;  // first record of the whole file
    DateTime datef = 0;  // last record of the whole file
};

// One language variant: window caption (span of the whole file) and the captions of the
// day and period selection.
void ShowAnalysisHeading(Board& board, Lang lang, const HeadingInputs& in);

struct VehicleInfoInputs {
    const RecordList& listall;  // the loaded file, header lines included
    // The whole-file list that completes listall's data lines (RawLines); null when listall
    // holds whole lines.
    const RecordList* whole = nullptr;
};

// One language variant of the vehicle and installation labels. `ecoSave` (the window's
// eco_save) takes header(13) when that value is not empty and is left alone otherwise.
// A tank capacity that is not a whole number throws ConversionError (line named): the
// labels written before it keep their new texts, the later ones are not written.
void ShowVehicleInfo(Board& board, Lang lang, const VehicleInfoInputs& in, std::string& ecoSave);

// Message naming the loaded file at the end of a run; ShowLoadedMessage puts it in sLabelOk.
std::string LoadedMessage(std::string_view name, Lang lang);
void ShowLoadedMessage(Board& board, Lang lang, std::string_view name);

}  // namespace talvero
