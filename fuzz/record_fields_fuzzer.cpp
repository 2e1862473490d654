// libFuzzer entry: one line of hostile text through every record accessor.
#include <cstddef>
#include <cstdint>

#include "record_fields_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    talvero::fuzz::RunRecordFields({reinterpret_cast<const char*>(data), size});
    return 0;
}
