// What the window models ask of the desktop: messages, questions, documents, restart, progress.
// The Qt shell implements it; tests use a recording fake.
#pragma once

#include <filesystem>
#include <string>

namespace talvero {

class Desktop {
public:
    virtual ~Desktop() = default;
    // A plain message box; returns when the user closed it.
    virtual void ShowMessage(const std::string& text) = 0;
    // A yes-or-no question; true only when the user said yes. A desktop that cannot ask
    // answers no, so that nothing that needs a yes happens unasked.
    virtual bool Confirm(const std::string& /*question*/) { return false; }
    // Opens a document with the system's viewer (the PDF report).
    virtual void OpenDocument(const std::filesystem::path& file) = 0;
    // Starts a new instance of the program and ends this one.
    virtual void RestartProgram() = 0;
    // The progress gauge moved: a chance to repaint while a long run goes on.
    virtual void Progress(int /*percent*/) {}
};

// Does nothing: for batch tools that only want the texts.
class NullDesktop : public Desktop {
public:
    void ShowMessage(const std::string& text) override { last_message = text; }
    void OpenDocument(const std::filesystem::path&) override {}
    void RestartProgram() override {}
    std::string last_message;
};

}  // namespace talvero
