// The icon picker's images: the numbered pin n (1 … 104) and the various pictogram n (0 … 69).
#pragma once

#include <iterator>
#include <stdexcept>
#include <string>

#include "pages/element_ids.h"

namespace talvero {

inline ElementId NumberedIconImage(int n) {
    if (n < 1 || n > static_cast<int>(std::size(ui::icons::kNumberedIcons)))
        throw std::out_of_range("numbered icon " + std::to_string(n));
    return ui::icons::kNumberedIcons[n - 1];
}

inline ElementId VariousIconImage(int n) {
    if (n < 0 || n >= static_cast<int>(std::size(ui::icons::kVariousIcons)))
        throw std::out_of_range("various icon " + std::to_string(n));
    return ui::icons::kVariousIcons[n];
}

}  // namespace talvero
