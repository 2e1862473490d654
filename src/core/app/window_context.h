// What the page classes of the main window share: its Board and charts, its data, the
// settings file, the desktop and the folders. Owned by MainWindowModel.
#pragma once

#include <filesystem>
#include <string>

#include "ports/desktop.h"
#include "app/window_data.h"
#include "lang/language.h"
#include "maps/map_pages.h"
#include "pages/board.h"
#include "pages/chart_model.h"
#include "settings/ini_file.h"
#include "update/release_key.h"

namespace talvero {

struct AppEnvironment {
    std::filesystem::path dataRoot;
    std::string webBaseUrl;   // ends with "/"
    std::string mapsApiBase;
    // Ed25519, base64: update control files must be signed with its private half. The
    // build's key; tests put in one of their own.
    std::string updatePublicKey = std::string(kUpdatePublicKey);

    // DataRoot(), TALVERO_WEB_BASE (else `defaultWebBase`), TALVERO_MAPS_API_BASE.
    static AppEnvironment FromProcess(const std::string& defaultWebBase);
};

struct WindowContext {
    Board& board;
    ChartSet& charts;
    WindowData& data;
    IniFile& ini;
    Desktop& desktop;
    const AppEnvironment& env;

    MapPageSite MapSite() const {
        return {env.dataRoot / "maps", env.mapsApiBase, env.webBaseUrl};
    }
    std::vector<Lang> Languages() const { return ActiveLanguages(ini); }
    Lang MessageLang() const { return MessageLanguage(ini); }
    void Progress(int percent) {
        board.SetValue(ui::kProgressGauge, percent);
        desktop.Progress(percent);
    }
};

}  // namespace talvero
