/*
 * Default copy for snapshots: overwrites any existing destination file.
 */
#include "ports/snapshot_host.h"

namespace talvero {

void SnapshotHost::CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The throwing overload reports failures as std::filesystem::filesystem_error.
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace talvero
