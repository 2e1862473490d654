/*
 * Tests the CSV summary writer. CsvField wraps a field in quotes only when it holds a comma,
 * quote, CR or LF, doubling any inner quotes. SpreadsheetText prefixes an apostrophe to texts
 * starting with =, +, - or @. SummaryCsv writes a 16-column header and one row per SummaryRow,
 * with CR LF line ends.
 */
#include "report/summary.h"

#include <gtest/gtest.h>

namespace talvero {
namespace {

TEST(SummaryCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"plain", "plain"},
                 {"", ""},
                 {"a,b", "\"a,b\""},
                 {"say \"hi\"", "\"say \"\"hi\"\"\""},
                 {"two\r\nlines", "\"two\r\nlines\""},
                 {"lf\nonly", "\"lf\nonly\""},
                 {"Ñandú; s.a.", "Ñandú; s.a."}};
    // Semicolons and non-ASCII letters need no quoting; only commas, quotes and line breaks do.
    for (const Case& c : cases) EXPECT_EQ(CsvField(c.in), c.out) << c.in;
}

TEST(SummaryCsv, TextsFromTheFileCannotBecomeFormulas) {
    EXPECT_EQ(SpreadsheetText("=HYPERLINK(\"x\")"), "'=HYPERLINK(\"x\")");
    EXPECT_EQ(SpreadsheetText("+1"), "'+1");
    EXPECT_EQ(SpreadsheetText("-1"), "'-1");
    EXPECT_EQ(SpreadsheetText("@sum"), "'@sum");
    EXPECT_EQ(SpreadsheetText("AB-123"), "AB-123");
}

TEST(SummaryCsv, HeaderAndRowsInColumnOrder) {
    SummaryRow r;
    r.file = "eco15.fgr";
    r.company = "Transportes \"Norte\", S.A.";
    r.economicNumber = "=117";
    r.plates = "AB-123-CD";
    r.firstRecord = "04/03/2013 00:00:00";
    r.lastRecord = "05/03/2013 23:58:30";
    r.records = "1919";
    r.km = "812.4";
    r.litresConsumed = "310";
    r.refills = "2";
    r.litresRefilled = "400";
    r.drops = "1";
    r.litresLost = "35";
    r.kmPerLitre = "2.62";
    r.co2Kg = "831";
    r.engineHours = "30.5";
    SummaryRow empty;
    // The "=117" economic number comes out as '=117, so row texts pass through SpreadsheetText.
    // The empty row is 15 commas, one fewer than the column count.
    EXPECT_EQ(SummaryCsv({r, empty}),
              "file,company,economic_number,plates,first_record,last_record,records,km,"
              "litres_consumed,refills,litres_refilled,drops,litres_lost,km_per_litre,co2_kg,"
              "engine_hours\r\n"
              "eco15.fgr,\"Transportes \"\"Norte\"\", S.A.\",'=117,AB-123-CD,04/03/2013 00:00:00,"
              "05/03/2013 23:58:30,1919,812.4,310,2,400,1,35,2.62,831,30.5\r\n"
              ",,,,,,,,,,,,,,,\r\n");
    EXPECT_EQ(SummaryColumns().size(), 16u);
}

}  // namespace
}  // namespace talvero
