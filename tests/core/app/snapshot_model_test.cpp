/*
 * Tests SnapshotModel, which captures the map or the period area into working bitmaps and shows
 * the map shot on the board. It can also copy a shot to a file the user names. FakeHost counts
 * captures, records every save request and can make a copy break off after writing part of its
 * target. The tests check the proposed names, overwriting, a cancelled prompt and a failed
 * capture. They also check that a failed copy leaves the chosen file intact, and what happens when
 * the working picture is missing.
 */
#include "app/snapshot_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "window_fixture.h"

namespace talvero {
namespace {

// The map capture always writes a file, with contents that depend on `mapShown`, so a test can
// tell which shot was copied.
struct FakeHost : SnapshotHost {
    bool CaptureMapBrowser(const std::filesystem::path& file) override {
        std::ofstream(file, std::ios::binary) << (mapShown ? "BM map" : "BM blank");
        ++mapCaptures;
        return mapShown;
    }
    bool CapturePeriodArea(const std::filesystem::path& file) override {
        ++periodCaptures;
        if (periodWorks) std::ofstream(file, std::ios::binary) << "BM period";
        return periodWorks;
    }
    std::optional<std::filesystem::path> AskSaveName(const SaveDialogRequest& r) override {
        requests.push_back(r);
        return answer;
    }
    // On failure it writes partial content to whatever target it is handed, then throws. Otherwise
    // it defers to the base copy.
    void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (failCopy) {
            std::ofstream(to) << "half";  // a copy that broke off
            throw std::runtime_error("device full");
        }
        SnapshotHost::CopyFile(from, to);
    }
    bool mapShown = true, periodWorks = true, failCopy = false;
    int mapCaptures = 0, periodCaptures = 0;
    std::optional<std::filesystem::path> answer;
    std::vector<SaveDialogRequest> requests;
};

std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Snapshots : public test::WindowTest {
protected:
    // Builds a fresh window, context and model. `data_` belongs to the fixture, so a test can set
    // `eco_save` after this call.
    SnapshotModel& Model() {
        MainWindowModel& w = Window();
        ctx_ = std::make_unique<WindowContext>(
            WindowContext{w.board(), w.charts(), data_, w.ini(), desktop_, env_});
        snapshots_ = std::make_unique<SnapshotModel>(*ctx_, host_);
        return *snapshots_;
    }
    WindowData data_;
    std::unique_ptr<WindowContext> ctx_;
    std::unique_ptr<SnapshotModel> snapshots_;
    FakeHost host_;
};

TEST_F(Snapshots, MapCaptureShowsTheThumbnailAndEnablesSaving) {
    SnapshotModel& m = Model();
    // Saving stays disabled until a first capture.
    EXPECT_FALSE(ctx_->board.Enabled(ui::kMapSaveImageButton));
    m.sButtonM5Click();
    EXPECT_EQ(host_.mapCaptures, 1);
    EXPECT_EQ(Read(root_ / "shot.bmp"), "BM map");
    // The thumbnail's board text is the path of the working shot.
    EXPECT_EQ(ctx_->board.Text(ui::kMapSnapshotImage), (root_ / "shot.bmp").string());
    EXPECT_TRUE(ctx_->board.Enabled(ui::kMapSaveImageButton));
    // Without a map page the blank picture is shown all the same.
    host_.mapShown = false;
    m.sButtonM5Click();
    EXPECT_EQ(Read(root_ / "shot.bmp"), "BM blank");
}

TEST_F(Snapshots, SavingTheMapProposesTheEconomicNumberAndCopies) {
    SnapshotModel& m = Model();
    data_.eco_save = "117";
    m.sButtonM5Click();
    host_.answer = root_ / "copia.bmp";
    EXPECT_EQ(m.OfferSnapshotCopy(ShotKind::Map), root_ / "copia.bmp");
    ASSERT_EQ(host_.requests.size(), 1u);
    // The proposal is `eco_save` followed by `_mapa.bmp`.
    EXPECT_EQ(host_.requests[0].fileName, "117_mapa.bmp");
    EXPECT_EQ(host_.requests[0].title, "Mapa");
    EXPECT_EQ(host_.requests[0].filter, "Bitmaps (*.bmp)|*.bmp");
    EXPECT_EQ(Read(root_ / "copia.bmp"), "BM map");
    // Again: same proposal, the copy is overwritten.
    host_.mapShown = false;
    m.sButtonM5Click();
    // sButtonM4Click leads to the same map save prompt, and its copy replaces the earlier one.
    m.sButtonM4Click();
    EXPECT_EQ(host_.requests[1].fileName, "117_mapa.bmp");
    EXPECT_EQ(Read(root_ / "copia.bmp"), "BM blank");
    // No `.part` file is left behind after the overwrite.
    EXPECT_FALSE(std::filesystem::exists(root_ / "copia.bmp.part"));
}

TEST_F(Snapshots, PeriodCaptureProposesTheStartStamp) {
    SnapshotModel& m = Model();
    data_.eco_save = "117";
    ctx_->board.SetText(ui::kPeriodStartLabel, "01/05/2013 14:30");
    host_.answer = root_ / "det.bmp";
    m.sButtonL4Click();
    EXPECT_EQ(host_.periodCaptures, 1);
    ASSERT_EQ(host_.requests.size(), 1u);
    // "01/05/2013 14:30" loses its separators, giving date 01052013 and time 1430 after `Det_` and
    // the number.
    EXPECT_EQ(host_.requests[0].fileName, "Det_117_01052013_1430.bmp");
    EXPECT_EQ(Read(root_ / "det.bmp"), "BM period");
    // Before any period analysis and without a number.
    data_.eco_save.clear();
    ctx_->board.SetText(ui::kPeriodStartLabel, "");
    // With both parts empty only the separators remain.
    EXPECT_EQ(m.ProposedName(ShotKind::Period), "Det__.bmp");
    EXPECT_EQ(m.ProposedName(ShotKind::Map), "_mapa.bmp");
}

TEST_F(Snapshots, CancelFailedCaptureAndFailedCopy) {
    SnapshotModel& m = Model();
    // Cancelled: nothing written.
    m.sButtonL4Click();
    EXPECT_EQ(host_.requests.size(), 1u);
    EXPECT_TRUE(desktop_.messages.empty());
    // A capture that failed offers nothing: the older shot2.bmp is not this period.
    host_.periodWorks = false;
    // A failed capture never reaches the prompt, so the request count stays at one.
    m.sButtonL4Click();
    EXPECT_EQ(host_.requests.size(), 1u);
    // A copy that breaks off leaves the chosen file as it was and says why.
    host_.periodWorks = true;
    host_.failCopy = true;
    std::ofstream(root_ / "old.bmp") << "old picture";
    host_.answer = root_ / "old.bmp";
    m.sButtonL4Click();
    EXPECT_EQ(Read(root_ / "old.bmp"), "old picture");
    EXPECT_FALSE(std::filesystem::exists(root_ / "old.bmp.part"));
    ASSERT_EQ(desktop_.messages.size(), 1u);
    // The message is a fixed Spanish prefix followed by the exception's text.
    EXPECT_EQ(desktop_.messages[0], "No se pudo guardar la imagen: device full");
}

TEST_F(Snapshots, MissingWorkingFileIsReportedAndSavingOntoItselfIsHarmless) {
    SnapshotModel& m = Model();
    host_.answer = root_ / "x.bmp";
    // With no working shot.bmp, the copy returns nothing, reports once and creates no target.
    EXPECT_FALSE(m.OfferSnapshotCopy(ShotKind::Map));  // no shot.bmp yet
    EXPECT_EQ(desktop_.messages.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(root_ / "x.bmp"));

    m.sButtonM5Click();
    // Choosing the working file itself as the target leaves its content unchanged.
    host_.answer = root_ / "shot.bmp";
    EXPECT_EQ(m.OfferSnapshotCopy(ShotKind::Map), root_ / "shot.bmp");
    EXPECT_EQ(Read(root_ / "shot.bmp"), "BM map");
}

}  // namespace
}  // namespace talvero
