// libFuzzer entry: a .fgr file through the main window's load, analysis run and handlers.
#include <cstddef>
#include <cstdint>

#include "fgr_run_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One data folder for the process: start-up writes config.ini once, later inputs find it.
    static talvero::fuzz::FgrRunSite site;
    talvero::fuzz::RunFgrFile(site, {reinterpret_cast<const char*>(data), size});
    return 0;
}
