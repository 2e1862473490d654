// libFuzzer entry: a settings text parsed, read and edited.
#include <cstddef>
#include <cstdint>

#include "ini_document_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    talvero::fuzz::RunIniDocument({reinterpret_cast<const char*>(data), size});
    return 0;
}
