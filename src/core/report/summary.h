// One line per analysed file for `talvero-cli report`: the vehicle, the span, distance, fuel
// and engine figures of the last run, and the CSV text of such lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvero {

// Every field is text as it goes into the CSV: numbers with "." and no thousands separator,
// times "dd/mm/yyyy hh:nn:ss"; a figure that does not exist (km per litre without
// consumption) is empty.
struct SummaryRow {
    std::string file;
    std::string company;
    std::string economicNumber;
    std::string plates;
    std::string firstRecord, lastRecord;
    std::string records;
    std::string km;
    std::string litresConsumed;
    std::string refills, litresRefilled;
    std::string drops, litresLost;
    std::string kmPerLitre;
    std::string co2Kg;
    std::string engineHours;
};

// The column names, in the order of the fields above.
const std::vector<std::string>& SummaryColumns();

// One CSV field: quoted when it holds a comma, a double quote, a CR or an LF, with every
// double quote doubled.
std::string CsvField(std::string_view text);

// A text taken from a data file, made safe for spreadsheets: a text that starts with "=",
// "+", "-", "@", a tab or a CR would be run as a formula, so it gets a leading "'".
std::string SpreadsheetText(std::string_view text);

// The header line and one line per row, each ended by CR LF (RFC 4180), UTF-8 without a
// byte-order mark. File, company, economic number and plates go through SpreadsheetText.
std::string SummaryCsv(const std::vector<SummaryRow>& rows);

}  // namespace talvero
