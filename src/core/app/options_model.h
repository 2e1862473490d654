// The model of the options dialog (TFormOp): its Board and handlers. Fills the dialog from
// config.ini when shown, validates and writes the thresholds, the vehicle type and the map
// settings, then restarts the program through the Desktop. The Qt dialog mirrors it.
#pragma once

#include <array>
#include <string>

#include "ports/desktop.h"
#include "pages/board.h"
#include "app/window_context.h"
#include "settings/ini_file.h"

namespace talvero {

class OptionsModel {
  public:
    OptionsModel(IniFile& ini, Desktop& desktop);

    // Captions under the language rule, then the values of the file.
    void FormShow();
    // The zoom label follows the track bar.
    void sTrackBar1Change(int position);
    // Each returns true when its keys were written (and the restart asked for).
    bool sButton1Click();  // thresholds tank/cons, tank/dis: both above 40
    bool sButton2Click();  // vehicle type vehi/type: the selected entry, -1 for none
    bool sButton3Click();  // map/la, map/lo, map/zoom, map/volt

    // The map background: the choice shows its own setting (a tile address, a file, a key) in
    // the one edit; each choice keeps what was typed for it while the user moves between them.
    void MapEngineChosen(int index);
    // The file the user picked in the shell's file dialog.
    void OfflineMapChosen(const std::string& path);
    // map/engine and the chosen one's map/tiles, map/mbtiles or map/key, once it is usable.
    bool SaveMapBackground();

    Board& board() { return board_; }
    const Board& board() const { return board_; }

  private:
    // Writes through `write` in one save; on success shows the restart message and restarts.
    template <class Write>
    bool SaveAndRestart(Write&& write);

    void ShowMapSource();

    IniFile& ini_;
    Desktop& desktop_;
    Board board_{WindowKind::Options};
    MapBackground background_ = MapBackground::OpenStreetMap;
    std::array<std::string, 4> sources_;  // by MapBackground
};

}  // namespace talvero
