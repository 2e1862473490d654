/*
 * Writes the descriptive header that opens a simulated file. It takes values such as the serial
 * number, firmware, company, model, year, fleet number, plates, names and installation date from a
 * random stream seeded only by options.seed, so the same seed always gives the same header. It
 * then writes each label and value pair through AppendLine, which can blank chosen values, and
 * ends with an empty line. Values come in a fixed draw order, so adding, removing or moving a draw
 * changes every value drawn after it.
 */
#include "sim_header.h"

#include <algorithm>
#include <array>

#include "sim_random.h"
#include "sim_text.h"

namespace fgrsim {
namespace {

// Range includes both ends, so the upper bound is N - 1. Each call uses one draw from the header
// stream.
template <size_t N>
std::string_view Pick(Rng& rng, const std::array<std::string_view, N>& items) {
    return items[static_cast<size_t>(rng.Range(0, static_cast<int>(N) - 1))];
}

constexpr std::array<std::string_view, 8> kCompanies = {
    "Transportes del Bajio SA de CV", "Fletes Rapidos de Occidente",
    "Autotransportes Sierra Madre",   "Logistica Potosina SA de CV",
    "Carga Pesada Zacatecas",         "Distribuidora Altiplano",
    "Transportes Hermanos Ledesma",   "Mudanzas y Fletes del Centro",
};
constexpr std::array<std::string_view, 6> kConstructors = {
    "Constructora Valle Norte SA de CV", "Excavaciones del Centro",
    "Obras y Caminos de Jalisco",        "Pavimentos Durango",
    "Terracerias Garcia e Hijos",        "Minera Cerro Alto",
};
constexpr std::array<std::string_view, 6> kTruckModels = {
    "Kenworth T800", "Freightliner Cascadia", "International ProStar",
    "Volvo VNL 670", "Kenworth T680",         "Freightliner M2 106",
};
constexpr std::array<std::string_view, 6> kMachineModels = {
    "Caterpillar 320D", "Komatsu PC200-8", "John Deere 310SL",
    "Caterpillar 950H", "Volvo EC210B",    "Case 580N",
};
constexpr std::array<std::string_view, 8> kNames = {
    "Ricardo Mendoza", "Juan Carlos Perez", "Luis Hernandez",   "Miguel Angel Torres",
    "Jorge Ramirez",   "Francisco Lopez",   "Alejandro Castro", "Roberto Sanchez",
};
constexpr std::array<std::string_view, 3> kLetters = {"AB", "EJ", "LK"};

// When index is listed in options.missingHeaderValues, only "label:" is written, with no space and
// no value. The line end is still appended, so the header keeps the same number of lines.
void AppendLine(std::string& out, std::string_view lineEnd, const Options& options, int index,
                std::string_view label, const std::string& value) {
    out.append(label);
    out.push_back(':');
    const auto& missing = options.missingHeaderValues;
    if (std::find(missing.begin(), missing.end(), index) == missing.end()) {
        out.push_back(' ');
        out.append(value);
    }
    out.append(lineEnd);
}

std::string Number(int64_t value) {
    std::string text;
    AppendInt(text, value);
    return text;
}

// day counts whole days since 1970, and multiplying by 86400 turns it into the seconds AppendDate
// expects.
std::string DateText(int64_t day) {
    std::string text;
    AppendDate(text, day * 86400);
    return text;
}

std::string SensorText(int capacity) {
    // A capacity of 0 marks a tank that is not fitted. Otherwise a tank of 400 l or more gets an
    // 800 mm probe, and 350 l gives "capacitivo 600 mm".
    if (capacity == 0) return "no instalado";
    // Probe length follows the tank's height, roughly.
    return "capacitivo " + Number(capacity >= 400 ? 800 : 600) + " mm";
}

}  // namespace

void AppendHeader(std::string& out, const Options& options, const std::array<int, 3>& capacities,
                  int64_t firstDay, int64_t lastDay, std::string_view lineEnd) {
    Rng rng(options.seed, Stream::Header);
    const bool machinery = options.machinery;
    // The draws follow the order of these statements. Machinery runs skip the three plate draws,
    // so every value after the plates (driver, installer, installation date) comes from a
    // different point in the stream than it would for a truck with the same seed.
    const std::string serial = Number(rng.Range(30100000, 30999999));
    const std::string firmware = "3." + Number(rng.Range(10, 19));
    const std::string company(machinery ? Pick(rng, kConstructors) : Pick(rng, kCompanies));
    const std::string model(machinery ? Pick(rng, kMachineModels) : Pick(rng, kTruckModels));
    const std::string year = Number(rng.Range(2004, 2012));
    const std::string fleet = (machinery ? "M-" : "T-") + Number(rng.Range(10, 299));
    std::string plates = "S/P";  // site machinery carries no plates
    if (!machinery) {
        plates = Number(rng.Range(100, 999)) + "-" + std::string(Pick(rng, kLetters)) + "-" +
                 Number(rng.Range(1, 9));
    }
    const std::string driver(Pick(rng, kNames));
    const std::string installer(Pick(rng, kNames));
    // The installation date falls 20 to 400 days before the first sample's day.
    const std::string installed = DateText(firstDay - rng.Range(20, 400));

    // The position of each pair in this list is the index AppendLine compares with
    // missingHeaderValues, so reordering the list changes which line a given index blanks. The
    // download date is the day after the last sample, and the 90 s interval matches
    // kSampleSeconds.
    const std::array<std::pair<std::string_view, std::string>, kHeaderLines - 1> lines = {{
        {"Equipo", "Registrador de combustible RC-3"},
        {"Version de firmware", firmware},
        {"Version de hardware", "B2"},
        {"Numero de serie", serial},
        {"Fecha de descarga", DateText(lastDay + 1)},
        {"Intervalo de muestreo (s)", "90"},
        {"Sensor tanque 1", SensorText(capacities[0])},
        {"Sensor tanque 2", SensorText(capacities[1])},
        {"Sensor tanque 3", SensorText(capacities[2])},
        {"Calibracion", "tabla de 20 puntos"},
        {"Empresa", company},
        {"Modelo", model},
        {"Anio", year},
        {"Numero economico", fleet},
        {"Placas", plates},
        {"Operador", driver},
        {"Fecha de instalacion", installed},
        {"Instalador", installer},
        {"Tipo de unidad", machinery ? "Maquinaria" : "Camion"},
        {"Capacidad tanque 1", Number(capacities[0])},
        {"Capacidad tanque 2", Number(capacities[1])},
        {"Capacidad tanque 3", Number(capacities[2])},
        {"Unidad de volumen", "litros"},
        {"Zona horaria", "UTC-6"},
        {"Unidad de velocidad", "nudos"},
        {"Observaciones", "ninguna"},
    }};
    for (size_t i = 0; i < lines.size(); ++i) {
        AppendLine(out, lineEnd, options, static_cast<int>(i), lines[i].first, lines[i].second);
    }
    out.append(lineEnd);  // line 26 separates the header from the samples
}

}  // namespace fgrsim
