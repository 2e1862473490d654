// What the calendar of the start page shows on a day: the fill of its cell and its hint. The
// start page decides; the shell's calendar widget draws.
#pragma once

#include <cstdint>
#include <string>

namespace talvero {

// How the calendar draws a day cell (cal1DateFill) and the hint it shows (cal1DateStatus).
struct CalendarDayFill {
    uint32_t fillColour = 0x808000;
    int fillOpacity = 255;
    uint32_t gradientEndColour = 0x8000;
    int gradientEndOpacity = 100;
    uint32_t mirrorColour = 0x1FFFFFFF;  // none
    uint32_t fontColour = 0xFFFFFF;
    int fontSize = 12;
};
struct CalendarDayHint {
    std::string text;
    uint32_t fillColour = 0x8000;
    uint32_t gradientEndColour = 0x8000;
};

}  // namespace talvero
