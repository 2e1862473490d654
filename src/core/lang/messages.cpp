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

const Tri& MapUnavailableMessage() {
    static const Tri kText{
        "No se pudo cargar el mapa: sin conexión con el servicio de mapas",
        "The map could not be loaded: no connection to the map service",
        "Impossible de charger la carte : pas de connexion au service de cartes"};
    return kText;
}

const Tri& UpdateDownloadingText() {
    static const Tri kText{"Descargando la actualización…", "Downloading the update…",
                           "Téléchargement de la mise à jour…"};
    return kText;
}

const Tri& CancelText() {
    static const Tri kText{"Cancelar", "Cancel", "Annuler"};
    return kText;
}

const Tri& RestartFailedMessage() {
    static const Tri kText{
        "No se pudo reiniciar el programa. Los cambios ya están guardados: ciérrelo y ábralo de "
        "nuevo.",
        "The program could not restart itself. The changes are saved: close it and open it again.",
        "Le programme n'a pas pu redémarrer. Les changements sont enregistrés : fermez-le et "
        "rouvrez-le."};
    return kText;
}

}  // namespace talvero
