// Body of the fgr_long fuzzer, shared with the regression tests: a few records grown into a long
// file, then the same load, run and handlers as fgr_run. A byte-level fuzzer only reaches
// files of some tens of kilobytes; the faults of long files (a day or a month of records, long
// stretches without a fix, thousands of refills, damage every few lines) need this.
//
// The input: byte 0 sets the length, byte 1 how the copies change, the rest is a small .fgr
// text. Its first 27 lines are the header; the lines after it are copied over and over, each
// copy 90 s after the one before (when bit 0 of byte 1 is on), with the unit's counter going
// on, tank 1 falling and rising again with a period set by bits 3 to 7 (when bit 1 is on), and
// the position moving (when bit 2 is on). A line that is not a record is copied as it is.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "fgr_run_target.h"
#include "records/record_fields.h"
#include "text/conversion.h"
#include "text/date_time.h"

namespace talvero::fuzz {

namespace detail {

inline std::vector<std::string_view> TemplateLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view l = text.substr(at, end - at);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        lines.push_back(l);
        at = end + 1;
    }
    return lines;
}

// "seq,dd/mm/yyyy,hh:mm:ss,t1,..." taken apart by the load's own accessors; false for any
// other line.
struct TemplateRecord {
    long seq = 0;
    DateTime time = 0;
    std::string_view tank1, rest;
};

inline bool ParseTemplate(std::string_view l, TemplateRecord& r) {
    try {
        r.seq = RecordSeq(l);
        r.time = RecordDateTime(l);
    } catch (const ConversionError&) {
        return false;
    }
    if (r.seq < 0 || r.time < kFirstRepresentableTime || r.time > kLastRepresentableTime) return false;
    // The first tank's reading starts after the third comma.
    size_t at = 0;
    for (int commas = 0; commas < 3; ++commas) {
        at = l.find(',', at);
        if (at == std::string_view::npos) return false;
        ++at;
    }
    const std::string_view after = l.substr(at);
    const size_t c = after.find(',');
    r.tank1 = after.substr(0, c);
    r.rest = c == std::string_view::npos ? std::string_view{} : after.substr(c);
    return true;
}

}  // namespace detail

// The long file a fuzz input stands for; at most some 33,000 records (about 3 MB, a month).
inline std::string ExpandLongFile(std::string_view input) {
    if (input.size() < 2) return std::string(input);
    const auto length = static_cast<unsigned char>(input[0]);
    const auto mode = static_cast<unsigned char>(input[1]);
    const std::vector<std::string_view> lines = detail::TemplateLines(input.substr(2));
    const size_t headerLines = std::min<size_t>(27, lines.size());
    std::string out;
    for (size_t i = 0; i < headerLines; ++i) out.append(lines[i]).append("\r\n");
    if (lines.size() == headerLines) return out;

    const size_t records = 30 + static_cast<size_t>(length) * length / 2;
    const bool advance = mode & 1, sawtooth = mode & 2, moving = mode & 4;
    const long period = 8 + (mode >> 3) * 40;  // records from one refill to the next
    out.reserve(records * 90);
    std::vector<detail::TemplateRecord> parsed(lines.size());
    std::vector<bool> isRecord(lines.size());
    for (size_t i = headerLines; i < lines.size(); ++i) isRecord[i] = detail::ParseTemplate(lines[i], parsed[i]);

    char buf[64];
    for (size_t k = 0; k < records; ++k) {
        const size_t i = headerLines + k % (lines.size() - headerLines);
        if (!isRecord[i]) {
            out.append(lines[i]).append("\r\n");
            continue;
        }
        const detail::TemplateRecord& r = parsed[i];
        const long step = static_cast<long>(k);
        const DateTime t = advance ? AddSeconds(r.time, 90LL * step) : r.time;
        if (t > kLastRepresentableTime) break;
        std::snprintf(buf, sizeof buf, "%ld,", r.seq + step);
        out += buf;
        out += FormatDateTime("dd/mm/yyyy,hh:nn:ss", t);
        out += ',';
        if (sawtooth) {
            // Falls a litre every ten records, filled back at the start of each period.
            std::snprintf(buf, sizeof buf, "%.1f", 400.0 - 0.1 * static_cast<double>(step % period));
            out += buf;
        } else {
            out += r.tank1;
        }
        if (moving && r.rest.size() > 20) {
            // The last two positions' minutes, nudged: a route of some kilometres a day.
            std::string rest(r.rest);
            const size_t dot = rest.rfind('.');
            if (dot != std::string::npos && dot + 3 < rest.size() && rest[dot + 1] >= '0' && rest[dot + 1] <= '9')
                rest[dot + 1] = static_cast<char>('0' + (rest[dot + 1] - '0' + step / 97) % 10);
            out += rest;
        } else {
            out += r.rest;
        }
        out += "\r\n";
    }
    return out;
}

inline void RunLongFgrFile(const FgrRunSite& site, std::string_view input) {
    RunFgrFile(site, ExpandLongFile(input));
}

}  // namespace talvero::fuzz
