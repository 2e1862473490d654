// Tiny .fgr texts built in the tests, so each case shows the lines it is about.
#pragma once

#include <string>
#include <vector>

namespace talvero::test {

// 27 header lines (index 26 empty); capacities at 19..21.
inline std::vector<std::string> Header(const std::string& cap1 = "400", const std::string& cap2 = "300",
                                       const std::string& cap3 = "0") {
    std::vector<std::string> h;
    for (int i = 0; i < 27; ++i) h.push_back("Campo " + std::to_string(i) + ": valor " + std::to_string(i));
    h[3] = "Numero de serie: 0012345";
    h[10] = "Empresa: Transportes del Norte";
    h[11] = "Modelo: Kenworth T800";
    h[12] = "Año: 2010";
    h[13] = "Numero economico: 117";
    h[14] = "Placas: AB-123-CD";
    h[16] = "Fecha de instalacion: 02/03/2012";
    h[17] = "Instalador: J. Perez";
    h[19] = "Capacidad tanque 1: " + cap1;
    h[20] = "Capacidad tanque 2: " + cap2;
    h[21] = "Capacidad tanque 3: " + cap3;
    h[26] = "";
    return h;
}

// A raw data line with the unit's counter, date and time and a fixed valid payload.
inline std::string Raw(int counter, const std::string& date, const std::string& time,
                       const std::string& tanks = "123.4,0.0,56.7",
                       const std::string& status = "000100000000",
                       const std::string& speed = "10.5",
                       const std::string& pos = "1925.956,N,09907.500,W") {
    return std::to_string(counter) + "," + date + "," + time + "," + tanks + "," + status +
           ",12.6," + speed + "," + pos;
}

inline std::string Join(const std::vector<std::string>& lines, const std::string& eol = "\r\n") {
    std::string s;
    for (const auto& l : lines) s += l + eol;
    return s;
}

}  // namespace talvero::test
