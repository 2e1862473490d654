#include "report/report_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "report/snapshot_names.h"

namespace talvero {
namespace {

TEST(PdfFileName, ReplacesTheExtensionAfterTheLastDot) {
    struct Case {
        const char* name;
        const char* pdf;
    } cases[] = {
        {"eco15.fgr", "eco15.pdf"},       {"a.gz", "a.pdf"},  // not "apdf"
        {"a.tar.gz", "a.tar.pdf"},        {"eco15", "eco15.pdf"},
        {"eco15.FGR", "eco15.pdf"},       {"a.", "a.pdf"},
        {"run 2013.05.01.fgr", "run 2013.05.01.pdf"},
        {"dir.v2/eco15", "dir.v2/eco15.pdf"},  // a dot of the folder is not an extension
        {"C:\\datos.x\\eco", "C:\\datos.x\\eco.pdf"},
        {"ab", "ab.pdf"},                 {"", ".pdf"},
    };
    for (const Case& c : cases) EXPECT_EQ(PdfFileName(c.name), c.pdf) << c.name;
}

class ReportFolder : public ::testing::Test {
protected:
    ReportFolder() {
        root_ = std::filesystem::temp_directory_path() /
                ("talvero-report-files-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(root_ / "data" / "pdf");
        std::filesystem::create_directories(root_ / "cwd");
    }
    ~ReportFolder() override {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A folder that can never be written, even by root: its parent is a regular file.
    std::filesystem::path Unwritable() {
        std::ofstream(root_ / "plain-file") << "x";
        return root_ / "plain-file" / "cwd";
    }
    std::filesystem::path root_;
};

TEST_F(ReportFolder, WritabilityIsTriedAndLeavesNothingBehind) {
    EXPECT_TRUE(IsWritableDirectory(root_ / "cwd"));
    EXPECT_TRUE(std::filesystem::is_empty(root_ / "cwd"));
    EXPECT_FALSE(IsWritableDirectory(Unwritable()));
    EXPECT_FALSE(IsWritableDirectory(root_ / "missing"));
    EXPECT_FALSE(IsWritableDirectory(root_ / "plain-file"));  // a file, not a folder
}

TEST_F(ReportFolder, TargetIsTheWorkingDirectoryWhenItCanBeWritten) {
    ReportTargetChoice t = ReportTarget(root_ / "cwd", root_ / "data", "eco15.pdf");
    EXPECT_EQ(t.file, root_ / "cwd" / "eco15.pdf");
    EXPECT_FALSE(t.fellBack);
}

TEST_F(ReportFolder, TargetFallsBackToThePdfFolder) {
    ReportTargetChoice t = ReportTarget(Unwritable(), root_ / "data", "eco15.pdf");
    EXPECT_EQ(t.file, root_ / "data" / "pdf" / "eco15.pdf");
    EXPECT_TRUE(t.fellBack);
}

// The name comes from the data file's as UTF-8 text, and keeps its letters on every platform.
TEST_F(ReportFolder, TargetKeepsANameOutsideAscii) {
    const std::filesystem::path name(u8"camión ñ 日本.pdf");
    for (bool writable : {true, false}) {
        const std::filesystem::path cwd = writable ? root_ / "cwd" : Unwritable();
        ReportTargetChoice t = ReportTarget(cwd, root_ / "data", "camión ñ 日本.pdf");
        EXPECT_EQ(t.file, (writable ? cwd : root_ / "data" / "pdf") / name);
    }
}

TEST(SnapshotNames, ProposalsFromEconomicNumberAndPeriodStart) {
    EXPECT_EQ(MapShotName("117"), "117_mapa.bmp");
    EXPECT_EQ(PeriodShotName("117", "01/05/2013 14:30"), "Det_117_01052013_1430.bmp");
    EXPECT_EQ(PeriodStamp("01/05/2013 14:30"), "01052013_1430");
    // No economic number yet / no period analysed yet.
    EXPECT_EQ(MapShotName(""), "_mapa.bmp");
    EXPECT_EQ(PeriodShotName("", "01/05/2013 14:30"), "Det__01052013_1430.bmp");
    EXPECT_EQ(PeriodShotName("117", ""), "Det_117_.bmp");
    // A number from the data file never leads the proposal into another folder.
    EXPECT_EQ(MapShotName("../a\\b:c*?\"<>|"), ".._a_b_c_______mapa.bmp");
    EXPECT_EQ(ShotFile("/d", ShotKind::Map), std::filesystem::path("/d/shot.bmp"));
    EXPECT_EQ(ShotFile("/d", ShotKind::Period), std::filesystem::path("/d/shot2.bmp"));
}

}  // namespace
}  // namespace talvero
