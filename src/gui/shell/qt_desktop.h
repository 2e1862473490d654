// The Desktop of the real program: message boxes, chart images drawn by the windows' own
// chart views, documents opened by the system, the restart, and a repaint of the progress
// gauge while a run goes on. Attached to the Shell once its windows exist.
#pragma once

#include "ports/desktop.h"

namespace talvero::gui {

class Shell;

class QtDesktop : public Desktop {
  public:
    void Attach(Shell* shell) { shell_ = shell; }
    // Messages to stderr instead of a box (the screenshot mode runs unattended).
    void SetQuiet(bool quiet) { quiet_ = quiet; }

    void ShowMessage(const std::string& text) override;
    // Yes and No, No when the box is closed otherwise; in quiet mode no one answers: no.
    bool Confirm(const std::string& question) override;
    void OpenDocument(const std::filesystem::path& file) override;
    // Starts the program's own executable without arguments; only when it started does this
    // instance quit. A failure is shown and the program keeps running.
    void RestartProgram() override;
    void Progress(int percent) override;

  private:
    Shell* shell_ = nullptr;
    bool quiet_ = false;
};

}  // namespace talvero::gui
