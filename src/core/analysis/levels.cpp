/*
 * Builds padded copies of a record list and reads the total tank level of every record.
 * PadRecordList and UnpadRecordList use the same count of n + 1 copies at each end, so unpadding a
 * padded list with the same n gives the original lines back. TotalLevels converts each record in
 * order and routes any conversion failure through ThrowAtRecord.
 */
#include "analysis/levels.h"

namespace talvero {

RecordList PadRecordList(const RecordList& list, int n) {
    if (list.empty() || n < 0) return list;
    const size_t copies = static_cast<size_t>(n) + 1;
    RecordList padded;
    padded.reserve(list.size() + 2 * copies);
    // For n = 20 each end gets 21 copies: a 5-record list becomes 47 lines.
    padded.insert(padded.end(), copies, list.front());
    padded.insert(padded.end(), list.begin(), list.end());
    padded.insert(padded.end(), copies, list.back());
    return padded;
}

RecordList UnpadRecordList(const RecordList& padded, int n) {
    if (n < 0) return padded;
    const size_t copies = static_cast<size_t>(n) + 1;
    // A padded list of 47 lines with n = 20 keeps 47 - 42 = 5 lines; 42 lines or fewer leave
    // nothing.
    if (padded.size() <= 2 * copies) return {};
    return RecordList(padded.begin() + static_cast<long>(copies),
                      padded.end() - static_cast<long>(copies));
}

std::vector<int> TotalLevels(const RecordList& list, std::vector<TankReadings>* tanks) {
    std::vector<int> levels;
    std::vector<TankReadings> read;
    levels.reserve(list.size());
    if (tanks) read.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            // RecordTankTotal, keeping the three readings.
            TankReadings t = RecordTanks(list[i]);
            levels.push_back(t.Total());
            if (tanks) read.push_back(t);
        } catch (const ConversionError& e) {
            ThrowAtRecord(e, i);
        }
    }
    // Assigned only after every record converted, so a throw leaves the caller's vector untouched.
    if (tanks) *tanks = std::move(read);
    return levels;
}

void ThrowAtRecord(const ConversionError& e, size_t index) {
    // Index 0 is reported as record 1.
    throw e.WithLine("record", static_cast<long>(index) + 1);
}

}  // namespace talvero
