// A load or a run that runs out of memory: the failure is a message in the user's language and
// the file analysed before stays in force. operator new is replaced here so that one large
// allocation can be made to fail on purpose; this program is left out of the sanitizer build,
// whose allocator aborts instead of throwing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <string>

#include "app/main_window_model.h"
#include "fgr_sim.h"
#include "lang/messages.h"
#include "records/fgr_load.h"

namespace {

// The `failAt`-th allocation of at least kLarge bytes after arming throws; the rest go through.
constexpr std::size_t kLarge = 64u << 10;
std::atomic<int> g_largeLeft{0};

void* Allocate(std::size_t n) {
    if (n >= kLarge && g_largeLeft.load() > 0 && --g_largeLeft == 0) throw std::bad_alloc();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

void Arm(int failAt) { g_largeLeft = failAt; }
void Disarm() { g_largeLeft = 0; }

}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace talvero {
namespace {

namespace fs = std::filesystem;

class AllocationFailure : public ::testing::Test {
  protected:
    AllocationFailure() {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("talvero-memory-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root_);
        fgrsim::Options o;
        o.days = 30;
        o.seed = 9;
        big_ = Write("mes.fgr", fgrsim::Generate(o));
        o.days = 2;
        small_ = Write("dias.fgr", fgrsim::Generate(o));
    }
    ~AllocationFailure() override {
        Disarm();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(root_ / name, std::ios::binary) << text;
        return (root_ / name).string();
    }
    fs::path root_;
    std::string big_, small_;
};

// Whichever large allocation of the load fails, the load says so; past the last one it loads.
TEST_F(AllocationFailure, TheLoadSaysThereIsNotEnoughMemory) {
    bool loadedOnce = false;
    for (int failAt = 1; failAt <= 100 && !loadedOnce; ++failAt) {
        SCOPED_TRACE(failAt);
        Arm(failAt);
        LoadResult r = LoadFgrFile(big_);
        Disarm();
        if (const auto* e = std::get_if<LoadError>(&r)) {
            EXPECT_EQ(e->kind, LoadError::Kind::OutOfMemory);
            EXPECT_EQ(LoadErrorMessage(Lang::en, *e),
                      big_ + ": there is not enough memory to load the file (3 MB); the previous analysis stays");
        } else {
            loadedOnce = true;
        }
    }
    EXPECT_TRUE(loadedOnce);
}

struct RecordingDesktop : Desktop {
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void OpenDocument(const std::filesystem::path&) override {}
    void RestartProgram() override {}
    void Progress(int) override {}
    std::vector<std::string> messages;
};

// In the window: the file analysed before stays, with its results, whether the new file's load
// or its run ran out of memory.
TEST_F(AllocationFailure, TheWindowKeepsTheFileBefore) {
    std::ofstream(root_ / "config.ini") << "[lang]\nes=1\nen=0\nfr=0\n";
    RecordingDesktop desktop;
    AppEnvironment env;
    env.dataRoot = root_;
    MainWindowModel m(desktop, env);
    m.FormCreate();
    ASSERT_TRUE(m.sButtonFgrClick(small_));
    const size_t records = m.data().Records().size();
    // How many large allocations one click makes; each of them fails in turn. A failure the
    // standard library absorbs (a shrink that is only a request) loads the file all the same.
    Arm(1 << 30);
    ASSERT_TRUE(m.sButtonFgrClick(big_));
    const int allocations = (1 << 30) - g_largeLeft.load();
    Disarm();
    ASSERT_TRUE(m.sButtonFgrClick(small_));
    int inTheLoad = 0, inTheRun = 0;
    for (int failAt = 1; failAt <= allocations; ++failAt) {
        SCOPED_TRACE(failAt);
        Arm(failAt);
        const bool loaded = m.sButtonFgrClick(big_);
        Disarm();
        if (loaded) {
            ASSERT_TRUE(m.sButtonFgrClick(small_));
            continue;
        }
        EXPECT_EQ(m.data().file.fileName, "dias.fgr");
        EXPECT_EQ(m.data().Records().size(), records);
        ASSERT_FALSE(desktop.messages.empty());
        EXPECT_NE(desktop.messages.back().find("no hay memoria suficiente"), std::string::npos)
            << desktop.messages.back();
        ++(desktop.messages.back().find("para cargar el archivo") != std::string::npos ? inTheLoad : inTheRun);
        desktop.messages.clear();
    }
    EXPECT_GT(inTheLoad, 0);
    EXPECT_GT(inTheRun, 0);
}

}  // namespace
}  // namespace talvero
