// Whole-file writes that are either done or not done: the bytes go to a temporary file next to
// the target, every write and the close are checked, the data is flushed to the disk, the
// temporary is renamed over the target and the rename is flushed too. A failure leaves the
// target as it was, removes the temporary and says which file and why. Reports, pictures, map
// pages, summaries and downloaded updates are written this way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace talvero {

// A file that could not be written; code() holds the system's reason as an errno value.
class FileWriteError : public std::filesystem::filesystem_error {
  public:
    FileWriteError(const std::filesystem::path& path, int error);
    int error() const { return code().value(); }
};

// The system calls a durable write makes, each returning 0 or an errno value. Tests put their
// own in place to make a step fail or to see that the data and the rename reach the disk
// before the write counts as done.
class FileCalls {
  public:
    using Handle = std::intptr_t;
    virtual ~FileCalls() = default;
    // A new file that did not exist (EEXIST when it does), with the permissions of `like`
    // when that file exists.
    virtual int Create(const std::filesystem::path& file, const std::filesystem::path& like,
                       Handle& handle) = 0;
    // Writes some of the bytes; `written` says how many.
    virtual int Write(Handle handle, const char* data, std::size_t size, std::size_t& written) = 0;
    virtual int Sync(Handle handle) = 0;
    virtual int Close(Handle handle) = 0;
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Makes a rename in `folder` durable.
    virtual int SyncFolder(const std::filesystem::path& folder) = 0;
    virtual void Remove(const std::filesystem::path& file) = 0;

    // The calls of this system.
    static FileCalls& System();
};

#ifdef _WIN32
// A Windows error code as the errno value the messages know (EIO for the rest).
int ErrnoFromWindowsError(unsigned long error);
#endif

// A name next to `target` that no other writer picks: its name, random digits and ".tmp", in
// its folder so that a rename stays on one file system.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& target);

// Throws FileWriteError.
void WriteFileDurably(const std::filesystem::path& target, std::string_view bytes,
                      FileCalls& calls = FileCalls::System());

}  // namespace talvero
