#include "records/fgr_load.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "records/text_lines.h"
#include "text/path_text.h"

namespace talvero {

std::string FileNameOnly(std::string_view path) {
    size_t p = path.find_last_of("\\/");
    return p == std::string_view::npos ? std::string{} : std::string(path.substr(p + 1));
}

std::string TooFewLinesMessage(size_t count) {
    return "¡Analisis Cancelado: insuficiente datos (" + std::to_string(count) + " lineas)!";
}

namespace {
template <class Pred>
void EraseIfFrom(RecordList& lines, std::vector<uint32_t>* fileLine, size_t from, Pred pred) {
    if (from >= lines.size()) return;
    if (fileLine && fileLine->empty()) {
        fileLine->resize(lines.size());
        for (size_t i = 0; i < lines.size(); ++i) (*fileLine)[i] = static_cast<uint32_t>(i + 1);
    }
    size_t out = from;
    for (size_t i = from; i < lines.size(); ++i) {
        if (pred(lines[i])) continue;
        if (out != i) {
            lines[out] = std::move(lines[i]);
            if (fileLine) (*fileLine)[out] = (*fileLine)[i];
        }
        ++out;
    }
    lines.resize(out);
    if (fileLine) fileLine->resize(out);
}

bool IsEmpty(const std::string& s) { return s.empty(); }
}  // namespace

void RemoveBlankLines(RecordList& lines, std::vector<uint32_t>* fileLine) {
    if (lines.size() < 2 || !lines[1].empty()) return;
    EraseIfFrom(lines, fileLine, 0, IsEmpty);
    // A file shorter than the header cannot take the separator at its place; it is
    // refused by the size check right after, so putting it at the end is enough.
    size_t at = std::min<size_t>(26, lines.size());
    lines.insert(lines.begin() + static_cast<long>(at), std::string{});
    if (fileLine) fileLine->insert(fileLine->begin() + static_cast<long>(at), 0);
}

void RemoveBlankDataLines(RecordList& lines, std::vector<uint32_t>* fileLine) {
    bool any = std::any_of(lines.begin() + static_cast<long>(std::min<size_t>(28, lines.size())),
                           lines.end(), IsEmpty);
    if (any) EraseIfFrom(lines, fileLine, 28, IsEmpty);
}

LoadResult LoadFgr(std::string bytes, std::string path) {
    LoadedFile f;
    f.path = std::move(path);
    f.fileName = FileNameOnly(f.path);
    f.listall = SplitLines(DecodeToUtf8(std::move(bytes)));

    RemoveBlankLines(f.listall, &f.fileLine);
    if (f.listall.size() <= 30) {
        size_t n = f.listall.size();
        return LoadError{LoadError::Kind::TooFewLines, TooFewLinesMessage(n), 0, n};
    }
    RemoveBlankDataLines(f.listall, &f.fileLine);

    try {
        ClockReset reset = DetectClockReset(f.listall);
        f.pdate = reset.pdate;
        f.resetLabel = std::move(reset.label);

        DateTime first;
        try {
            first = RecordDateTime(f.listall[kFirstDataLine]);
        } catch (const ConversionError& e) {
            throw e.WithLine("", static_cast<long>(kFirstDataLine) + 1);
        }
        f.datei = IsResetDate(first) ? FindStartTime(f.listall) : first;

        const size_t n = f.listall.size() - kFirstDataLine;
        f.list.reserve(n);
        // Record k is 90 k seconds after datei: stepping the calendar fields gives the same
        // texts as formatting each time anew, without the cost.
        RecordClock clock(f.datei);
        std::string head;
        for (size_t k = 0; k < n; ++k) {
            std::string& raw = f.listall[kFirstDataLine + k];
            const size_t payloadSize = RecordPayload(raw).size();
            const size_t rawHead = raw.size() - payloadSize;
            char number[24];
            auto end = std::to_chars(number, number + sizeof number, k + 1).ptr;
            head.assign(number, end);
            head += ',';
            clock.Append(head);
            clock.Step(kSecondsPerRecord);
            // The record takes over the line's text with its own fields in front; listall
            // keeps the fields it replaced (RawLines). A longer head would regrow the text
            // to twice its size: such a record gets a text of its own.
            std::string fields(raw, 0, rawHead);
            if (head.size() <= rawHead) {
                raw.replace(0, rawHead, head);
                f.list.push_back(std::move(raw));
            } else {
                std::string line;
                line.reserve(head.size() + payloadSize);
                line += head;
                line.append(raw, rawHead, payloadSize);
                f.list.push_back(std::move(line));
            }
            raw = std::move(fields);
        }
        f.datef = RecordDateTime(f.list.back());
    } catch (const ConversionError& e) {
        // The accessors number lines of listall; tell the user the file's own line.
        long line = e.line() ? f.FileLineOf(static_cast<size_t>(*e.line() - 1)) : 0;
        ConversionError located = e.WithLine(f.fileName.empty() ? f.path : f.fileName, line);
        return LoadError{LoadError::Kind::Conversion, located.what(), line, 0};
    }
    return f;
}

std::string_view RawLines::operator()(size_t i) {
    if (!whole_ || i < kFirstDataLine) return listall_[i];
    const size_t k = i - kFirstDataLine;
    if (k >= whole_->size()) return listall_[i];
    buffer_.assign(listall_[i]);
    buffer_ += RecordPayload((*whole_)[k]);
    return buffer_;
}

DateTime RawLines::Time(size_t i) {
    // RecordDateTime reads the 19 characters after the line's first comma: when the kept
    // fields hold all of them, the line's payload plays no part.
    const std::string_view head = listall_[i];
    const size_t comma = head.find(',');
    if (comma != std::string_view::npos && head.size() >= comma + 20) return RecordDateTime(head);
    return RecordDateTime((*this)(i));
}

std::string_view RawLines::Payload(size_t i) {
    // The record's line carries the same payload behind its own fields.
    if (!whole_ || i < kFirstDataLine || i - kFirstDataLine >= whole_->size())
        return RecordPayload(listall_[i]);
    return RecordPayload((*whole_)[i - kFirstDataLine]);
}

LoadResult LoadFgrFile(const std::string& path) {
    std::ifstream in(Utf8ToPath(path), std::ios::binary);
    if (!in) {
        return LoadError{LoadError::Kind::Unreadable,
                         path + ": cannot be read (" + std::strerror(errno) + ")", 0, 0};
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::string bytes(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    if (size > 0) in.read(bytes.data(), size);
    if (in.bad() || size < 0) {
        return LoadError{LoadError::Kind::Unreadable, path + ": read error", 0, 0};
    }
    return LoadFgr(std::move(bytes), path);
}

}  // namespace talvero
