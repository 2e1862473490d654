#include "settings/ini_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>

#include "platform/durable_file.h"
#include "text/conversion.h"
#include "text/number_text.h"
#include "text/path_text.h"

#ifdef _WIN32
#include "platform/win32.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace talvero {

namespace fs = std::filesystem;

IniWriteError::IniWriteError(fs::path path, const std::string& reason, int error)
    : std::runtime_error("cannot write '" + PathToUtf8(path) + "': " + reason),
      path_(std::move(path)),
      reason_(reason),
      error_(error) {}

namespace {

using detail::FileStamp;

struct DiskRead {
    enum Status { kMissing, kRead, kError } status = kMissing;
    FileStamp stamp;
    std::string text;   // kRead
    std::string error;  // kError
};

// Per platform below:
//   StatPath: true with the stamp (or `missing` set), false with `error` set;
//   ReadSnapshot: the stamp and content of the file, read together;
//   SaveAtomically: the atomic save, returning the stamp of the file as written.

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

// FNV-1a: the same 64 bits on every platform, unlike std::hash on a 32-bit build.
std::uint64_t Hash(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// Temporary files of saves that never finished (the program was killed between creating and
// renaming one) are removed once they are old enough that no running save can own them.
void RemoveStaleTemporaries(const fs::path& target) {
    constexpr auto kStale = std::chrono::minutes(10);
    const std::string prefix = PathToUtf8(target.filename()) + ".";
    std::error_code ec;
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    fs::directory_iterator it(folder, ec), end;
    const auto now = fs::file_time_type::clock::now();
    for (; !ec && it != end; it.increment(ec)) {
        std::string name = PathToUtf8(it->path().filename());
        if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
            !name.ends_with(".tmp"))
            continue;
        std::string_view middle(name);
        middle = middle.substr(prefix.size(), middle.size() - prefix.size() - 4);
        if (middle.empty() || middle.find_first_not_of("0123456789abcdef") != std::string::npos)
            continue;
        std::error_code timeError;
        auto written = fs::last_write_time(it->path(), timeError);
        if (timeError || now - written < kStale) continue;
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

#ifdef _WIN32

// FILETIME units: 100 ns since 1601.
using FileTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

std::int64_t Ticks(const FILETIME& time) {
    return static_cast<std::int64_t>((std::uint64_t{time.dwHighDateTime} << 32) |
                                     time.dwLowDateTime);
}

std::int64_t NowTicks() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return Ticks(now);
}

std::string WindowsErrorText(DWORD error) {
    return std::system_category().message(static_cast<int>(error));
}

bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// The fstat of Windows: the volume and file index tell a file replaced by a rename from the
// one before, and the change time moves even when someone puts the write time back.
bool StampOf(HANDLE file, FileStamp& stamp, std::string& error) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file, &info)) {
        error = WindowsErrorText(GetLastError());
        return false;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        error = ErrnoText(EISDIR);
        return false;
    }
    stamp = {};
    stamp.exists = true;
    stamp.size = (std::uintmax_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    stamp.mtime = Ticks(info.ftLastWriteTime);
    FILE_BASIC_INFO basic;
    if (GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic))
        stamp.ctime = basic.ChangeTime.QuadPart;
    stamp.device = info.dwVolumeSerialNumber;
    stamp.inode = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    return true;
}

// Every other opener may read, write, delete or rename the file meanwhile: a reader here
// never makes another program's save fail.
HANDLE OpenShared(const fs::path& path, DWORD access, DWORD flags) {
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, flags, nullptr);
}

bool StatPath(const fs::path& path, FileStamp& stamp, bool& missing, std::string& error) {
    missing = false;
    // Backup semantics open folders too, so that one is told apart from a missing file.
    HANDLE file = OpenShared(path, FILE_READ_ATTRIBUTES, FILE_FLAG_BACKUP_SEMANTICS);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        missing = IsMissing(code);
        error = WindowsErrorText(code);
        return missing;
    }
    const bool known = StampOf(file, stamp, error);
    CloseHandle(file);
    return known;
}

DiskRead ReadSnapshot(const fs::path& path) {
    DiskRead snap;
    HANDLE file = OpenShared(path, GENERIC_READ, FILE_FLAG_SEQUENTIAL_SCAN);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (!IsMissing(code)) {
            snap.status = DiskRead::kError;
            snap.error = WindowsErrorText(code);
        }
        return snap;
    }
    auto fail = [&](std::string reason) {
        CloseHandle(file);
        snap.status = DiskRead::kError;
        snap.error = std::move(reason);
        return snap;
    };
    // The stamp of the very file that is read, taken before its content: a change in between
    // shows up as a newer stamp next time.
    if (!StampOf(file, snap.stamp, snap.error)) return fail(std::move(snap.error));
    snap.text.reserve(static_cast<size_t>(snap.stamp.size));
    char buffer[16384];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &n, nullptr))
            return fail(WindowsErrorText(GetLastError()));
        if (n == 0) break;
        snap.text.append(buffer, n);
    }
    CloseHandle(file);
    snap.status = DiskRead::kRead;
    return snap;
}

// Moves the file over the target and reaches the disk before returning. A reader that opened
// the target without sharing deletion (a virus scanner, an indexer, another program) blocks
// the move for a moment, so that is tried again for a while.
bool MoveOver(const fs::path& from, const fs::path& to, DWORD& error) {
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        error = GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || attempt == 20)
            return false;
        Sleep(25);
    }
}

// Write a temporary file, flush it to the disk, then move it over the target: a reader or a
// crash sees either the old file or the new one, never a part.
FileStamp SaveAtomically(const fs::path& target, std::string_view text) {
    fs::path temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    DWORD code = 0;
    for (int attempt = 0; file == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
        temp = TemporaryNameFor(target);
        file = CreateFileW(temp.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, nullptr,
                           CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && (code = GetLastError()) != ERROR_FILE_EXISTS) break;
    }
    if (file == INVALID_HANDLE_VALUE)
        throw IniWriteError(target, "cannot create a temporary file: " + WindowsErrorText(code),
                            ErrnoFromWindowsError(code));
    auto fail = [&](const std::string& reason, DWORD error = 0) {
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
        DeleteFileW(temp.c_str());
        throw IniWriteError(target, reason, error ? ErrnoFromWindowsError(error) : 0);
    };
    auto fail_last = [&] {
        const DWORD error = GetLastError();
        fail(WindowsErrorText(error), error);
    };
    for (size_t done = 0; done < text.size();) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(text.size() - done, 1u << 30));
        DWORD n = 0;
        if (!WriteFile(file, text.data() + done, chunk, &n, nullptr))
            fail_last();
        done += n;
    }
    if (!FlushFileBuffers(file)) fail_last();
    FileStamp stamp;
    std::string error;
    if (!StampOf(file, stamp, error)) fail(error);
    const bool closed = CloseHandle(file);
    file = INVALID_HANDLE_VALUE;
    if (!closed) fail_last();
    if (!MoveOver(temp, target, code)) fail(WindowsErrorText(code), code);
    return stamp;
}

#else

using FileTicks = std::chrono::nanoseconds;

std::int64_t NowTicks() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t Nanoseconds(std::int64_t seconds, std::int64_t nanoseconds) {
    return seconds * 1'000'000'000 + nanoseconds;
}

FileStamp StampOf(const struct stat& st) {
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = static_cast<std::uintmax_t>(st.st_size);
    stamp.mtime = Nanoseconds(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
    stamp.ctime = Nanoseconds(st.st_ctim.tv_sec, st.st_ctim.tv_nsec);
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    return stamp;
}

bool IsMissing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

std::string NotRegularText(const struct stat& st) {
    return S_ISDIR(st.st_mode) ? ErrnoText(EISDIR) : "not a regular file";
}

bool StatPath(const fs::path& path, FileStamp& stamp, bool& missing, std::string& error) {
    struct stat st {};
    missing = false;
    if (::stat(path.c_str(), &st) != 0) {
        missing = IsMissing(errno);
        error = ErrnoText(errno);
        return missing;
    }
    if (!S_ISREG(st.st_mode)) {
        error = NotRegularText(st);
        return false;
    }
    stamp = StampOf(st);
    return true;
}

DiskRead ReadSnapshot(const fs::path& path) {
    DiskRead snap;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (!IsMissing(errno)) {
            snap.status = DiskRead::kError;
            snap.error = ErrnoText(errno);
        }
        return snap;
    }
    auto fail = [&](std::string reason) {
        ::close(fd);
        snap.status = DiskRead::kError;
        snap.error = std::move(reason);
        return snap;
    };
    // The stamp of the very file that is read, taken before its content: a change in between
    // shows up as a newer stamp next time.
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(ErrnoText(errno));
    if (!S_ISREG(st.st_mode)) return fail(NotRegularText(st));
    snap.stamp = StampOf(st);
    snap.text.reserve(static_cast<size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(ErrnoText(errno));
        if (n == 0) break;
        snap.text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    snap.status = DiskRead::kRead;
    return snap;
}

// Write a temporary file, flush it to the disk, then rename it over the target: a reader or a
// crash sees either the old file or the new one, never a part.
FileStamp SaveAtomically(const fs::path& target, std::string_view text) {
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = TemporaryNameFor(target);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int error = errno;
        throw IniWriteError(target, "cannot create a temporary file: " + ErrnoText(error), error);
    }
    auto fail = [&](int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        throw IniWriteError(target, ErrnoText(error), error);
    };
    // The file keeps the permissions someone gave it.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
    for (size_t done = 0; done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno);
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) fail(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) fail(errno);
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) fail(errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) fail(errno);
    // Makes the rename itself durable; the file is complete either way, so a failure is no error.
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return StampOf(st);
}

#endif

// File times are coarse (a clock tick, not a nanosecond): a file changed within the last
// moments may change again without its time or size moving, so its content is compared.
constexpr std::int64_t kRecentTicks =
    std::chrono::duration_cast<FileTicks>(std::chrono::seconds(2)).count();

bool IsRecent(const FileStamp& stamp) {
    return std::max(stamp.mtime, stamp.ctime) >= NowTicks() - kRecentTicks;
}

}  // namespace

namespace {
const std::shared_ptr<const IniDocument>& EmptyDocument() {
    static const auto empty = std::make_shared<const IniDocument>();
    return empty;
}
}  // namespace

IniFile::IniFile(fs::path path) : path_(std::move(path)), doc_(EmptyDocument()) {}

void IniFile::Refresh() const {
    FileStamp now;
    bool missing = false;
    std::string error;
    bool known = StatPath(path_, now, missing, error);
    if (missing) now = {};
    if (fresh_ && known && now == stamp_ && !(now.exists && IsRecent(now))) return;

    DiskRead snap = ReadSnapshot(path_);
    read_error_.reset();
    switch (snap.status) {
        case DiskRead::kError:
            doc_ = EmptyDocument();
            format_ = {};
            stamp_ = {};
            fresh_ = false;
            read_error_ = std::move(snap.error);
            return;
        case DiskRead::kMissing:
            doc_ = EmptyDocument();
            format_ = {};
            stamp_ = {};
            hash_ = Hash({});
            fresh_ = true;
            return;
        case DiskRead::kRead: {
            std::uint64_t hash = Hash(snap.text);
            if (!fresh_ || hash != hash_) {
                std::optional<IniText> decoded = DecodeIni(snap.text);
                if (!decoded) {
                    doc_ = EmptyDocument();
                    format_ = {};
                    stamp_ = {};
                    fresh_ = false;
                    read_error_ = "its encoding is not known (UTF-16 without a byte-order mark?)";
                    return;
                }
                doc_ = std::make_shared<const IniDocument>(IniDocument::Parse(decoded->text));
                format_ = std::move(decoded->format);
            }
            stamp_ = snap.stamp;
            hash_ = hash;
            fresh_ = true;
            return;
        }
    }
}

std::shared_ptr<const IniDocument> IniFile::Snapshot() const {
    Refresh();
    return doc_;
}

std::optional<std::string> IniFile::Read(std::string_view section, std::string_view key) const {
    Refresh();
    return doc_->Read(section, key);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view def) const {
    Refresh();
    return doc_->ReadString(section, key, def);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
    Refresh();
    return doc_->ReadInteger(section, key, def);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    Refresh();
    return doc_->ReadBool(section, key, def);
}

double IniFile::ReadFloat(std::string_view section, std::string_view key, double def) const {
    Refresh();
    return doc_->ReadFloat(section, key, def);
}

std::vector<std::string> IniFile::ReadSections() const {
    Refresh();
    return doc_->SectionNames();
}

std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
    Refresh();
    return doc_->KeyNames(section);
}

bool IniFile::SectionExists(std::string_view section) const {
    Refresh();
    return doc_->HasSection(section);
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
    return Read(section, key).has_value();
}

void IniFile::Update(const std::function<void(Batch&)>& edit) {
    Refresh();
    if (read_error_) throw IniWriteError(path_, "the file cannot be read: " + *read_error_);
    IniDocument next = *doc_;
    Batch batch(next);
    edit(batch);
    if (next == *doc_) return;
    IniFormat format = format_;
    const std::string bytes = EncodeIni(next.Serialize(format.lineEnd), format);
    FileStamp written;
    try {
        written = SaveAtomically(path_, bytes);
    } catch (...) {
        // Nothing was renamed, but read the disk again rather than trust what we hold.
        fresh_ = false;
        throw;
    }
    doc_ = std::make_shared<const IniDocument>(std::move(next));
    format_ = std::move(format);
    stamp_ = written;
    hash_ = Hash(bytes);
    fresh_ = true;
    RemoveStaleTemporaries(path_);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    Update([&](Batch& b) { b.WriteString(section, key, value); });
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, long long value) {
    Update([&](Batch& b) { b.WriteInteger(section, key, value); });
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    Update([&](Batch& b) { b.WriteBool(section, key, value); });
}

void IniFile::WriteFloat(std::string_view section, std::string_view key, double value) {
    Update([&](Batch& b) { b.WriteFloat(section, key, value); });
}

void IniFile::EraseSection(std::string_view section) {
    Update([&](Batch& b) { b.EraseSection(section); });
}

void IniFile::DeleteKey(std::string_view section, std::string_view key) {
    Update([&](Batch& b) { b.DeleteKey(section, key); });
}

void IniFile::Batch::WriteString(std::string_view section, std::string_view key,
                                 std::string_view value) {
    doc_.Write(section, key, value);
}

void IniFile::Batch::WriteInteger(std::string_view section, std::string_view key, long long value) {
    doc_.Write(section, key, std::to_string(value));
}

void IniFile::Batch::WriteBool(std::string_view section, std::string_view key, bool value) {
    doc_.Write(section, key, value ? "1" : "0");
}

void IniFile::Batch::WriteFloat(std::string_view section, std::string_view key, double value) {
    doc_.Write(section, key, FormatNumber(value));
}

}  // namespace talvero
