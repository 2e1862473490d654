/*
 * The records command takes one FILE and an optional day or period, then loads the file and prints
 * its records as CSV on stdout. Load errors and damaged lines go to stderr. The table is narrowed
 * to the chosen day or period before printing. Exit codes are 2 when the file cannot be loaded, 1
 * for an empty selection or a failed flush, and 0 otherwise; bad arguments throw UsageError to
 * main.
 */
#include <cstdio>
#include <iostream>
#include <optional>

#include "cli_args.h"
#include "lang/catalogue.h"
#include "lang/messages.h"
#include "records/fgr_load.h"
#include "records/selection.h"

namespace talvero::cli {

int RecordsCommand(const std::vector<std::string>& args) {
    std::string file;
    DayChoice choice;
    for (size_t i = 0; i < args.size();) {
        // Day flags are tried first. ReadDayChoice advances i on its own, so the loop only
        // advances i itself when it takes a FILE.
        if (ReadDayChoice(args, i, choice)) continue;
        // Any other argument starting with '-' is rejected, so a FILE whose name begins with a
        // dash cannot be given.
        if (!args[i].empty() && args[i][0] == '-') throw UsageError("unknown option " + args[i]);
        if (!file.empty()) throw UsageError("only one FILE");
        file = args[i++];
    }
    if (file.empty()) throw UsageError("records needs a FILE");
    CheckDayChoice(choice);

    LoadResult result = LoadFgrFile(AbsolutePath(file));
    const Lang lang = CliLanguage();
    if (auto* err = std::get_if<LoadError>(&result)) {
        std::cerr << LoadErrorMessage(lang, *err) << "\n";
        return 2;
    }
    const LoadedFile& f = std::get<LoadedFile>(result);
    if (!f.damaged.empty()) {
        std::cerr << Format(lang, Msg::damaged_lines_left_out, f.fileName, std::to_string(f.damaged.size()))
                  << "\n";
        for (const DamagedLine& d : f.damaged) std::cerr << "  " << DamagedLineText(lang, d) << "\n";
    }
    // This stays empty when no day or period was given, and then the whole table is printed.
    std::optional<RecordTable> chosen;
    try {
        if (choice.day) chosen = SelectDay(f.table, *choice.day);
        else if (choice.from) chosen = SelectPeriod(f.table, *choice.from, *choice.to);
    } catch (const EmptySelectionError& e) {
        std::cerr << file << ": " << NoSamplesMessage(lang, e.first(), e.last()) << "\n";
        return 1;
    }
    const RecordRows rows(chosen ? *chosen : f.table);

    // One line per record: its number, time, the tanks, the status digits the analysis reads,
    // the speed, the position and the line of the file it came from.
    std::string buf = "record,time,tank1,tank2,tank3,power_cut,ignition,engine,voltage_sensor,"
                      "tank1_cut,tank2_cut,tank3_cut,speed_kmh,latitude,longitude,file_line\n";
    // Lines collect in a buffer of about 1 MiB that is written out whenever it comes within 512
    // bytes of that size. A line longer than 512 bytes only makes the string grow past its
    // reservation.
    buf.reserve(1 << 20);
    for (size_t i = 0; i < rows.size(); ++i) {
        buf += std::to_string(i + 1);
        buf += ',';
        buf += FormatDateTime("dd/mm/yyyy hh:nn:ss", rows.Time(i));
        for (int v : {rows.Tank1(i), rows.Tank2(i), rows.Tank3(i)}) {
            buf += ',';
            buf += std::to_string(v);
        }
        // Each status flag, in StatusFlag order, becomes one character: '0' plus its value, so 1
        // gives '1'.
        for (size_t k = 0; k < kStatusFlagCount; ++k) {
            buf += ',';
            buf += static_cast<char>('0' + rows.Status(i, static_cast<StatusFlag>(k)));
        }
        buf += ',';
        buf += rows.SpeedText(i);
        buf += ',';
        buf += rows.LatLngText(i);
        buf += ',';
        buf += std::to_string(rows.FileLine(i));
        buf += '\n';
        if (buf.size() > (1 << 20) - 512) {
            std::fwrite(buf.data(), 1, buf.size(), stdout);
            buf.clear();
        }
    }
    std::fwrite(buf.data(), 1, buf.size(), stdout);
    // A failed flush gives exit code 1, even though earlier chunks may already have reached
    // stdout.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace talvero::cli
