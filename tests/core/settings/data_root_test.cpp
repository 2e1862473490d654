/*
 * Checks where the program keeps its data: the root comes from TALVERO_HOME when that is set, and
 * otherwise from the user's folder. It also checks the fixed file and folder names under that root
 * and how the folders are created. EnvironmentValue changes one variable for a single test and
 * restores it in its destructor, so no test leaks environment changes into the next one.
 */
#include "settings/data_root.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "ini_test_folder.h"

namespace talvero {
namespace {

namespace fs = std::filesystem;
using test::IniTestFolder;
using test::WriteBytes;

// Sets or clears an environment variable for one test and puts the old value back.
class EnvironmentValue {
  public:
    EnvironmentValue(const char* name, std::optional<std::string> value) : name_(name) {
        // The pointer from getenv may be overwritten by later environment changes, so the old
        // value is copied into old_ before Set runs.
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~EnvironmentValue() { Set(old_); }

  private:
    void Set(const std::optional<std::string>& value) {
#ifdef _WIN32
        // On Windows an empty value removes the variable, so an empty string and nullopt both
        // leave it unset here.
        _putenv_s(name_, value ? value->c_str() : "");
#else
        if (value)
            ::setenv(name_, value->c_str(), 1);
        else
            ::unsetenv(name_);
#endif
    }
    // Not owned: the name must outlive the object, which the string literals passed by these tests
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataRoot, TalveroHomeWinsWhenSet) {
    IniTestFolder folder;
    EnvironmentValue home("TALVERO_HOME", folder.path().string());
    EXPECT_EQ(DataRoot(), folder.path());
    EXPECT_EQ(ConfigPath(DataRoot()), folder / "config.ini");
}

TEST(DataRoot, WithoutTalveroHomeTheUsersFolderIsUsed) {
    // An unset variable and a set-but-empty one must both count as having no TALVERO_HOME.
    for (const std::optional<std::string>& value :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        EnvironmentValue home("TALVERO_HOME", value);
#ifdef _WIN32
        EXPECT_EQ(DataRoot(), fs::path("C:\\Talvero"));
#else
        // HOME is pinned so that the expected path does not depend on the machine running the
        // test.
        EnvironmentValue user("HOME", "/home/someone");
        EXPECT_EQ(DataRoot(), fs::path("/home/someone/Talvero"));
#endif
    }
}

TEST(DataRoot, CreateDataFoldersMakesTheFourFoldersWithTheirParents) {
    IniTestFolder folder;
    const fs::path root = folder / "deep" / "Talvero";
    CreateDataFolders(root);
    for (const char* name : {"temp", "maps", "pdf"})
        EXPECT_TRUE(fs::is_directory(root / name)) << name;

    WriteBytes(ConfigPath(root), "[lang]\n");
    CreateDataFolders(root);  // a second start leaves everything as it is
    EXPECT_EQ(test::ReadBytes(ConfigPath(root)), "[lang]\n");
}

TEST(DataRoot, FilesAndFoldersHaveTheirFixedNames) {
    // A relative root with no folder on disk is enough, because only path values are compared.
    const fs::path root = "R";
    struct Case {
        fs::path path;
        const char* name;
    } cases[] = {{ConfigPath(root), "config.ini"}, {GeoPath(root), "geo.ini"},
                 {MarPath(root), "mar.ini"},       {TempDir(root), "temp"},
                 {MapsDir(root), "maps"},          {PdfDir(root), "pdf"}};
    for (const auto& c : cases) EXPECT_EQ(c.path, root / c.name);
}

TEST(DataRoot, CreateDataFoldersIgnoresWhatItCannotCreate) {
    IniTestFolder folder;
    WriteBytes(folder / "plain", "");
    // folder/plain is a file, so no folder can be made below it. The call must not throw, and the
    // listing below shows that nothing extra was created.
    EXPECT_NO_THROW(CreateDataFolders(folder / "plain" / "Talvero"));
    WriteBytes(folder / "Talvero", "");
    EXPECT_NO_THROW(CreateDataFolders(folder / "Talvero"));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Talvero", "plain"}));
}

}  // namespace
}  // namespace talvero
