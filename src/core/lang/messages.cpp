#include "lang/messages.h"

namespace talvero {

std::string NoSamplesMessage(Lang lang, DateTime first, DateTime last) {
    std::string a = DateToText(first), b = DateToText(last);
    bool one = a == b;
    switch (lang) {
        case Lang::en:
            return one ? "No samples on " + a + ": the previous analysis stays."
                       : "No samples from " + a + " to " + b + ": the previous analysis stays.";
        case Lang::fr:
            return one ? "Aucun échantillon le " + a + " : l'analyse précédente reste."
                       : "Aucun échantillon du " + a + " au " + b + " : l'analyse précédente reste.";
        default:
            return one ? "No hay muestras el " + a + ": se conserva el análisis anterior."
                       : "No hay muestras del " + a + " al " + b +
                             ": se conserva el análisis anterior.";
    }
}

std::string ConversionFailedMessage(Lang lang, const std::string& detail) {
    switch (lang) {
        case Lang::en: return "The analysis stopped: " + detail;
        case Lang::fr: return "L'analyse s'est arrêtée : " + detail;
        default: return "El análisis se detuvo: " + detail;
    }
}

}  // namespace talvero
