// Geofences and markers by the ten thousand: the start-up that lists geo.ini and mar.ini, and
// one save and one delete of each as the user clicks them (the list refreshed after each, as
// the program does). The files are an hour old at start-up, as a session's files are; a save
// or a delete works on the file the program wrote moments before.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "bench_files.h"
#include "settings/data_root.h"

namespace talvero::bench {
namespace {

namespace fs = std::filesystem;

void WriteOld(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

// geo.ini and mar.ini of `count` entries each, laid out as the program writes them.
AppEnvironment MapListsEnvironment(int count) {
    AppEnvironment env = BenchEnvironment("map-lists-" + std::to_string(count));
    std::string geo, mar;
    for (int i = 0; i < count; ++i) {
        const std::string name = "Lugar " + std::to_string(i);
        const std::string la = std::to_string(19 + (i % 1000) * 0.001);
        const std::string lo = std::to_string(-99 - (i / 1000) * 0.01);
        if (i) geo += "\n", mar += "\n";
        geo += "[" + name + "]\nname=" + name + "\nla=" + la + "\nlo=" + lo +
               "\nrad=" + std::to_string(100 + i % 5000) + "\nauth=" + (i % 2 ? "1" : "0") + "\n";
        mar += "[" + name + "]\nname=" + name + "\nla=" + la + "\nlo=" + lo +
               "\nico=" + std::to_string(1 + i % 9) + "x\n";
    }
    WriteOld(GeoPath(env.dataRoot), geo);
    WriteOld(MarPath(env.dataRoot), mar);
    // config.ini as a first start leaves it, so that start-up writes nothing.
    WriteOld(ConfigPath(env.dataRoot),
             "[lang]\nes=1\nen=0\nfr=0\n\n[tank]\ncons=90\ndis=50\n\n[vehi]\ntype=0\n\n[map]\n"
             "la=23\nlo=-102\nzoom=5\nvolt=0\n");
    return env;
}

struct MapWindow {
    explicit MapWindow(int count) : model(desktop, MapListsEnvironment(count)) {
        model.FormCreate();
        model.FormShow();
    }
    StageClock desktop;
    MainWindowModel model;
};

// One window for the saves and deletes of a count: its lists are loaded once.
MapWindow& Window(int count) {
    static std::map<int, std::unique_ptr<MapWindow>> windows;
    auto& w = windows[count];
    if (!w) w = std::make_unique<MapWindow>(count);
    return *w;
}

int Items(MainWindowModel& m, ElementId list) {
    return static_cast<int>(m.board().Get(list).items.size());
}

// The user's "Save" of a new geofence; the radius changes every time so that every click
// writes the file.
void SaveGeofence(MainWindowModel& m, int i) {
    Board& b = m.board();
    b.SetText(ui::kMapNewGeofenceNameEdit, "Nueva");
    b.SetText(ui::kMapNewGeofenceRadiusEdit, std::to_string(100 + i % 1000));
    b.SetText(ui::kMapNewGeofencePositionLabel, "19.5,-99.5");
    m.pages().map.geofences.sButtonM13Click();
}

void SaveMarker(MainWindowModel& m, int i) {
    Board& b = m.board();
    b.SetText(ui::kMapNewMarkerNameEdit, "Nuevo");
    b.SetText(ui::kMapNewMarkerPositionLabel, "19.5,-99." + std::to_string(100 + i % 1000));
    m.pages().map.markers.sButtonM16Click();
}

void BM_MapLists_StartUp(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const AppEnvironment env = MapListsEnvironment(count);
    for (auto _ : state) {
        StageClock desktop;
        MainWindowModel model(desktop, env);
        model.FormCreate();
        model.FormShow();
        if (Items(model, ui::kMapGeofenceList) != count ||
            Items(model, ui::kMapMarkerList) != count)
            state.SkipWithError("the lists are not complete");
    }
}

void BM_MapLists_SaveGeofence(benchmark::State& state) {
    MainWindowModel& m = Window(static_cast<int>(state.range(0))).model;
    int i = 0;
    for (auto _ : state) SaveGeofence(m, i++);
    state.counters["lines"] = Items(m, ui::kMapGeofenceList);
}

void BM_MapLists_DeleteGeofence(benchmark::State& state) {
    MainWindowModel& m = Window(static_cast<int>(state.range(0))).model;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SaveGeofence(m, i++);
        const auto& sections = m.pages().map.geofences.listgeo();
        const auto at = std::find(sections.begin(), sections.end(), "Nueva");
        m.board().SetItemIndex(ui::kMapGeofenceList, static_cast<int>(at - sections.begin()));
        state.ResumeTiming();
        m.pages().map.geofences.sButtonM15Click();
    }
    state.counters["lines"] = Items(m, ui::kMapGeofenceList);
}

void BM_MapLists_SaveMarker(benchmark::State& state) {
    MainWindowModel& m = Window(static_cast<int>(state.range(0))).model;
    int i = 0;
    for (auto _ : state) SaveMarker(m, i++);
    state.counters["lines"] = Items(m, ui::kMapMarkerList);
}

void BM_MapLists_DeleteMarker(benchmark::State& state) {
    MainWindowModel& m = Window(static_cast<int>(state.range(0))).model;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SaveMarker(m, i++);
        const auto& sections = m.pages().map.markers.listmar();
        const auto at = std::find(sections.begin(), sections.end(), "Nuevo");
        m.board().SetItemIndex(ui::kMapMarkerList, static_cast<int>(at - sections.begin()));
        state.ResumeTiming();
        m.pages().map.markers.sButtonM18Click();
    }
    state.counters["lines"] = Items(m, ui::kMapMarkerList);
}

}  // namespace

// 10,000 of each: the size the targets are set for (a list under 300 ms, a save under 100 ms).
BENCHMARK(BM_MapLists_StartUp)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MapLists_SaveGeofence)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MapLists_DeleteGeofence)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MapLists_SaveMarker)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MapLists_DeleteMarker)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace talvero::bench
