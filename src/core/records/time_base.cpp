#include "records/time_base.h"

#include <cmath>

#include "records/record_fields.h"

namespace talvero {

bool IsResetDate(DateTime t) {
    static const double kResetDay = EncodeDate(2000, 1, 1);
    // floor(t) == kResetDay without the library call: the load asks this of every line.
    return t >= kResetDay && t < kResetDay + 1;
}

RecordClock::RecordClock(DateTime start) : p_(DecodeDateTime(start)) { p_.msec = 0; }

void RecordClock::Step(int seconds) {
    p_.second += seconds;
    if (p_.second < 60) return;
    p_.minute += p_.second / 60;
    p_.second %= 60;
    if (p_.minute < 60) return;
    p_.hour += p_.minute / 60;
    p_.minute %= 60;
    while (p_.hour >= 24) {
        p_.hour -= 24;
        if (++p_.day > DaysInMonth(p_.year, p_.month)) {
            p_.day = 1;
            if (++p_.month > 12) {
                p_.month = 1;
                ++p_.year;
            }
        }
    }
}

void RecordClock::Append(std::string& out) const {
    char b[19];
    auto two = [&](int at, int v) {
        b[at] = static_cast<char>('0' + v / 10 % 10);
        b[at + 1] = static_cast<char>('0' + v % 10);
    };
    two(0, p_.day);
    b[2] = '/';
    two(3, p_.month);
    b[5] = '/';
    two(6, p_.year / 100);
    two(8, p_.year % 100);
    b[10] = ',';
    two(11, p_.hour);
    b[13] = ':';
    two(14, p_.minute);
    b[16] = ':';
    two(17, p_.second);
    out.append(b, 19);
}

namespace {
// The loader adds the file and line; a bare accessor error only knows the field.
[[noreturn]] void Rethrow(const ConversionError& e, size_t index) {
    throw e.WithLine("", static_cast<long>(index) + 1);
}
}  // namespace

DateTime FindStartTime(std::span<const std::string> listall) {
    size_t i = kFirstDataLine;
    try {
        DateTime result = RecordDateTime(i < listall.size() ? std::string_view(listall[i]) : "");
        for (; i < listall.size(); ++i) {
            if (RecordYear(listall[i]) == "2000") continue;
            int counter = RecordSeq(listall[i]);
            DateTime t = RecordDateTime(listall[i]);
            return AddSeconds(t, -static_cast<long long>(kSecondsPerRecord) * (counter + 1LL));
        }
        return result;
    } catch (const ConversionError& e) {
        Rethrow(e, i);
    }
}

ClockReset DetectClockReset(std::span<const std::string> listall) {
    ClockReset r{false, "No hubo reseto de la fecha"};
    size_t i = kFirstDataLine + 1;
    try {
        for (; i < listall.size(); ++i) {
            if (!IsResetDate(RecordDateTime(listall[i]))) continue;
            r.pdate = true;
            size_t before = i - 1;
            i = before;  // an error now belongs to the earlier line
            r.label = "Hubo reseto de la fecha a las " +
                      FormatDateTime("dd/mm/yyyy hh:mm", RecordDateTime(listall[before]));
            break;
        }
    } catch (const ConversionError& e) {
        Rethrow(e, i);
    }
    return r;
}

}  // namespace talvero
