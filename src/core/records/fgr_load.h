// Loading a .fgr file: repair of its lines, the size check, the conversion of every data
// line into the typed record table, the start time and the 90-second grid. A pure function
// of the file's bytes; the window model keeps the previous file in force when it returns an
// error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "records/record_fields.h"
#include "records/record_table.h"
#include "records/text_lines.h"
#include "records/time_base.h"

namespace talvero {

struct LoadedFile {
    std::string path;      // as given by the caller
    std::string fileName;  // FileNameOnly(path)
    // The lines before the first data line (kFirstDataLine of them once repaired), and the
    // line of the file each came from (0 for the separator a repair put back).
    RecordList header;
    std::vector<uint32_t> headerFileLine;
    // Every data line that converted, in file order, record k at 90 k seconds after datei.
    RecordTable table;
    // Data lines that did not convert and were left out, in file order.
    std::vector<DamagedLine> damaged;
    DateTime datei = 0;    // time of record 1
    DateTime datef = 0;    // time of the last record
    bool pdate = false;    // a clock reset was found after the first record
    std::string resetLabel;  // text of sLabelDP0
};

// Why a file was not loaded; the message is written in the user's language from these facts
// (LoadErrorMessage).
struct LoadError {
    enum class Kind {
        TooFewLines,  // lineCount lines, not enough for a header and data
        Conversion,   // most lines damaged: `conversion` is the first, with its file and line
        Unreadable,   // `access` says why
        OutOfRange,   // the records' times would leave the representable instants
        LineTooLong,  // header line `line` has `size` characters, more than kMaxHeaderLine
        OutOfMemory,  // the file (`size` bytes) does not fit in the memory there is
    };
    enum class Access { None, NoPath, Missing, Folder, NotAFile, ReadFailed };
    LoadError(Kind k, std::string file) : kind(k), path(std::move(file)) {}

    Kind kind;
    std::string path;       // as given by the caller
    long line = 0;          // file line, 0 when none applies
    size_t lineCount = 0;   // TooFewLines
    size_t size = 0;        // LineTooLong: characters; OutOfMemory: bytes
    std::optional<ConversionError> conversion;
    Access access = Access::None;
    int error = 0;          // the system's error number of a failed read
    std::string text;       // OutOfRange: the first record's date and time as written
    DateTime last = 0;      // OutOfRange: where the records would end (or start, before 1900)

    // A short English form for logs and tests.
    std::string Summary() const;
};

using LoadResult = std::variant<LoadedFile, LoadError>;

// The unit writes lines of about a hundred characters. Much longer ones are damage, and would
// cost memory and time in every page and report that shows them: a header line beyond this is
// refused, a data line beyond kMaxRecordLine is left out as damaged.
inline constexpr size_t kMaxHeaderLine = 1024;
inline constexpr size_t kMaxRecordLine = 1024;

// The part of a path after its last separator ("\" or "/"); a bare name has none and
// gives an empty text, as the caption rule expects a full path.
std::string FileNameOnly(std::string_view path);

// The whole load, reading `source` twice: once for its encoding, once line by line. Memory
// holds the converted records, never the file's text. ReadFailure and std::bad_alloc go to
// the caller.
LoadResult LoadFgrText(ByteSource& source, std::string path);
// The same from bytes in memory.
LoadResult LoadFgr(std::string_view bytes, std::string path);
// From a file; an unreadable file gives Kind::Unreadable, a lack of memory Kind::OutOfMemory.
LoadResult LoadFgrFile(const std::string& path);

// "¡Analisis Cancelado: insuficiente datos (" + count + " lineas)!"

// A file where more lines are damaged than usable is refused with the message of its first
// damaged line.
inline bool MostLinesDamaged(size_t usable, size_t damaged) { return damaged > usable; }

}  // namespace talvero
