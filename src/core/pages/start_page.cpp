/*
 * Fills the start page's captions and vehicle labels from the loaded file's header lines, one
 * language per call. Header values are read by index through HeaderAt, which turns a missing line
 * into an empty text, so a short header gives the "absent" wording and never reads out of range.
 * Tables keep each element paired with its message and header index. ShowVehicleInfo runs
 * ShowInstallation and ShowTanks in turn and ends with the missing-information warning. A tank
 * capacity is the one step that can throw, and then the labels after it are not written.
 */
#include "pages/start_page.h"

#include "lang/catalogue.h"
#include "lang/messages.h"
#include "records/fgr_load.h"
#include "text/date_time.h"

namespace talvero {

namespace {

std::string_view HeaderAt(const RecordList& header, size_t i) {
    return i < header.size() ? HeaderValue(header[i]) : std::string_view{};
}

int Capacity(const RecordList& header, size_t i) {
    try {
        return HeaderValueInt(i < header.size() ? std::string_view(header[i]) : "");
    } catch (const ConversionError& e) {
        throw e.WithLine("header", static_cast<long>(i) + 1);
    }
}

struct Caption {
    ElementId element;
    Msg text;
};

constexpr Caption kHeadingCaptions[] = {
    {ui::kDateRangeFirstDayLabel, Msg::start_double_click},  {ui::kDayAnalysisGroup, Msg::start_day_box},
    {ui::kDateRangeGroup, Msg::start_period_box}, {ui::kSelectedDayLabel, Msg::start_selected_day_label},
    {ui::kDateRangeFromLabel, Msg::start_from},          {ui::kDateRangeUntilLabel, Msg::start_until},
    {ui::kAnalyzeDayButton, Msg::start_analyze_day},  {ui::kAnalyzePeriodButton, Msg::start_analyze_period},
    {ui::kClearDateRangeButton, Msg::start_erase},        {ui::kPdfReportButton, Msg::start_pdf_report},
};

// Labels of rule 3: the value's own text in `present` when there is one, else `absent`.
struct ValueLabel {
    ElementId element;
    size_t header;
    Msg present;
    Msg absent;
};

// The second field is the header index read: for example 13 for the eco number, which
// ShowVehicleInfo also saves into ecoSave.
constexpr ValueLabel kValueLabels[] = {
    {ui::kEcoNumberLabel, 13, Msg::start_eco, Msg::start_eco_absent},
    {ui::kMakeModelLabel, 11, Msg::start_model, Msg::start_model_absent},
    {ui::kModelYearLabel, 12, Msg::start_year, Msg::start_year_absent},
    {ui::kLicencePlateLabel, 14, Msg::start_plates, Msg::start_plates_absent},
};

struct TankLabel {
    ElementId element;
    size_t header;
    Msg text;
};

// Tanks 1 to 3 read header values 19, 20 and 21, and their capacities are summed for the total
// label.
constexpr TankLabel kTankLabels[] = {
    {ui::kTank1CapacityLabel, 19, Msg::start_tank1},
    {ui::kTank2CapacityLabel, 20, Msg::start_tank2},
    {ui::kTank3CapacityLabel, 21, Msg::start_tank3},
};

// Header values whose absence raises the warning.
constexpr size_t kWarnedHeaders[] = {10, 11, 12, 13, 14, 16, 17, 19, 20, 21};

void ShowInstallation(Board& board, Lang lang, std::string_view date, std::string_view who) {
    // Four cases, by which of date and installer are present. With neither, the installer label is
    // emptied and the date label carries the whole message.
    if (!date.empty() && !who.empty()) {
        board.SetText(ui::kInstallDateLabel, Format(lang, Msg::start_installed_on, date));
        board.SetText(ui::kInstallerLabel, Format(lang, Msg::start_installed_by, who));
    } else if (!date.empty()) {
        board.SetText(ui::kInstallDateLabel, Format(lang, Msg::start_installed_on, date));
        board.SetText(ui::kInstallerLabel, Text(lang, Msg::start_no_installer));
    } else if (!who.empty()) {
        board.SetText(ui::kInstallDateLabel, Text(lang, Msg::start_no_date));
        board.SetText(ui::kInstallerLabel, Format(lang, Msg::start_no_date_installed_by, who));
    } else {
        board.SetText(ui::kInstallDateLabel, Text(lang, Msg::start_no_date_no_installer));
        board.SetText(ui::kInstallerLabel, "");
    }
}

void ShowTanks(Board& board, Lang lang, const RecordList& header) {
    // Cleared first, so a tank with capacity 0 keeps an empty label, and a throw part-way leaves
    // no text from an earlier call.
    for (ElementId e : {ui::kActiveTanksLabel, ui::kTotalCapacityLabel, ui::kTank1CapacityLabel,
                        ui::kTank2CapacityLabel, ui::kTank3CapacityLabel})
        board.SetText(e, "");
    // Summed as long long, so three int capacities cannot overflow the total. For example, 200, 0
    // and 150 give 350, and the tank 2 label stays empty.
    long long total = 0;
    for (const TankLabel& t : kTankLabels) {
        int c = Capacity(header, t.header);
        total += c;
        if (c != 0) board.SetText(t.element, Format(lang, t.text, HeaderAt(header, t.header)));
    }
    board.SetText(ui::kTotalCapacityLabel, Format(lang, Msg::start_total_capacity, std::to_string(total)));
    board.SetText(ui::kActiveTanksLabel, Format(lang, Msg::start_active_tanks, ActiveTankCount(header)));
}

}  // namespace

void ShowAnalysisHeading(Board& board, Lang lang, const HeadingInputs& in) {
    board.SetText(ui::kMainWindow,
                  Format(lang, Msg::start_heading, FormatDateTime("dd/mm/yyyy hh:mm", in.datei),
                         FormatDateTime("dd/mm/yyyy hh:mm", in.datef)));
    for (const Caption& c : kHeadingCaptions) board.SetText(c.element, Text(lang, c.text));
    board.SetText(ui::kDateRangeLastDayLabel, "");
}

void ShowVehicleInfo(Board& board, Lang lang, const VehicleInfoInputs& in, std::string& ecoSave) {
    const RecordList& header = in.header;

    std::string_view company = HeaderAt(header, 10);
    // A company name that is present is shown with one leading blank and no message around it.
    board.SetText(ui::kCompanyLabel, company.empty() ? std::string(Text(lang, Msg::start_no_company))
                                                : " " + std::string(company));
    board.SetText(ui::kSerialNumberLabel, Format(lang, Msg::start_serial, HeaderAt(header, 3)));

    for (const ValueLabel& v : kValueLabels) {
        std::string_view value = HeaderAt(header, v.header);
        board.SetText(v.element,
                      value.empty() ? Format(lang, v.absent) : Format(lang, v.present, value));
    }
    // Only a non-empty eco number replaces ecoSave, so a file without one keeps the value saved
    // before.
    if (std::string_view eco = HeaderAt(header, 13); !eco.empty()) ecoSave = std::string(eco);

    ShowInstallation(board, lang, HeaderAt(header, 16), HeaderAt(header, 17));

    board.SetText(ui::kGpsSystemLabel, "");
    board.SetText(ui::kNoGpsNoticeLabel, "");
    // One position anywhere in the file means the unit has a GPS; a coverage percentage
    // would round a few fixes in a long file down to 0.
    bool withGps = false;
    const RecordRows records(in.records);
    // Stops at the first record with a fix. A file with GPS is often decided early, while a file
    // without it reads every record.
    for (size_t i = 0; i < records.size() && !withGps; ++i) withGps = records.HasFix(i);
    if (withGps) {
        board.SetText(ui::kGpsSystemLabel, Text(lang, Msg::start_with_gps));
    } else {
        board.SetText(ui::kGpsSystemLabel, Text(lang, Msg::start_without_gps));
        board.SetText(ui::kNoGpsNoticeLabel, Text(lang, Msg::start_gps_notice));
    }

    ShowTanks(board, lang, header);

    board.SetText(ui::kMissingInfoLabel, "");
    // The label is cleared and then set at most once, at the first empty value among headers
    // 10–14, 16, 17 and 19–21. These are company, model, year, eco number, plates, installation
    // date, installer and the three tank capacities.
    for (size_t h : kWarnedHeaders) {
        if (HeaderAt(header, h).empty()) {
            board.SetText(ui::kMissingInfoLabel, Text(lang, Msg::start_missing_info));
            break;
        }
    }
}

void ShowDamagedLines(Board& board, Lang lang, const std::vector<DamagedLine>& damaged) {
    if (damaged.empty()) {
        board.SetText(ui::kDamagedLinesLabel, "");
        return;
    }
    std::string text = Format(lang, Msg::start_damaged_lines, std::to_string(damaged.size()));
    // With 13 damaged lines, the text shows the count 13, ten lines and a closing line for the 3
    // more, each separated by \r\n.
    const size_t shown = std::min(damaged.size(), kDamagedLinesShown);
    for (size_t i = 0; i < shown; ++i) {
        // A damaged field can hold anything: the label shows the start of it.
        text += "\r\n";
        text += DamagedLineText(lang, damaged[i], 40);
    }
    if (damaged.size() > shown) {
        text += "\r\n";
        text += Format(lang, Msg::start_damaged_more, std::to_string(damaged.size() - shown));
    }
    board.SetText(ui::kDamagedLinesLabel, std::move(text));
}

// Takes the name before the language, unlike the other functions here.
std::string LoadedMessage(std::string_view name, Lang lang) {
    return Format(lang, Msg::start_loaded, name);
}

void ShowLoadedMessage(Board& board, Lang lang, std::string_view name) {
    board.SetText(ui::kFileLoadedLabel, LoadedMessage(name, lang));
}

}  // namespace talvero
