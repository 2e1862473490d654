// libFuzzer entry: a few records grown into a long file, then the window's load, run and handlers.
#include <cstddef>
#include <cstdint>

#include "fgr_long_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static talvero::fuzz::FgrRunSite site;
    talvero::fuzz::RunLongFgrFile(site, {reinterpret_cast<const char*>(data), size});
    return 0;
}
