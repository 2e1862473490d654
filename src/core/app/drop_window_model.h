// The model of the drop-event window TFormDis: its own Board and chart ChartD, the list of the
// drops of the main window's last run and, for the selected drop, its litres, the tank levels
// around it and its place on a map (dis.html in WebBrowserD). Owned by the main window model;
// the shell shows it from sButtonC5 and mirrors its Board.
#pragma once

#include <optional>

#include "ports/desktop.h"
#include "app/window_context.h"
#include "app/window_data.h"
#include "pages/board.h"
#include "pages/chart_model.h"
#include "settings/ini_file.h"

namespace talvero {

class DropWindowModel {
  public:
    // Reads the main window's data and settings; owns nothing of them.
    DropWindowModel(const WindowData& data, const IniFile& ini, Desktop& desktop,
                    const AppEnvironment& env);

    // The window becomes visible: captions, one line per drop, the first drop shown and its
    // line selected.
    void FormShow();
    // The user selected line `index`; nothing happens when the current drops have no such
    // entry (the list may still show an earlier run's lines).
    void sListBox1Click(int index);

    Board& board() { return board_; }
    const Board& board() const { return board_; }
    ChartSet& charts() { return charts_; }
    const ChartSet& charts() const { return charts_; }
    // The drop shown last (index into the current drops); none before the first.
    std::optional<size_t> shownDrop() const { return shown_; }

  private:
    void ShowDrop(size_t d);

    const WindowData& data_;
    const IniFile& ini_;
    Desktop& desktop_;
    const AppEnvironment& env_;
    Board board_{WindowKind::Drop};
    ChartSet charts_;
    std::optional<size_t> shown_;
};

}  // namespace talvero
