/*
 * Implements the durable write through FileCalls. WriteFileDurably drives Create, a Write loop,
 * Sync, Close, Rename and SyncFolder, in that order. FileCalls::System hands out one
 * function-local WindowsCalls or PosixCalls object, chosen at compile time. Every call returns 0
 * or an errno value, with Windows codes mapped by ErrnoFromWindowsError, so the driver tests each
 * step the same way and turns the first failure into a FileWriteError.
 */
#include "platform/durable_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <random>
#include <sstream>
#include <system_error>

#ifdef _WIN32
#include "platform/win32.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace talvero {

namespace fs = std::filesystem;

// An error of 0 becomes EIO, so a FileWriteError never carries a zero code.
FileWriteError::FileWriteError(const fs::path& path, int error)
    : fs::filesystem_error("cannot write the file", path,
                           std::error_code(error ? error : EIO, std::generic_category())) {}

namespace {

}  // namespace

fs::path TemporaryNameFor(const fs::path& target) {
    // One generator per thread, seeded from random_device mixed with the steady clock, so threads
    // never share its state.
    thread_local std::mt19937_64 random(
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::ostringstream suffix;
    suffix << '.' << std::hex << random() << ".tmp";
    fs::path temp = target;
    // The suffix is appended to the full name, extension included: report.pdf becomes
    // report.pdf.<hex>.tmp in the same folder.
    temp += suffix.str();
    return temp;
}

namespace {

#ifdef _WIN32

}  // namespace

int ErrnoFromWindowsError(unsigned long error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return EACCES;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return EEXIST;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        case ERROR_WRITE_PROTECT: return EROFS;
        case ERROR_FILE_TOO_LARGE: return EFBIG;
        default: return EIO;
    }
}

namespace {

int ErrnoOf(DWORD error) { return ErrnoFromWindowsError(error); }

class WindowsCalls : public FileCalls {
  public:
    int Create(const fs::path& file, const fs::path&, Handle& handle) override {
        // CREATE_NEW makes an existing name fail with a code mapped to EEXIST, which
        // WriteFileDurably answers by trying another name. Share mode 0 keeps others from opening
        // the file meanwhile. The like path is not used here.
        HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) return ErrnoOf(GetLastError());
        handle = reinterpret_cast<Handle>(h);
        return 0;
    }
    int Write(Handle handle, const char* data, std::size_t size, std::size_t& written) override {
        DWORD n = 0;
        // WriteFile takes a DWORD count, so one call writes at most 1 << 30 bytes, and the
        // caller's loop sends the rest.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        if (!WriteFile(reinterpret_cast<HANDLE>(handle), data, chunk, &n, nullptr))
            return ErrnoOf(GetLastError());
        written = n;
        return 0;
    }
    int Sync(Handle handle) override {
        return FlushFileBuffers(reinterpret_cast<HANDLE>(handle)) ? 0 : ErrnoOf(GetLastError());
    }
    int Close(Handle handle) override {
        return CloseHandle(reinterpret_cast<HANDLE>(handle)) ? 0 : ErrnoOf(GetLastError());
    }
    int Rename(const fs::path& from, const fs::path& to) override {
        // A reader (an antivirus, the browser showing the page) may hold the target a moment.
        for (int attempt = 0;; ++attempt) {
            if (MoveFileExW(from.c_str(), to.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                return 0;
            const DWORD error = GetLastError();
            // Only access-denied and sharing violations are retried: up to 21 attempts with 25 ms
            // pauses between them, about half a second in all, before the error is returned.
            if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || attempt == 20)
                return ErrnoOf(error);
            Sleep(25);
        }
    }
    // MOVEFILE_WRITE_THROUGH returns once the move is on the disk.
    int SyncFolder(const fs::path&) override { return 0; }
    void Remove(const fs::path& file) override { DeleteFileW(file.c_str()); }
};

#else

class PosixCalls : public FileCalls {
  public:
    int Create(const fs::path& file, const fs::path& like, Handle& handle) override {
        // O_EXCL makes an existing name fail with EEXIST, the case WriteFileDurably retries with a
        // new name.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) return errno;
        // The file keeps the permissions someone gave the one it replaces.
        struct stat old {};
        // When like cannot be stat'ed, as on a first write, the file keeps 0666 as narrowed by the
        // umask.
        if (::stat(like.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
        handle = fd;
        return 0;
    }
    int Write(Handle handle, const char* data, std::size_t size, std::size_t& written) override {
        for (;;) {
            const ssize_t n = ::write(static_cast<int>(handle), data, size);
            // Interrupted calls are retried. A short write is reported through written and
            // finished by the caller's loop.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return errno;
            // No progress at all is a full disk that did not say so.
            if (n == 0 && size > 0) return ENOSPC;
            written = static_cast<std::size_t>(n);
            return 0;
        }
    }
    int Sync(Handle handle) override { return ::fsync(static_cast<int>(handle)) == 0 ? 0 : errno; }
    int Close(Handle handle) override { return ::close(static_cast<int>(handle)) == 0 ? 0 : errno; }
    int Rename(const fs::path& from, const fs::path& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    int SyncFolder(const fs::path& folder) override {
        // fsync on the open folder is what makes the rename inside it durable. The folder is
        // closed whatever the result.
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) return errno;
        const int result = ::fsync(dir) == 0 ? 0 : errno;
        ::close(dir);
        return result;
    }
    void Remove(const fs::path& file) override { ::unlink(file.c_str()); }
};

#endif

}  // namespace

FileCalls& FileCalls::System() {
#ifdef _WIN32
    static WindowsCalls calls;
#else
    static PosixCalls calls;
#endif
    return calls;
}

void WriteFileDurably(const fs::path& target, std::string_view bytes, FileCalls& calls) {
    fs::path temp;
    FileCalls::Handle handle = 0;
    int error = EEXIST;
    // error starts at EEXIST so the loop runs at least once. It tries up to 100 names and stops at
    // the first result other than EEXIST, so 100 clashes end as an EEXIST error.
    for (int attempt = 0; error == EEXIST && attempt < 100; ++attempt) {
        temp = TemporaryNameFor(target);
        error = calls.Create(temp, target, handle);
    }
    if (error != 0) throw FileWriteError(target, error);
    bool open = true;
    // Every failure after the create goes through here. The handle is closed if it is still open,
    // the temporary is removed and the error is thrown, so the target is not replaced.
    auto fail = [&](int reason) {
        if (open) calls.Close(handle);
        calls.Remove(temp);
        throw FileWriteError(target, reason);
    };
    for (std::size_t done = 0; done < bytes.size();) {
        std::size_t n = 0;
        if (int e = calls.Write(handle, bytes.data() + done, bytes.size() - done, n)) fail(e);
        // Write may take fewer bytes than offered, so done advances by what it reports until every
        // byte is written.
        done += n;
    }
    if (int e = calls.Sync(handle)) fail(e);
    // Marked closed before Close, so a failing Close is not closed a second time by fail.
    open = false;
    if (int e = calls.Close(handle)) fail(e);
    if (int e = calls.Rename(temp, target)) fail(e);
    // Without this a crash could bring the old file back after the write was reported done.
    // A folder that cannot be opened or whose file system cannot flush folders leaves it to
    // that file system; a failed flush is a failed write.
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    // A target with no folder part, such as out.pdf, has its rename flushed in the current folder
    // ".".
    const int synced = calls.SyncFolder(folder);
    if (synced != 0 && synced != EINVAL && synced != ENOTSUP && synced != EACCES)
        throw FileWriteError(target, synced);
}

}  // namespace talvero
