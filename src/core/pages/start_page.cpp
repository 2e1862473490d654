#include "pages/start_page.h"

#include "lang/catalogue.h"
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
    const char* element;
    Msg text;
};

constexpr Caption kHeadingCaptions[] = {
    {"sLabel5", Msg::start_double_click},  {"sGroupBox1", Msg::start_day_box},
    {"sGroupBox3", Msg::start_period_box}, {"sLabel1", Msg::start_selected_day_label},
    {"sLabel3", Msg::start_from},          {"sLabel4", Msg::start_until},
    {"sButton1", Msg::start_analyze_day},  {"sButton3", Msg::start_analyze_period},
    {"sButton4", Msg::start_erase},        {"sButtonPDF", Msg::start_pdf_report},
};

// Labels of rule 3: the value's own text in `present` when there is one, else `absent`.
struct ValueLabel {
    const char* element;
    size_t header;
    Msg present;
    Msg absent;
};

constexpr ValueLabel kValueLabels[] = {
    {"sLabel_Eco", 13, Msg::start_eco, Msg::start_eco_absent},
    {"sLabel_Model", 11, Msg::start_model, Msg::start_model_absent},
    {"sLabel_Year", 12, Msg::start_year, Msg::start_year_absent},
    {"sLabel_Plate", 14, Msg::start_plates, Msg::start_plates_absent},
};

struct TankLabel {
    const char* element;
    size_t header;
    Msg text;
};

constexpr TankLabel kTankLabels[] = {
    {"sLabel_T1", 19, Msg::start_tank1},
    {"sLabel_T2", 20, Msg::start_tank2},
    {"sLabel_T3", 21, Msg::start_tank3},
};

// Header values whose absence raises the warning.
constexpr size_t kWarnedHeaders[] = {10, 11, 12, 13, 14, 16, 17, 19, 20, 21};

void ShowInstallation(Board& board, Lang lang, std::string_view date, std::string_view who) {
    if (!date.empty() && !who.empty()) {
        board.SetText("sLabel_InsDate", Format(lang, Msg::start_installed_on, date));
        board.SetText("sLabel_InsWho", Format(lang, Msg::start_installed_by, who));
    } else if (!date.empty()) {
        board.SetText("sLabel_InsDate", Format(lang, Msg::start_installed_on, date));
        board.SetText("sLabel_InsWho", Text(lang, Msg::start_no_installer));
    } else if (!who.empty()) {
        board.SetText("sLabel_InsDate", Text(lang, Msg::start_no_date));
        board.SetText("sLabel_InsWho", Format(lang, Msg::start_no_date_installed_by, who));
    } else {
        board.SetText("sLabel_InsDate", Text(lang, Msg::start_no_date_no_installer));
        board.SetText("sLabel_InsWho", "");
    }
}

void ShowTanks(Board& board, Lang lang, const RecordList& header) {
    for (const char* e : {"sLabel_TA", "sLabel_TT", "sLabel_T1", "sLabel_T2", "sLabel_T3"})
        board.SetText(e, "");
    long long total = 0;
    for (const TankLabel& t : kTankLabels) {
        int c = Capacity(header, t.header);
        total += c;
        if (c != 0) board.SetText(t.element, Format(lang, t.text, HeaderAt(header, t.header)));
    }
    board.SetText("sLabel_TT", Format(lang, Msg::start_total_capacity, std::to_string(total)));
    board.SetText("sLabel_TA", Format(lang, Msg::start_active_tanks, ActiveTankCount(header)));
}

}  // namespace

void ShowAnalysisHeading(Board& board, Lang lang, const HeadingInputs& in) {
    board.SetText(kMainWindowCaption,
                  Format(lang, Msg::start_heading, FormatDateTime("dd/mm/yyyy hh:mm", in.datei),
                         FormatDateTime("dd/mm/yyyy hh:mm", in.datef)));
    for (const Caption& c : kHeadingCaptions) board.SetText(c.element, Text(lang, c.text));
    board.SetText("sLabel6", "");
}

void ShowVehicleInfo(Board& board, Lang lang, const VehicleInfoInputs& in, std::string& ecoSave) {
    const RecordList& header = in.header;

    std::string_view company = HeaderAt(header, 10);
    board.SetText("sLabel_Emp", company.empty() ? std::string(Text(lang, Msg::start_no_company))
                                                : " " + std::string(company));
    board.SetText("sLabel_Serie", Format(lang, Msg::start_serial, HeaderAt(header, 3)));

    for (const ValueLabel& v : kValueLabels) {
        std::string_view value = HeaderAt(header, v.header);
        board.SetText(v.element,
                      value.empty() ? Format(lang, v.absent) : Format(lang, v.present, value));
    }
    if (std::string_view eco = HeaderAt(header, 13); !eco.empty()) ecoSave = std::string(eco);

    ShowInstallation(board, lang, HeaderAt(header, 16), HeaderAt(header, 17));

    board.SetText("sLabel_Gps", "");
    board.SetText("sLabel_GpsInfo", "");
    // One position anywhere in the file means the unit has a GPS; a coverage percentage
    // would round a few fixes in a long file down to 0.
    bool withGps = false;
    const RecordRows records(in.records);
    for (size_t i = 0; i < records.size() && !withGps; ++i) withGps = records.HasFix(i);
    if (withGps) {
        board.SetText("sLabel_Gps", Text(lang, Msg::start_with_gps));
    } else {
        board.SetText("sLabel_Gps", Text(lang, Msg::start_without_gps));
        board.SetText("sLabel_GpsInfo", Text(lang, Msg::start_gps_notice));
    }

    ShowTanks(board, lang, header);

    board.SetText("sLabel_InfoD", "");
    for (size_t h : kWarnedHeaders) {
        if (HeaderAt(header, h).empty()) {
            board.SetText("sLabel_InfoD", Text(lang, Msg::start_missing_info));
            break;
        }
    }
}

void ShowDamagedLines(Board& board, Lang lang, const std::vector<DamagedLine>& damaged) {
    if (damaged.empty()) {
        board.SetText("sLabel_Damaged", "");
        return;
    }
    std::string text = Format(lang, Msg::start_damaged_lines, std::to_string(damaged.size()));
    const size_t shown = std::min(damaged.size(), kDamagedLinesShown);
    for (size_t i = 0; i < shown; ++i) {
        const DamagedLine& d = damaged[i];
        // A damaged field can hold anything: the label shows the start of it.
        const std::string value = d.text.size() > 40 ? d.text.substr(0, 40) + "..." : d.text;
        text += "\r\n";
        text += Format(lang, Msg::start_damaged_line, std::to_string(d.line), d.field, value);
    }
    if (damaged.size() > shown) {
        text += "\r\n";
        text += Format(lang, Msg::start_damaged_more, std::to_string(damaged.size() - shown));
    }
    board.SetText("sLabel_Damaged", std::move(text));
}

std::string LoadedMessage(std::string_view name, Lang lang) {
    return Format(lang, Msg::start_loaded, name);
}

void ShowLoadedMessage(Board& board, Lang lang, std::string_view name) {
    board.SetText("sLabelOk", LoadedMessage(name, lang));
}

}  // namespace talvero
