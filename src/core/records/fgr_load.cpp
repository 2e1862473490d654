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
using Lines = std::vector<std::string_view>;

template <class Pred>
void EraseIfFrom(Lines& lines, std::vector<uint32_t>* fileLine, size_t from, Pred pred) {
    if (from >= lines.size()) return;
    if (fileLine && fileLine->empty()) {
        fileLine->resize(lines.size());
        for (size_t i = 0; i < lines.size(); ++i) (*fileLine)[i] = static_cast<uint32_t>(i + 1);
    }
    size_t out = from;
    for (size_t i = from; i < lines.size(); ++i) {
        if (pred(lines[i])) continue;
        lines[out] = lines[i];
        if (fileLine) (*fileLine)[out] = (*fileLine)[i];
        ++out;
    }
    lines.resize(out);
    if (fileLine) fileLine->resize(out);
}

bool IsEmpty(std::string_view s) { return s.empty(); }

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

void RemoveBlankLines(Lines& lines, std::vector<uint32_t>* fileLine) {
    if (lines.size() < 2 || !lines[1].empty()) return;
    EraseIfFrom(lines, fileLine, 0, IsEmpty);
    // A file shorter than the header cannot take the separator at its place; it is
    // refused by the size check right after, so putting it at the end is enough.
    size_t at = std::min<size_t>(26, lines.size());
    lines.insert(lines.begin() + static_cast<long>(at), std::string_view{});
    if (fileLine) fileLine->insert(fileLine->begin() + static_cast<long>(at), 0);
}

void RemoveBlankDataLines(Lines& lines, std::vector<uint32_t>* fileLine) {
    bool any = std::any_of(lines.begin() + static_cast<long>(std::min<size_t>(28, lines.size())),
                           lines.end(), IsEmpty);
    if (any) EraseIfFrom(lines, fileLine, 28, IsEmpty);
}

LoadResult LoadFgr(std::string bytes, std::string path) {
    LoadedFile f;
    f.path = std::move(path);
    f.fileName = FileNameOnly(f.path);
    const std::string& source = f.fileName.empty() ? f.path : f.fileName;
    const std::string text = DecodeToUtf8(std::move(bytes));
    Lines lines = SplitLineViews(text);
    std::vector<uint32_t> fileLine;
    auto lineOf = [&](size_t i) {
        return fileLine.empty() ? static_cast<uint32_t>(i + 1) : fileLine[i];
    };

    auto tooFew = [&](size_t count) {
        LoadError e(LoadError::Kind::TooFewLines, f.path);
        e.lineCount = count;
        return e;
    };
    RemoveBlankLines(lines, &fileLine);
    if (lines.size() <= 30) return tooFew(lines.size());
    RemoveBlankDataLines(lines, &fileLine);
    for (size_t i = 0; i < kFirstDataLine; ++i)
        if (lines[i].size() > kMaxHeaderLine) {
            LoadError e(LoadError::Kind::LineTooLong, f.path);
            e.line = lineOf(i);
            e.size = lines[i].size();
            return e;
        }
    f.header.assign(lines.begin(), lines.begin() + static_cast<long>(kFirstDataLine));
    for (size_t i = 0; i < kFirstDataLine; ++i) f.headerFileLine.push_back(lineOf(i));

    const size_t n = lines.size() - kFirstDataLine;
    f.table.reserve(n);
    std::string record(kRecordHead);
    std::optional<ConversionError> firstDamage;  // what a refused file is refused for
    for (size_t k = 0; k < n; ++k) {
        const std::string_view raw = lines[kFirstDataLine + k];
        const uint32_t at = lineOf(kFirstDataLine + k);
        try {
            if (raw.size() > kMaxRecordLine)
                throw ConversionError("record line", std::string(raw.substr(0, 80)), kKindLineLength);
            record.resize(kRecordHead.size());
            record += RecordPayload(raw);
            AppendRecord(f.table, raw, record, at);
        } catch (const ConversionError& e) {
            const ConversionError whole(e.field(), WholeFieldText(raw, e), e.kind());
            f.damaged.push_back({static_cast<long>(at), whole.field(), whole.text()});
            if (!firstDamage) firstDamage = whole.WithLine(source, at);
        }
    }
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

LoadResult LoadFgrFile(const std::string& path) {
    auto unreadable = [&](LoadError::Access access, int error = 0) {
        LoadError e(LoadError::Kind::Unreadable, path);
        e.access = access;
        e.error = error;
        return e;
    };
    // Only a regular file is opened: a folder reads as an endless size, a pipe or a device
    // would block the program or never end.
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
    // A file larger than the memory there is, found out while reading or converting it, is
    // a message like any other: the file analysed before stays.
    try {
        std::string bytes(static_cast<size_t>(size), '\0');
        if (size > 0) in.read(bytes.data(), size);
        if (in.bad() || in.gcount() != size)
            return unreadable(LoadError::Access::ReadFailed, errno ? errno : EIO);
        return LoadFgr(std::move(bytes), path);
    } catch (const std::bad_alloc&) {
        LoadError e(LoadError::Kind::OutOfMemory, path);
        e.size = static_cast<size_t>(size);
        return e;
    }
}

}  // namespace talvero
