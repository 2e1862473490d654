// The "Mapas" tab over a main window model on a temporary data folder: a MapTabModel with a
// recording fake surface and an idle timer, built and shown as the window does at start-up.
#pragma once

#include <memory>
#include <string>

#include "../settings/ini_test_folder.h"
#include "app/map_tab_model.h"
#include "fake_map_surface.h"
#include "support/record_table_of.h"
#include "window_fixture.h"

namespace talvero::test {

class MapTabTest : public WindowTest {
  protected:
    // FormCreate steps 9 and 11, then FormShow, as the main window runs them.
    MapTabModel& Map() {
        map_ = std::make_unique<MapTabModel>(ctx_, voltage_, surface_, timer_);
        map_->FormCreateLists();
        map_->FormCreateMarkerDefaults();
        map_->FormShow();
        return *map_;
    }
    // `lines` as the whole file under analysis.
    void SetRecords(const std::vector<std::string>& lines) {
        data_.file.table = testing::TableOf(lines);
    }
    void Geo(const std::string& text) { WriteFile("geo.ini", text); }
    void Mar(const std::string& text) { WriteFile("mar.ini", text); }
    std::string Read(const std::string& name) const { return IniLines(root_ / name); }
    Board& B() { return window_.board(); }
    // As the shell does before a check box's handler: the new state into the Board.
    void Check(ElementId box, bool ticked) { B().SetChecked(box, ticked); }

    MainWindowModel& window_ = Window();
    WindowData data_;
    WindowContext ctx_{window_.board(), window_.charts(), data_, window_.ini(), desktop_, env_};
    VoltageEvents voltage_{ctx_};
    FakeMapSurface surface_;
    IdleMapTimer timer_;
    std::unique_ptr<MapTabModel> map_;
};

}  // namespace talvero::test
