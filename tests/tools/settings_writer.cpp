// Helper program of the settings-survival tests (tests/tools/kill_settings_test.py): saves
// config.ini, geo.ini and mar.ini through IniFile over and over so that it can be killed in
// the middle of a save, gives the two forms a kill may leave behind, and serves reads and
// writes of one IniFile kept open, as the program keeps its settings file open.
//   settings_writer init DIR    every file in its first form
//   settings_writer cycle DIR   flips every file between its two forms until killed,
//                               naming each file on stdout as its save starts
//   settings_writer forms DIR   writes the bytes of both forms of each file for comparison
//   settings_writer serve FILE  lines "read S K" / "write S K V" on stdin, one answer each
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "settings/ini_document.h"
#include "settings/ini_file.h"

namespace {

using talvero::IniDocument;
using talvero::IniFile;
namespace fs = std::filesystem;

struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;
};
using Form = std::vector<Section>;

struct SettingsFile {
    const char* name;
    Form forms[2];
};

Form Geofences(int count, int radius) {
    Form f;
    for (int i = 1; i <= count; ++i) {
        std::string name = "Geocerca " + std::to_string(i);
        f.push_back({name,
                     {{"name", name},
                      {"rad", std::to_string(radius + i)},
                      {"la", "19." + std::to_string(4000 + i * 7)},
                      {"lo", "-99." + std::to_string(1000 + i * 13)},
                      {"auth", i % 3 == 0 ? "1" : "0"}}});
    }
    return f;
}

Form Markers(int count, const std::string& icon) {
    Form f;
    for (int i = 1; i <= count; ++i) {
        std::string name = "Marcador " + std::to_string(i);
        f.push_back({name,
                     {{"name", name},
                      {"la", "20." + std::to_string(5000 + i * 11)},
                      {"lo", "-100." + std::to_string(3000 + i * 17)},
                      {"ico", "http://web.test/icons/" + icon + std::to_string(i % 9) + ".png"}}});
    }
    return f;
}

// Two forms per file that differ in size, values and sections, so that any mixture or part
// of them is told apart from both.
const std::vector<SettingsFile>& Files() {
    static const std::vector<SettingsFile> files = {
        {"config.ini",
         {{{"lang", {{"es", "1"}, {"en", "0"}, {"fr", "0"}}},
           {"tank", {{"cons", "90"}, {"dis", "50"}}},
           {"vehi", {{"type", "0"}}},
           {"map", {{"la", "23"}, {"lo", "-102"}, {"zoom", "5"}, {"volt", "0"}}}},
          {{"lang", {{"es", "0"}, {"en", "1"}, {"fr", "0"}}},
           {"tank", {{"cons", "120"}, {"dis", "65"}}},
           {"vehi", {{"type", "1"}}},
           {"map", {{"la", "19.4326"}, {"lo", "-99.125"}, {"zoom", "12"}, {"volt", "1"}}}}}},
        {"geo.ini", {Geofences(60, 500), Geofences(95, 1200)}},
        {"mar.ini", {Markers(70, "pin_blue_"), Markers(40, "pin_red_")}},
    };
    return files;
}

// Whatever the file holds now becomes `to`: every section of both forms goes, then the form
// is written in order, so each form always has the same bytes.
void Apply(IniFile::Batch& b, const SettingsFile& file, int to) {
    for (const Form& form : file.forms)
        for (const Section& s : form) b.EraseSection(s.name);
    for (const Section& s : file.forms[to])
        for (const auto& [key, value] : s.keys) b.WriteString(s.name, key, value);
}

std::string Bytes(const SettingsFile& file, int form) {
    IniDocument doc;
    for (const Section& s : file.forms[form])
        for (const auto& [key, value] : s.keys) doc.Write(s.name, key, value);
    return doc.Serialize(talvero::kIniLineEnd);
}

// 0 or 1 for a whole form; -1 for anything else.
int FormOf(const std::string& bytes, const SettingsFile& file) {
    for (int form = 0; form < 2; ++form) {
        if (bytes != Bytes(file, form)) continue;
        // The bytes are right; the reader must see every value of the form as well.
        IniDocument doc = IniDocument::Parse(bytes);
        for (const Section& s : file.forms[form])
            for (const auto& [key, value] : s.keys)
                if (doc.Read(s.name, key) != value) return -1;
        return form;
    }
    return -1;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Init(const fs::path& dir) {
    for (const SettingsFile& f : Files()) {
        IniFile ini(dir / f.name);
        ini.Update([&](IniFile::Batch& b) { Apply(b, f, 0); });
    }
    return 0;
}

int Cycle(const fs::path& dir) {
    std::vector<IniFile> inis;
    std::vector<int> forms;
    for (const SettingsFile& f : Files()) {
        inis.emplace_back(dir / f.name);
        forms.push_back(FormOf(ReadAll(dir / f.name), f));
        if (forms.back() < 0) {
            std::fprintf(stderr, "%s is in neither form\n", f.name);
            return 1;
        }
    }
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        for (size_t i = 0; i < inis.size(); ++i) {
            // Tells the test which save starts, so that its kills reach every file.
            std::puts(Files()[i].name);
            std::fflush(stdout);
            forms[i] = 1 - forms[i];
            inis[i].Update([&](IniFile::Batch& b) { Apply(b, Files()[i], forms[i]); });
        }
    }
}

// Writes the bytes of both forms of each file as FILE.0 and FILE.1 into `dir`, for the test to
// compare with; each form must also read back value by value.
int Forms(const fs::path& dir) {
    for (const SettingsFile& f : Files()) {
        for (int form = 0; form < 2; ++form) {
            std::string bytes = Bytes(f, form);
            if (FormOf(bytes, f) != form) {
                std::fprintf(stderr, "%s form %d does not read back\n", f.name, form);
                return 1;
            }
            std::ofstream(dir / (std::string(f.name) + "." + std::to_string(form)),
                          std::ios::binary)
                << bytes;
        }
    }
    return 0;
}

int Serve(const fs::path& file) {
    IniFile ini(file);
    std::string verb;
    while (std::cin >> verb) {
        std::string section, key, value;
        std::cin >> section >> key;
        if (verb == "write") {
            std::cin >> value;
            ini.WriteString(section, key, value);
            std::cout << "ok" << std::endl;
        } else {
            std::cout << ini.ReadString(section, key, "<missing>") << std::endl;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: settings_writer init|cycle|forms DIR | serve FILE\n");
        return 2;
    }
    std::string mode = argv[1];
    fs::path where = argv[2];
    try {
        if (mode == "init") return Init(where);
        if (mode == "cycle") return Cycle(where);
        if (mode == "forms") return Forms(where);
        if (mode == "serve") return Serve(where);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "settings_writer %s: %s\n", mode.c_str(), e.what());
        return 3;
    }
    std::fprintf(stderr, "unknown mode '%s'\n", mode.c_str());
    return 2;
}
