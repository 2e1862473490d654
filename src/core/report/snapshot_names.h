// Names of the snapshot files: the working files in the data folder and the names proposed
// when the user saves a copy. Used by the snapshot model of the main window.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace talvero {

enum class ShotKind {
    Map,     // "shot": the map browser of the map page
    Period,  // "shot2": the chart and map area of the period page
};

// DataRoot/shot.bmp or DataRoot/shot2.bmp.
std::filesystem::path ShotFile(const std::filesystem::path& dataRoot, ShotKind kind);

// The period start as shown in sLabelL4 with every "/" and ":" removed and every blank
// replaced by "_": "01/05/2013 14:30" gives "01052013_1430".
std::string PeriodStamp(std::string_view labelL4);

// eco_save as part of a file name: characters that no file name may hold (\ / : * ? " < > |
// and control characters) become "_", so a number read from the data file can never point
// the proposal into another folder.
std::string FileNamePart(std::string_view text);

// eco_save + "_mapa.bmp".
std::string MapShotName(std::string_view ecoSave);
// "Det_" + eco_save + "_" + PeriodStamp(sLabelL4) + ".bmp".
std::string PeriodShotName(std::string_view ecoSave, std::string_view labelL4);

}  // namespace talvero
