// What the controllers of the "Mapas" tab share: the main window's context, the map script,
// the geofence and marker files and the marker icon state. Owned by MapTabModel.
#pragma once

#include <exception>
#include <string>

#include "app/window_context.h"
#include "lang/messages.h"
#include "maps/icon_codes.h"
#include "maps/map_script.h"
#include "settings/ini_file.h"

namespace talvero {

struct MapTabContext {
    WindowContext& window;
    MapScript& script;
    IniFile& geo;  // ini_geo: geo.ini
    IniFile& mar;  // ini_mar: mar.ini
    MarkerIconChoice& icons;

    Board& board() const { return window.board; }
    // A map action stopped by a text that does not convert or a file that could not be
    // written: the error's own message, as the platform would show it.
    void Report(const std::exception& e) const {
        window.desktop.ShowMessage(ErrorText(window.MessageLang(), e));
    }
    void Message(const std::string& text) const { window.desktop.ShowMessage(text); }
};

// Placing-mode texts of sLabelM2.
inline constexpr const char* kPlacingOffText = "Modo Geocerca/Marcadores no habilitado";

}  // namespace talvero
