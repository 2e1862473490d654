#include "records/fgr_load.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>

#include "records/text_lines.h"
#include "text/path_text.h"

namespace talvero {

std::string FileNameOnly(std::string_view path) {
    size_t p = path.find_last_of("\\/");
    return p == std::string_view::npos ? std::string{} : std::string(path.substr(p + 1));
}

std::string LoadError::Summary() const {
    switch (kind) {
        case Kind::TooFewLines: return path + ": too few lines (" + std::to_string(lineCount) + ")";
        case Kind::Conversion: return conversion ? conversion->what() : path + ": damaged";
        case Kind::Unreadable:
            switch (access) {
                case Access::NoPath: return "no file given";
                case Access::Missing: return path + ": no such file";
                case Access::Folder: return path + ": a folder, not a file";
                case Access::NotAFile: return path + ": not a regular file";
                default: return path + ": cannot be read (" + std::strerror(error) + ")";
            }
        case Kind::OutOfRange:
            return path + ", line " + std::to_string(line) + ": records out of the representable dates";
        case Kind::LineTooLong:
            return path + ", line " + std::to_string(line) + ": " + std::to_string(size) + " characters";
        case Kind::OutOfMemory: return path + ": out of memory";
    }
    return path;
}

namespace {

// The file's lines as the load counts them. A double-spaced file (line 2 empty) loses every
// empty line and gets the header's separator back at index 26; any other file loses its empty
// lines from index 28 on (the first data line stays, for the date check).
class LoadLines {
  public:
    explicit LoadLines(LineReader& reader) : reader_(reader) {
        TextLine l;
        if (reader_.Next(l)) {
            first_ = {std::string(l.text), l.length, 1};
            ++physical_;
            if (reader_.Next(l)) {
                ++physical_;
                doubleSpaced_ = l.length == 0;
                if (!doubleSpaced_) second_ = {std::string(l.text), l.length, 2};
            }
        }
        queued_ = physical_ == 0 ? 0 : (doubleSpaced_ || physical_ == 1 ? 1 : 2);
        if (doubleSpaced_ && first_.length == 0) queued_ = 0;
    }

    // The next line and the file line it came from (0 for the separator put back).
    bool Next(TextLine& line, uint32_t& fileLine) {
        for (;;) {
            if (served_ < queued_) {
                const Held& h = served_ == 0 ? first_ : second_;
                ++served_;
                line = {h.text, h.length};
                fileLine = h.fileLine;
                ++index_;
                return true;
            }
            if (doubleSpaced_ && index_ == 26 && !separatorPut_) {
                separatorPut_ = true;
                line = {};
                fileLine = 0;
                ++index_;
                return true;
            }
            if (!reader_.Next(line)) {
                // A double-spaced file too short to reach the separator's place still counts it.
                if (doubleSpaced_ && !separatorPut_) {
                    separatorPut_ = true;
                    ++index_;
                }
                return false;
            }
            fileLine = static_cast<uint32_t>(++physical_);
            if (line.length == 0 && (doubleSpaced_ || index_ >= 28)) continue;
            ++index_;
            return true;
        }
    }

    // The number of lines the size check counts: a single-spaced file's empty data lines count.
    size_t SizeCount() const { return doubleSpaced_ ? index_ : physical_; }

  private:
    struct Held {
        std::string text;
        size_t length = 0;
        uint32_t fileLine = 0;
    };
    LineReader& reader_;
    Held first_, second_;
    size_t queued_ = 0, served_ = 0;
    size_t physical_ = 0, index_ = 0;
    bool doubleSpaced_ = false, separatorPut_ = false;
};

// The file, read a piece at a time.
class FileSource final : public ByteSource {
  public:
    explicit FileSource(std::ifstream& in) : in_(in) {}
    size_t Read(char* into, size_t max) override {
        errno = 0;
        in_.read(into, static_cast<std::streamsize>(max));
        if (in_.bad()) throw ReadFailure{errno ? errno : EIO};
        return static_cast<size_t>(in_.gcount());
    }
    void Rewind() override {
        in_.clear();
        in_.seekg(0, std::ios::beg);
        if (!in_) throw ReadFailure{errno ? errno : EIO};
    }

  private:
    std::ifstream& in_;
};

// The fields of a record are read relative to its first comma and to its end; the load reads
// them from the payload behind a head of the usual shape.
constexpr std::string_view kRecordHead = "0,00/00/0000,00:00:00";
// The comma-separated fields of a payload (which starts with its comma).
std::vector<std::string_view> PayloadFields(std::string_view payload) {
    std::vector<std::string_view> fields;
    if (payload.empty()) return fields;
    payload.remove_prefix(1);
    for (size_t at = 0;;) {
        const size_t comma = payload.find(',', at);
        fields.push_back(payload.substr(at, comma == std::string_view::npos ? comma : comma - at));
        if (comma == std::string_view::npos) return fields;
        at = comma + 1;
    }
}

// The whole text of the field an accessor failed on, as the user finds it in the line: the
// accessors read parts of fields (the whole litres of a reading, the degrees of a position),
// and their error holds the part. Counted from the end where the unit writes a variable
// number of fields in between.
std::string WholeFieldText(std::string_view raw, const ConversionError& e) {
    const std::vector<std::string_view> f = PayloadFields(RecordPayload(raw));
    const std::string& name = e.field();
    auto fromEnd = [&](size_t k) -> std::string {
        return f.size() >= 9 ? std::string(f[f.size() - k]) : e.text();
    };
    if (name == "tank 1" && f.size() > 0) return std::string(f[0]);
    if (name == "tank 2" && f.size() > 1) return std::string(f[1]);
    if (name == "tank 3" && f.size() > 2) return std::string(f[2]);
    if (name == "tank total" && f.size() > 2)
        return std::string(f[0]) + "," + std::string(f[1]) + "," + std::string(f[2]);
    if (name == "speed") return fromEnd(5);
    if (name == "latitude") return fromEnd(4) + (f.size() >= 9 ? "," + std::string(f[f.size() - 3]) : "");
    if (name == "longitude") return fromEnd(2) + (f.size() >= 9 ? "," + std::string(f[f.size() - 1]) : "");
    static const std::string_view kStatus[] = {"status",       "power cut",  "ignition",
                                               "engine",       "voltage sensor", "tank 1 cut",
                                               "tank 2 cut",   "tank 3 cut", "status 3"};
    for (std::string_view s : kStatus)
        if (name == s && f.size() > 3) return std::string(f[3]);
    return e.text();
}
}  // namespace

LoadResult LoadFgrText(ByteSource& source, std::string path) {
    LoadedFile f;
    f.path = std::move(path);
    f.fileName = FileNameOnly(f.path);
    const std::string& source_name = f.fileName.empty() ? f.path : f.fileName;
    const TextSurvey survey = SurveyText(source);
    LineReader reader(source, survey.encoding, std::max(kMaxHeaderLine, kMaxRecordLine) + 1);
    LoadLines lines(reader);

    auto tooFew = [&](size_t count) {
        LoadError e(LoadError::Kind::TooFewLines, f.path);
        e.lineCount = count;
        return e;
    };
    std::optional<LoadError> headerTooLong;
    TextLine line;
    uint32_t at = 0;
    while (f.header.size() < kFirstDataLine && lines.Next(line, at)) {
        if (line.length > kMaxHeaderLine && !headerTooLong) {
            headerTooLong.emplace(LoadError::Kind::LineTooLong, f.path);
            headerTooLong->line = at;
            headerTooLong->size = line.length;
        }
        f.header.emplace_back(line.text);
        f.headerFileLine.push_back(at);
    }

    if (!headerTooLong && survey.lineBreaks + 1 > kFirstDataLine) f.table.reserve(survey.lineBreaks + 1 - kFirstDataLine);
    std::string record(kRecordHead);
    std::optional<ConversionError> firstDamage;  // what a refused file is refused for
    while (lines.Next(line, at)) {
        if (headerTooLong) continue;  // only counted: the file is refused
        const std::string_view raw = line.text;
        try {
            if (line.length > kMaxRecordLine)
                throw ConversionError("record line", std::string(raw.substr(0, 80)), kKindLineLength);
            record.resize(kRecordHead.size());
            record += RecordPayload(raw);
            AppendRecord(f.table, raw, record, at);
        } catch (const ConversionError& e) {
            const ConversionError whole(e.field(), WholeFieldText(raw, e), e.kind());
            f.damaged.push_back({static_cast<long>(at), whole.field(), whole.text()});
            if (!firstDamage) firstDamage = whole.WithLine(source_name, at);
        }
    }
    if (lines.SizeCount() <= 30) return tooFew(lines.SizeCount());
    if (headerTooLong) return *headerTooLong;
    if (MostLinesDamaged(f.table.size(), f.damaged.size())) {
        LoadError e(LoadError::Kind::Conversion, f.path);
        e.line = f.damaged.front().line;
        e.conversion = std::move(firstDamage);
        return e;
    }
    if (f.table.size() + kFirstDataLine <= 30) return tooFew(f.table.size() + kFirstDataLine);
    f.table.ShrinkToFit();

    ClockReset reset = DetectClockReset(f.table);
    f.pdate = reset.pdate;
    f.resetLabel = std::move(reset.label);
    const DateTime first = f.table.ownTime.front();
    f.datei = IsResetDate(first) ? FindStartTime(f.table) : first;
    // Every record is 90 s after the one before: the last one must still have a date.
    const DateTime lastTime =
        AddSeconds(f.datei, kSecondsPerRecord * static_cast<long long>(f.table.size() - 1));
    if (f.datei < kFirstRepresentableTime || lastTime > kLastRepresentableTime) {
        LoadError e(LoadError::Kind::OutOfRange, f.path);
        e.line = f.table.fileLine.front();
        e.text = FormatDateTime("dd/mm/yyyy hh:nn:ss", f.table.ownTime.front());
        e.last = f.datei < kFirstRepresentableTime ? f.datei : lastTime;
        return e;
    }
    // Record k is 90 k seconds after datei: stepping the calendar fields gives the same
    // times as adding to datei anew, without the cost.
    RecordClock clock(f.datei);
    for (DateTime& t : f.table.time) {
        t = clock.Time();
        clock.Step(kSecondsPerRecord);
    }
    f.datef = f.table.time.back();
    return f;
}

LoadResult LoadFgr(std::string_view bytes, std::string path) {
    StringSource source(bytes);
    return LoadFgrText(source, std::move(path));
}

LoadResult LoadFgrFile(const std::string& path) {
    auto unreadable = [&](LoadError::Access access, int error = 0) {
        LoadError e(LoadError::Kind::Unreadable, path);
        e.access = access;
        e.error = error;
        return e;
    };
    // Only a regular file is opened: a folder reads as an endless size, a pipe or a device
    // would block the program or never end.
    if (path.empty()) return unreadable(LoadError::Access::NoPath);
    const std::filesystem::path p = Utf8ToPath(path);
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(p, ec);
    if (st.type() == std::filesystem::file_type::not_found) return unreadable(LoadError::Access::Missing);
    if (ec) return unreadable(LoadError::Access::ReadFailed, ec.default_error_condition().value());
    if (st.type() == std::filesystem::file_type::directory) return unreadable(LoadError::Access::Folder);
    if (st.type() != std::filesystem::file_type::regular) return unreadable(LoadError::Access::NotAFile);

    errno = 0;
    std::ifstream in(p, std::ios::binary);
    if (!in) return unreadable(LoadError::Access::ReadFailed, errno);
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0) return unreadable(LoadError::Access::ReadFailed, errno);
    FileSource source(in);
    // A file larger than the memory there is, found out while converting it, is a message
    // like any other: the file analysed before stays.
    try {
        return LoadFgrText(source, path);
    } catch (const ReadFailure& failure) {
        return unreadable(LoadError::Access::ReadFailed, failure.error);
    } catch (const std::bad_alloc&) {
        LoadError e(LoadError::Kind::OutOfMemory, path);
        e.size = static_cast<size_t>(size);
        return e;
    }
}

}  // namespace talvero
