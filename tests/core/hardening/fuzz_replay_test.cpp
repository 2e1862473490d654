// Replays the fuzzers' seed inputs and every input a fuzzer once broke the core with
// (tests/fuzz/corpus/HARNESS, tests/fuzz/regressions/HARNESS) through the same targets the
// fuzzers run, so a fixed fault stays fixed in the normal build. scripts/fuzz.sh says how to
// add a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../../fuzz/fgr_long_target.h"
#include "../../../fuzz/fgr_run_target.h"
#include "../../../fuzz/ini_document_target.h"
#include "../../../fuzz/record_fields_target.h"
#include "records/fgr_load.h"

namespace talvero::test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Inputs(const std::string& harness) {
    std::vector<fs::path> files;
    for (const char* kind : {"corpus", "regressions"}) {
        fs::path dir = fs::path(TALVERO_SOURCE_DIR) / "tests" / "fuzz" / kind / harness;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <class Run>
void ReplayAll(const std::string& harness, size_t atLeast, Run run) {
    std::vector<fs::path> files = Inputs(harness);
    EXPECT_GE(files.size(), atLeast) << "inputs of " << harness << " are missing";
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        try {
            run(Bytes(file));
        } catch (const std::exception& e) {
            ADD_FAILURE() << typeid(e).name() << ": " << e.what();
        }
    }
}

TEST(FuzzReplay, RecordFields) {
    ReplayAll("record_fields", 5, [](const std::string& b) { fuzz::RunRecordFields(b); });
}

TEST(FuzzReplay, IniDocument) {
    ReplayAll("ini_document", 3, [](const std::string& b) { fuzz::RunIniDocument(b); });
}

TEST(FuzzReplay, FgrRun) {
    fuzz::FgrRunSite site;
    ReplayAll("fgr_run", 5, [&](const std::string& b) { fuzz::RunFgrFile(site, b); });
}

TEST(FuzzReplay, FgrLong) {
    fuzz::FgrRunSite site;
    ReplayAll("fgr_long", 5, [&](const std::string& b) { fuzz::RunLongFgrFile(site, b); });
}

// Each seed of fgr_long stands for a long file that loads: the harness reaches the sizes a
// byte-level fuzzer does not.
TEST(FuzzReplay, FgrLongSeedsGrowIntoLongFiles) {
    for (const fs::path& file : Inputs("fgr_long")) {
        if (file.parent_path().parent_path().filename() != "corpus") continue;
        SCOPED_TRACE(file.string());
        const std::string bytes = Bytes(file);
        const std::string expanded = fuzz::ExpandLongFile(bytes);
        const auto length = static_cast<unsigned char>(bytes[0]);
        const LoadResult r = LoadFgr(expanded, file.string());
        ASSERT_TRUE(std::holds_alternative<LoadedFile>(r)) << std::get<LoadError>(r).Summary();
        EXPECT_EQ(std::get<LoadedFile>(r).table.size(), 30u + length * length / 2);
        EXPECT_GT(expanded.size(), bytes.size() * 30);
    }
}

}  // namespace
}  // namespace talvero::test
