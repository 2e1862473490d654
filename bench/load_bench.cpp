// Load and day/period rebuild against the baseline that only reads the file and splits it
// into lines: every ratio compare.py prints is taken against BM_Baseline_ReadSplit.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "bench_files.h"
#include "records/fgr_load.h"
#include "records/selection.h"
#include "records/text_lines.h"

namespace talvero::bench {
namespace {

// Sizes the string from the end position, then fills it in one read, so the baseline pays for one
// allocation and one read.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(0, std::ios::end);
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Only counts lines; DoNotOptimize keeps the count live so the loop is not dropped.
void BM_Baseline_ReadSplit(benchmark::State& state) {
    const std::string& path = SimulatedFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::string bytes = ReadAll(path);
        StringSource source(bytes);
        LineReader reader(source, TextEncoding::Utf8);
        TextLine line;
        size_t count = 0;
        while (reader.Next(line)) ++count;
        benchmark::DoNotOptimize(count);
    }
}

void BM_Load(benchmark::State& state) {
    const std::string& path = SimulatedFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto r = LoadFgrFile(path);
        // LoadFgrFile returns a variant; anything other than LoadedFile counts as a failed load.
        if (!std::holds_alternative<LoadedFile>(r)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(r);
    }
}

void BM_LoadAndRebuild(benchmark::State& state) {
    const std::string& path = SimulatedFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto r = LoadFgrFile(path);
        auto& f = std::get<LoadedFile>(r);
        // The widest choice a user can make: the whole file as a period.
        auto chosen = SelectPeriod(f.table, f.datei, f.datef);
        // Passing the data pointer keeps the selection from being optimised away.
        benchmark::DoNotOptimize(chosen.time.data());
    }
}

// Loads once outside the loop, so only selecting the day at datef from the table is timed.
void BM_RebuildDay(benchmark::State& state) {
    auto r = LoadFgrFile(SimulatedFile(static_cast<int>(state.range(0))));
    auto& f = std::get<LoadedFile>(r);
    for (auto _ : state) {
        auto chosen = SelectDay(f.table, f.datef);
        benchmark::DoNotOptimize(chosen.time.data());
    }
}

// Each benchmark runs at 1, 30 and 365 days, so ratios against the baseline can be read at each
// size.
BENCHMARK(BM_Baseline_ReadSplit)->Arg(1)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(1)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndRebuild)->Arg(1)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildDay)->Arg(1)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvero::bench

// Supplies main, which runs every registered benchmark.
BENCHMARK_MAIN();
