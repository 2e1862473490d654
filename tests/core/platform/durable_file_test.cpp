#include "platform/durable_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace talvero {
namespace {

namespace fs = std::filesystem;

// The system's calls, logged; one step can be made to fail, and writes can be cut short as a
// nearly full disk does.
class RecordingCalls : public FileCalls {
  public:
    std::vector<std::string> log;
    std::string failAt;  // "Create", "Write", "Sync", "Close", "Rename", "SyncFolder"
    int failWith = EIO;
    std::size_t writeChunk = 0;  // 0: as much as asked

    int Create(const fs::path& file, const fs::path& like, Handle& h) override {
        log.push_back("Create");
        if (failAt == "Create") return failWith;
        temp = file;
        return System().Create(file, like, h);
    }
    int Write(Handle h, const char* data, std::size_t size, std::size_t& written) override {
        log.push_back("Write");
        if (failAt == "Write") return failWith;
        return System().Write(h, data, writeChunk ? std::min(size, writeChunk) : size, written);
    }
    int Sync(Handle h) override { return Step("Sync", [&] { return System().Sync(h); }); }
    int Close(Handle h) override { return Step("Close", [&] { return System().Close(h); }); }
    int Rename(const fs::path& from, const fs::path& to) override {
        return Step("Rename", [&] { return System().Rename(from, to); });
    }
    int SyncFolder(const fs::path& folder) override {
        return Step("SyncFolder", [&] { return System().SyncFolder(folder); });
    }
    void Remove(const fs::path& file) override {
        log.push_back("Remove");
        System().Remove(file);
    }
    fs::path temp;

  private:
    template <class F>
    int Step(const char* name, F real) {
        log.push_back(name);
        // A failed close still closes the handle, as the system's does.
        if (failAt == name) {
            if (failAt == "Close") real();
            return failWith;
        }
        return real();
    }
};

class DurableFileTest : public ::testing::Test {
  protected:
    DurableFileTest() {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("talvero-durable-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_);
    }
    ~DurableFileTest() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        return names;
    }
    fs::path dir_;
};

// The data is on the disk before the rename, and the rename before the write counts as done:
// a crash can only leave the old file or the new one.
TEST_F(DurableFileTest, DataAndRenameReachTheDiskInOrder) {
    RecordingCalls calls;
    calls.writeChunk = 3;  // short writes go on where they stopped
    const fs::path target = dir_ / "page.html";
    WriteFileDurably(target, "0123456789", calls);
    EXPECT_EQ(Read(target), "0123456789");
    EXPECT_EQ(calls.log, (std::vector<std::string>{"Create", "Write", "Write", "Write", "Write", "Sync",
                                                   "Close", "Rename", "SyncFolder"}));
    EXPECT_EQ(Names(), std::vector<std::string>{"page.html"});
    EXPECT_EQ(calls.temp.parent_path(), dir_);  // the rename stays on one file system
}

// A step that fails: the old file stays whole, no temporary is left, and the error names the
// file and the system's reason.
TEST_F(DurableFileTest, AFailedStepLeavesTheOldFileAndSaysWhy) {
    const struct {
        const char* step;
        int error;
    } cases[] = {{"Create", EACCES}, {"Write", ENOSPC}, {"Write", EFBIG}, {"Sync", EIO},
                 {"Close", EIO},     {"Rename", EACCES}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " " + std::to_string(c.error));
        const fs::path target = dir_ / "report.pdf";
        WriteFileDurably(target, "old");
        RecordingCalls calls;
        calls.failAt = c.step;
        calls.failWith = c.error;
        try {
            WriteFileDurably(target, "new and longer", calls);
            ADD_FAILURE() << "reported as written";
        } catch (const FileWriteError& e) {
            EXPECT_EQ(e.path1(), target);
            EXPECT_EQ(e.error(), c.error);
        }
        EXPECT_EQ(Read(target), "old");
        EXPECT_EQ(Names(), std::vector<std::string>{"report.pdf"});
    }
}

// A folder the file system cannot flush leaves the rename to it; any other failure to flush
// means the write may not survive a crash, and is reported.
TEST_F(DurableFileTest, FolderFlush) {
    for (int error : {EINVAL, EIO}) {
        RecordingCalls calls;
        calls.failAt = "SyncFolder";
        calls.failWith = error;
        const fs::path target = dir_ / "summary.csv";
        bool reported = false;
        try {
            WriteFileDurably(target, "a,b\n", calls);
        } catch (const FileWriteError& e) {
            reported = true;
            EXPECT_EQ(e.error(), EIO);
        }
        EXPECT_EQ(reported, error == EIO);
    }
}

TEST_F(DurableFileTest, TheRealSystemWritesAndReplaces) {
    const fs::path target = dir_ / "traj.bmp";
    WriteFileDurably(target, std::string(100000, 'x'));
    WriteFileDurably(target, "BM");
    EXPECT_EQ(Read(target), "BM");
    EXPECT_EQ(Names(), std::vector<std::string>{"traj.bmp"});
    // A folder that is not there: nothing written, the reason said.
    try {
        WriteFileDurably(dir_ / "missing" / "x.html", "x");
        ADD_FAILURE() << "reported as written";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.error(), ENOENT);
    }
}

}  // namespace
}  // namespace talvero
