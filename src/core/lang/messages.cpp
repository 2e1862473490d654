/*
 * Turns load failures, conversion failures, system error numbers and caught exceptions into
 * message texts in a chosen language, using the catalogue through Text and Format. ErrorText
 * dispatches on the exception's dynamic type to the specialised builders: ConversionMessage,
 * OfflineMapMessage, or SystemErrorText combined with a path. FieldName and SystemErrorText serve
 * as building blocks inside the other messages. User-supplied text and paths pass through
 * ShownFieldText before they are placed in a message.
 */
#include "lang/messages.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <string_view>

#include "lang/catalogue.h"
#include "platform/durable_file.h"
#include "settings/ini_file.h"
#include "text/path_text.h"

namespace talvero {

std::string NoSamplesMessage(Lang lang, DateTime first, DateTime last) {
    std::string a = DateToText(first), b = DateToText(last);
    // Compares the formatted dates rather than the DateTime values, so two times on the same day
    // give the single-day message.
    return a == b ? Format(lang, Msg::no_samples_day, a) : Format(lang, Msg::no_samples_span, a, b);
}

std::string ConversionFailedMessage(Lang lang, const std::string& detail) {
    return Format(lang, Msg::conversion_failed, detail);
}

// The fields are named in the code by their English names; the user reads them in the language.
std::string FieldName(Lang lang, const std::string& field) {
    struct Plain {
        std::string_view name;
        Msg msg;
    };
    // Fixed names are matched first, so "tank total" and "status" never reach the numbered
    // patterns below.
    static constexpr Plain kPlain[] = {
        {"record", Msg::value_record},           {"tank total", Msg::value_tank_total},
        {"status", Msg::value_status},           {"power cut", Msg::value_power_cut},
        {"ignition", Msg::value_ignition},       {"engine", Msg::value_engine},
        {"voltage sensor", Msg::value_voltage_sensor}, {"speed", Msg::value_speed},
        {"latitude", Msg::value_latitude},       {"longitude", Msg::value_longitude},
        {"date and time", Msg::value_date_time}, {"header value", Msg::value_header_value},
        {"radius", Msg::value_radius},           {"animation zoom", Msg::value_animation_zoom},
        {"icon number", Msg::value_icon_number}, {"record line", Msg::value_record_line},
    };
    for (const Plain& p : kPlain)
        if (field == p.name) return Text(lang, p.msg);
    const std::string_view f = field;
    // "tank 2", "tank 2 cut", "status 7"
    if (f.starts_with("tank ") && f.size() == 5 + 1) return Format(lang, Msg::value_tank, f.substr(5));
    // "tank 2 cut" has size 10, and substr(5, 1) takes the single tank digit "2".
    if (f.starts_with("tank ") && f.ends_with(" cut") && f.size() == 5 + 1 + 4)
        return Format(lang, Msg::value_tank_cut, f.substr(5, 1));
    // "status 7" passes "7"; anything after "status " is taken whole, however long.
    if (f.starts_with("status ")) return Format(lang, Msg::value_status_n, f.substr(7));
    // An unknown name is shown as the code names it, untranslated.
    return field;
}

namespace {

// A kind that matches none of the known constants still gets a generic wording rather than its raw
// code.
std::string KindText(Lang lang, const std::string& kind) {
    if (kind == kKindInteger) return Text(lang, Msg::kind_integer);
    if (kind == kKindReal) return Text(lang, Msg::kind_real);
    if (kind == kKindDateTime) return Text(lang, Msg::kind_date_time);
    if (kind == kKindDateRange) return Text(lang, Msg::kind_date_range);
    if (kind == kKindRadius) return Text(lang, Msg::kind_radius);
    if (kind == kKindLineLength) return Text(lang, Msg::kind_line_length);
    return Text(lang, Msg::kind_value);
}

// Only the source "header" is translated; any other source, such as a file name, is shown as it
// stands.
std::string SourceName(Lang lang, const std::string& source) {
    return source == "header" ? Text(lang, Msg::source_header) : source;
}

}  // namespace

std::string ConversionMessage(Lang lang, const ConversionError& e) {
    const std::string field = FieldName(lang, e.field());
    const std::string text = ShownFieldText(e.text());
    const std::string kind = KindText(lang, e.kind());
    const std::string source = SourceName(lang, e.source());
    if (!source.empty() && e.line() && *e.line() > 0)
        return Format(lang, Msg::conversion_at_line, source, std::to_string(*e.line()), field, text, kind);
    // Without a source, neither a file nor a line is named.
    if (!source.empty()) return Format(lang, Msg::conversion_in_source, source, field, text, kind);
    return Format(lang, Msg::conversion_plain, field, text, kind);
}

std::string LoadErrorMessage(Lang lang, const LoadError& e) {
    // A file that could not be read is named by its whole path; one that was read, by its name,
    // as the messages about its lines do.
    const std::string shownPath = ShownFieldText(e.path, 400);
    // When the path has no file-name part, the whole shortened path is used as the name.
    const std::string name = FileNameOnly(e.path).empty() ? shownPath : ShownFieldText(FileNameOnly(e.path), 400);
    switch (e.kind) {
        case LoadError::Kind::TooFewLines:
            return name + ": " + Format(lang, Msg::load_too_few_lines, std::to_string(e.lineCount));
        case LoadError::Kind::Conversion:
            // Without the conversion detail, the path stands in as the message's detail.
            return ConversionFailedMessage(
                lang, e.conversion ? ConversionMessage(lang, *e.conversion) : shownPath);
        case LoadError::Kind::Unreadable:
            switch (e.access) {
                case LoadError::Access::NoPath: return Text(lang, Msg::load_no_path);
                case LoadError::Access::Missing: return Format(lang, Msg::load_missing, shownPath);
                case LoadError::Access::Folder: return Format(lang, Msg::load_folder, shownPath);
                case LoadError::Access::NotAFile: return Format(lang, Msg::load_not_a_file, shownPath);
                // None and ReadFailed share the generic unreadable message that carries the
                // system's reason.
                case LoadError::Access::None:
                case LoadError::Access::ReadFailed: break;
            }
            return Format(lang, Msg::load_unreadable, shownPath, SystemErrorText(lang, e.error));
        case LoadError::Kind::OutOfRange:
            return Format(lang, Msg::load_out_of_range, name, std::to_string(e.line), e.text,
                          FormatDateTime("dd/mm/yyyy hh:nn:ss", e.last));
        case LoadError::Kind::LineTooLong:
            return Format(lang, Msg::load_line_too_long, name, std::to_string(e.line),
                          std::to_string(e.size), std::to_string(kMaxHeaderLine));
        case LoadError::Kind::OutOfMemory:
            return Format(lang, Msg::load_out_of_memory, shownPath,
                          std::to_string((e.size + (1u << 19)) >> 20));
    }
    // Reached only for a kind value outside the listed enumerators.
    return shownPath;
}

std::string DamagedLineText(Lang lang, const DamagedLine& d, size_t limit) {
    return Format(lang, Msg::start_damaged_line, std::to_string(d.line), FieldName(lang, d.field),
                  ShownFieldText(d.text, limit));
}

std::string SystemErrorText(Lang lang, int error) {
    switch (error) {
        case ENOENT: return Text(lang, Msg::system_error_missing);
        case EACCES:
        // EACCES and EPERM both read as access denied.
        case EPERM: return Text(lang, Msg::system_error_denied);
        case EISDIR: return Text(lang, Msg::system_error_folder);
        case ENOTDIR: return Text(lang, Msg::system_error_not_folder);
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return Text(lang, Msg::system_error_disk_full);
        case EFBIG: return Text(lang, Msg::system_error_too_large);
        case EROFS: return Text(lang, Msg::system_error_read_only);
        case EIO: return Text(lang, Msg::system_error_io);
#ifdef ELOOP
        case ELOOP: return Text(lang, Msg::system_error_link_loop);
#endif
        case ENAMETOOLONG: return Text(lang, Msg::system_error_name_too_long);
        default: break;
    }
    // Any other number is shown with its value and the C library's description, e.g. "28 (…)".
    return Format(lang, Msg::system_error_other, std::to_string(error) + " (" + std::strerror(error) + ")");
}

std::string OfflineMapMessage(Lang lang, const OfflineMapError& e) {
    const std::string path = ShownFieldText(PathToUtf8(e.path()), 400);
    using Kind = OfflineMapError::Kind;
    switch (e.kind()) {
        case Kind::Unreadable:
            return Format(lang, Msg::offline_map_unreadable, path, SystemErrorText(lang, e.error()));
        case Kind::NotAMap:
            return Format(lang, Msg::offline_map_not_a_map, path, ShownFieldText(e.detail(), 200));
        case Kind::VectorTiles: return Format(lang, Msg::offline_map_vector, path);
        case Kind::NoTiles: return Format(lang, Msg::offline_map_empty, path);
        case Kind::NotInThisBuild: return Format(lang, Msg::offline_map_not_in_build, path);
    }
    return path;
}

std::string ErrorText(Lang lang, const std::exception& e) {
    // bad_alloc is tested first and carries no detail; the first matching type decides the
    // message.
    if (dynamic_cast<const std::bad_alloc*>(&e)) return Text(lang, Msg::out_of_memory);
    if (const auto* c = dynamic_cast<const ConversionError*>(&e)) return ConversionMessage(lang, *c);
    if (const auto* m = dynamic_cast<const OfflineMapError*>(&e)) return OfflineMapMessage(lang, *m);
    if (const auto* i = dynamic_cast<const IniWriteError*>(&e))
        return Format(lang, Msg::file_write_failed, ShownFieldText(PathToUtf8(i->path()), 400),
                      i->error() ? SystemErrorText(lang, i->error()) : i->reason());
    if (const auto* w = dynamic_cast<const FileWriteError*>(&e))
        return Format(lang, Msg::file_write_failed, ShownFieldText(PathToUtf8(w->path1()), 400),
                      SystemErrorText(lang, w->error()));
    if (const auto* f = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) {
        // The system's own codes (Windows errors among them) as the errno they stand for.
        const std::error_condition reason = f->code().default_error_condition();
        // Codes from other categories, such as system-specific ones with no generic equivalent,
        // fall back to EIO so they still get a translated reason.
        const int error = reason.category() == std::generic_category() ? reason.value() : EIO;
        return Format(lang, Msg::file_error, ShownFieldText(PathToUtf8(f->path1()), 400),
                      SystemErrorText(lang, error));
    }
    // Any other exception keeps its own what() text, untranslated.
    return e.what();
}

}  // namespace talvero
