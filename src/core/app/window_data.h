// The data the main window owns: the loaded file, the records under analysis and the
// results of the last run. Shared by the page classes of the main window model.
#pragma once

#include <string>
#include <vector>

#include "analysis/consumption.h"
#include "analysis/fuel_events.h"
#include "analysis/usage.h"
#include "pages/chart_model.h"
#include "records/fgr_load.h"

namespace talvero {

struct WindowData {
    // The file in force (replaced only by a load that succeeded).
    LoadedFile file;
    bool loaded = false;
    // The records under analysis: the whole file or a day or period of it. The whole-file
    // list is held once: here while it is under analysis, else parked in file.list.
    RecordList list;
    const RecordList& WholeFile() const { return file.list.empty() ? list : file.list; }
    DateTime dateli = 0, datelf = 0;  // first and last record time of list
    std::string eco_save;             // economic number of the vehicle

    // Calendar choice.
    DateTime selectedDay = 0;
    DateTime datepi = 0, datepf = 0;

    // Results of the last run.
    std::vector<int> levels;           // L(i) of list
    // Fields of every record of list that a stage of the current run has read without error,
    // for its later stages, which then need not convert every line again. The run empties
    // them first and drops them after their last reader; each is complete (one entry per
    // record of list) or empty.
    struct RunColumns {
        UsageReadings usage;              // speeds and engine, from the usage stage
        std::vector<TankReadings> tanks;  // from the consumption stage
        std::vector<uint8_t> gpsFix;      // RecordHasGpsFix, from the map tab stage
    } columns;
    // What the run keeps of every record of list for the handlers after it: the graph page's
    // points (the times, the tanks, the total coloured where the engine ran, the speeds), in
    // Chart1's own stores, and the usage states. Set by a run that read every record without
    // error, emptied when list changes.
    struct KeptRecords {
        SeriesPoints tank1, tank2, tank3, total, speed;
        std::vector<UsageState> states;
        bool Complete(size_t records) const {
            return states.size() == records && total.size() == records &&
                   tank1.size() == records && tank2.size() == records &&
                   tank3.size() == records && speed.size() == records;
        }
    } kept;
    UsageCounts usage;
    ConsumptionFigures consumption;
    std::vector<FuelEvent> refills;    // listchar, listchat, listcha, listchav, listchagps
    std::vector<FuelEvent> drops;      // listdisr, listdist, listdis, listdisv, listdisgps
};

}  // namespace talvero
