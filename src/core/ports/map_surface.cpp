#include "ports/map_surface.h"

#include <cmath>

#include "text/number_text.h"

namespace talvero {

std::string LatLngUrlValue(LatLng position, int precision) {
    const double scale = std::pow(10.0, precision);
    // Math.round: the half goes up, also for negative values.
    auto round = [scale](double v) {
        double r = std::floor(v * scale + 0.5) / scale;
        return r == 0 ? 0.0 : r;  // never "-0"
    };
    return FormatNumber(round(position.lat)) + "," + FormatNumber(round(position.lng));
}

}  // namespace talvero
