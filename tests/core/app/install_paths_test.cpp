/*
 * Tests how the install paths are found. FindWebFolder looks from the executable's folder for a
 * web folder, FolderUrl turns a folder into a file URL ending in a slash, and ExecutableFile
 * reports the running program. Each test gets its own folder under the system temp directory,
 * which is removed afterwards.
 */
#include "app/install_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace talvero {
namespace {

namespace fs = std::filesystem;

class InstallPathsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A random number in the folder name keeps separate runs apart; TearDown removes
        // everything made under it.
        root_ = fs::temp_directory_path() /
                ("talvero-install-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

// Each layout the program can be found in, with the web folder it must use.
TEST_F(InstallPathsTest, WebFolderFoundFromTheExecutable) {
    struct Case {
        const char* what;
        std::vector<const char*> folders;  // made under the root
        const char* file;                  // a plain file made under the root, or ""
        const char* exeDir;
        const char* expected;  // "" for none
    } cases[] = {
        {"a Linux prefix",
         {"usr/bin", "usr/share/talvero-analyse/web"},
         "",
         "usr/bin",
         "usr/share/talvero-analyse/web"},
        {"a Windows folder", {"app/web"}, "", "app", "app/web"},
        {"beside wins over the prefix",
         {"p/bin/web", "p/share/talvero-analyse/web"},
         "",
         "p/bin",
         "p/bin/web"},
        {"another program's share", {"q/bin", "q/share/other/web"}, "", "q/bin", ""},
        {"a file named web", {"r/bin"}, "r/bin/web", "r/bin", ""},
        {"nothing at all", {"s/bin"}, "", "s/bin", ""},
    };
    // All cases build under the same root, each under its own top folder, so earlier cases leave
    // nothing that a later one could find.
    for (const Case& c : cases) {
        for (const char* f : c.folders) fs::create_directories(root_ / f);
        // An empty file field means no plain file is made.
        if (*c.file) std::ofstream(root_ / c.file) << "x";
        const auto found = FindWebFolder(root_ / c.exeDir);
        if (*c.expected) {
            ASSERT_TRUE(found) << c.what;
            // The expected path is compared in lexically normal form, so the found folder must
            // come back without '.' or '..' steps.
            EXPECT_EQ(*found, (root_ / c.expected).lexically_normal()) << c.what;
        } else {
            EXPECT_FALSE(found) << c.what << ": " << found.value_or("");
        }
    }
    // An empty executable folder finds nothing.
    EXPECT_FALSE(FindWebFolder(""));
}

TEST(InstallPaths, FolderUrls) {
    EXPECT_EQ(FolderUrl("/usr/share/talvero-analyse/web"),
              "file:///usr/share/talvero-analyse/web/");
    // A trailing slash that is already there is not doubled.
    EXPECT_EQ(FolderUrl("/opt/x/"), "file:///opt/x/");
    // Non-ASCII letters are kept as they are in the URL.
    EXPECT_EQ(FolderUrl(fs::path(u8"/home/José/web")), "file:///home/José/web/");
#ifdef _WIN32
    EXPECT_EQ(FolderUrl("C:\\Talvero\\web"), "file:///C:/Talvero/web/");
#endif
}

TEST(InstallPaths, TheRunningExecutableIsKnown) {
    const fs::path exe = ExecutableFile();
    ASSERT_FALSE(exe.empty());
    EXPECT_TRUE(exe.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(exe)) << exe;
}

}  // namespace
}  // namespace talvero
