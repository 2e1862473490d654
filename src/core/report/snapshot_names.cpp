/*
 * Builds snapshot file names: fixed working files under the data root, and save names made from
 * the economic number and the period label, each run through FileNamePart so no separator or
 * reserved character survives.
 */
#include "report/snapshot_names.h"

namespace talvero {

std::filesystem::path ShotFile(const std::filesystem::path& dataRoot, ShotKind kind) {
    return dataRoot / (kind == ShotKind::Map ? "shot.bmp" : "shot2.bmp");
}

std::string PeriodStamp(std::string_view labelL4) {
    std::string s;
    s.reserve(labelL4.size());
    for (char ch : labelL4) {
        if (ch == '/' || ch == ':') continue;
        s += ch == ' ' ? '_' : ch;
    }
    // The stamp passes through FileNamePart as well, so any other reserved or control character in
    // the label also becomes "_".
    return FileNamePart(s);
}

std::string FileNamePart(std::string_view text) {
    std::string s(text);
    for (char& ch : s) {
        unsigned char u = static_cast<unsigned char>(ch);
        if (u < 0x20 || u == 0x7F || std::string_view("\\/:*?\"<>|").find(ch) != std::string_view::npos)
            ch = '_';
    }
    return s;
}

std::string MapShotName(std::string_view ecoSave) { return FileNamePart(ecoSave) + "_mapa.bmp"; }

std::string PeriodShotName(std::string_view ecoSave, std::string_view labelL4) {
    return "Det_" + FileNamePart(ecoSave) + "_" + PeriodStamp(labelL4) + ".bmp";
}

}  // namespace talvero
