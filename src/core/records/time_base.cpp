#include "records/time_base.h"

#include "records/record_fields.h"

namespace talvero {

bool IsResetDate(DateTime t) {
    DateTimeParts p = DecodeDateTime(t);
    return p.year == 2000 && p.month == 1 && p.day == 1;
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
