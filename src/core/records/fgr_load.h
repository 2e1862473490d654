// Loading a .fgr file: repair of its lines, the size check, the start time and the record
// list on the 90-second grid. A pure function of the file's bytes; the window model keeps
// the previous file in force when it returns an error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "records/record_fields.h"
#include "records/time_base.h"

namespace talvero {

struct LoadedFile {
    std::string path;      // as given by the caller
    std::string fileName;  // FileNameOnly(path)
    // The repaired file: its header lines, then of each data line the fields before its
    // payload (sequence, date, time). The payload is held once, in the same record of the
    // whole-file list; RawLines puts the lines back together.
    RecordList listall;
    RecordList list;       // one record line per data line (the main window moves it
                           // into the records under analysis, WindowData::list)
    DateTime datei = 0;    // time of record 1
    DateTime datef = 0;    // time of the last record
    bool pdate = false;    // a clock reset was found after the first data line
    std::string resetLabel;  // text of sLabelDP0
    // Line number in the file of each listall entry when the repair moved lines; empty
    // when listall index + 1 is the file's own line number.
    std::vector<uint32_t> fileLine;

    long FileLineOf(size_t listallIndex) const {
        return fileLine.empty() ? static_cast<long>(listallIndex) + 1
                                : static_cast<long>(fileLine[listallIndex]);
    }
};

// The repaired file's lines as read: a data line is listall's fields before the payload and
// the payload of the same record of the whole-file list `whole`. With `whole` null, listall
// holds whole lines (a list built by hand).
class RawLines {
public:
    RawLines(const RecordList& listall, const RecordList* whole)
        : listall_(listall), whole_(whole) {}
    size_t size() const { return listall_.size(); }
    // Line i; valid until the next call.
    std::string_view operator()(size_t i);
    // RecordDateTime and RecordPayload of line i, without putting the line together when
    // the kept fields hold what they read (the usual case).
    DateTime Time(size_t i);
    std::string_view Payload(size_t i);

private:
    const RecordList& listall_;
    const RecordList* whole_;
    std::string buffer_;
};

struct LoadError {
    enum class Kind { TooFewLines, Conversion, Unreadable };
    Kind kind;
    std::string message;  // complete text for the user
    long line = 0;        // file line, 0 when none applies
    size_t lineCount = 0; // for TooFewLines
};

using LoadResult = std::variant<LoadedFile, LoadError>;

// The part of a path after its last separator ("\" or "/"); a bare name has none and
// gives an empty text, as the caption rule expects a full path.
std::string FileNameOnly(std::string_view path);

// Double-spaced files: when line 1 is empty, every empty line goes and one is put back at
// index 26. `fileLine` (if not null) follows the moves.
void RemoveBlankLines(RecordList& lines, std::vector<uint32_t>* fileLine = nullptr);
// Empty lines from index 28 on (the first data line is left for the date check).
void RemoveBlankDataLines(RecordList& lines, std::vector<uint32_t>* fileLine = nullptr);

// The whole load from the file's bytes.
LoadResult LoadFgr(std::string bytes, std::string path);
// Reads the file first; an unreadable file gives Kind::Unreadable.
LoadResult LoadFgrFile(const std::string& path);

// "¡Analisis Cancelado: insuficiente datos (" + count + " lineas)!"
std::string TooFewLinesMessage(size_t count);

}  // namespace talvero
