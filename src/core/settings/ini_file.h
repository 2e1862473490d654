// An INI file on disk with the behaviour of a Windows private-profile file: every read sees the
// file as it is now, every write is saved at once and atomically. Used for config.ini, geo.ini
// and mar.ini.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "settings/ini_document.h"
#include "settings/ini_text.h"

namespace talvero {

namespace detail {
// What tells one state of a file from another without reading it.
struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::int64_t mtime = 0, ctime = 0;  // file-clock ticks; ctime 0 where there is none
    std::uint64_t device = 0, inode = 0;
    bool operator==(const FileStamp&) const = default;
};
}  // namespace detail

// A save that did not reach the disk. The file is as it was before the write.
class IniWriteError : public std::runtime_error {
  public:
    // `error`: the system's reason as an errno value, 0 when the reason is the program's own.
    IniWriteError(std::filesystem::path path, const std::string& reason, int error = 0);
    const std::filesystem::path& path() const { return path_; }
    const std::string& reason() const { return reason_; }
    int error() const { return error_; }

  private:
    std::filesystem::path path_;
    std::string reason_;
    int error_ = 0;
};

// Names compare without regard to ASCII case. A missing file reads as empty and is created by
// the first write (its folder must exist); a file that exists but cannot be read (or whose
// encoding cannot be told, see DecodeIni) also reads as empty, and writing to it throws rather
// than replace what could not be read. A write applies to the file as it is on disk at that
// moment, so an edit made elsewhere is never lost. A file is written back in the encoding,
// byte-order mark and line end it was read in (see EncodeIni); a new one as UTF-8 without
// mark, lines ending in kIniLineEnd. Not for several threads at once: reads refresh a cache.
class IniFile {
  public:
    class Batch;

    explicit IniFile(std::filesystem::path path);
    const std::filesystem::path& path() const { return path_; }

    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    // A value that is not a whole number in the range of int gives `def`.
    int ReadInteger(std::string_view section, std::string_view key, int def) const;
    // An integer read: true when not 0.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;
    // "." decimal separator; a value that is not a number gives `def`.
    double ReadFloat(std::string_view section, std::string_view key, double def) const;

    // The whole file as it is now, for many reads that must agree with each other (a list of
    // thousands of entries): one look at the disk instead of one per value. It stays as it is
    // whatever happens to the file later.
    std::shared_ptr<const IniDocument> Snapshot() const;

    std::vector<std::string> ReadSections() const;
    std::vector<std::string> ReadSection(std::string_view section) const;
    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;

    // Each write is one save; throws IniWriteError when it fails and std::invalid_argument for a
    // name or value the file cannot hold (see IniDocument::Write).
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, long long value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    void WriteFloat(std::string_view section, std::string_view key, double value);
    void EraseSection(std::string_view section);
    void DeleteKey(std::string_view section, std::string_view key);

    // Applies all edits of `edit` to the current file and saves once: on disk either all of
    // them happen or none. An exception from `edit` leaves the file untouched. When nothing
    // changed, nothing is written.
    void Update(const std::function<void(Batch&)>& edit);

  private:
    void Refresh() const;

    std::filesystem::path path_;
    mutable std::shared_ptr<const IniDocument> doc_;
    mutable IniFormat format_;  // how doc_ was stored, and so how it is written back
    mutable detail::FileStamp stamp_;
    mutable std::uint64_t hash_ = 0;
    mutable bool fresh_ = false;                     // doc_ matches stamp_
    mutable std::optional<std::string> read_error_;  // the file exists but could not be read
};

// The edits of one Update. Reads see the edits made before them in the same batch.
class IniFile::Batch {
  public:
    std::optional<std::string> Read(std::string_view section, std::string_view key) const {
        return doc_.Read(section, key);
    }
    bool SectionExists(std::string_view section) const { return doc_.HasSection(section); }

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, long long value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    void WriteFloat(std::string_view section, std::string_view key, double value);
    void EraseSection(std::string_view section) { doc_.EraseSection(section); }
    void DeleteKey(std::string_view section, std::string_view key) { doc_.DeleteKey(section, key); }

  private:
    friend class IniFile;
    explicit Batch(IniDocument& doc) : doc_(doc) {}
    IniDocument& doc_;
};

}  // namespace talvero
