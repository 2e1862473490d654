/*
 * Turns summary rows into CSV text: a fixed header, then one line per row. Every field is quoted
 * by CsvField, and the four text fields read from data files first go through SpreadsheetText.
 */
#include "report/summary.h"

namespace talvero {

const std::vector<std::string>& SummaryColumns() {
    static const std::vector<std::string> kColumns = {
        "file",           "company",         "economic_number", "plates", "first_record",
        "last_record",    "records",         "km",              "litres_consumed",
        "refills",        "litres_refilled", "drops",           "litres_lost",
        "km_per_litre",   "co2_kg",          "engine_hours"};
    return kColumns;
}

std::string CsvField(std::string_view text) {
    // Text without a comma, quote, CR or LF is returned as it is, so an empty field stays empty.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string s;
    s.reserve(text.size() + 2);
    s += '"';
    for (char ch : text) {
        if (ch == '"') s += '"';
        s += ch;
    }
    s += '"';
    return s;
}

std::string SpreadsheetText(std::string_view text) {
    // Only the first character is checked, so "-12" would get the quote too; the numeric columns
    // below skip this step.
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        return "'" + std::string(text);
    return std::string(text);
}

std::string SummaryCsv(const std::vector<SummaryRow>& rows) {
    std::string out;
    auto line = [&out](const std::vector<std::string>& fields) {
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i) out += ',';
            out += CsvField(fields[i]);
        }
        out += "\r\n";
    };
    // The header goes through the same lambda, so column names follow the same quoting rule and
    // the same CR LF ending.
    line(SummaryColumns());
    for (const SummaryRow& r : rows)
        line({SpreadsheetText(r.file), SpreadsheetText(r.company), SpreadsheetText(r.economicNumber),
              SpreadsheetText(r.plates), r.firstRecord, r.lastRecord, r.records, r.km,
              r.litresConsumed, r.refills, r.litresRefilled, r.drops, r.litresLost, r.kmPerLitre,
              r.co2Kg, r.engineHours});
    return out;
}

}  // namespace talvero
