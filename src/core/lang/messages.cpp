#include "lang/messages.h"

#include "lang/catalogue.h"

namespace talvero {

std::string NoSamplesMessage(Lang lang, DateTime first, DateTime last) {
    std::string a = DateToText(first), b = DateToText(last);
    return a == b ? Format(lang, Msg::no_samples_day, a) : Format(lang, Msg::no_samples_span, a, b);
}

std::string ConversionFailedMessage(Lang lang, const std::string& detail) {
    return Format(lang, Msg::conversion_failed, detail);
}

}  // namespace talvero
