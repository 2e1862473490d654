// Element ids print as their component names, in the tests' messages and gtest's failures.
#pragma once

#include <ostream>

#include "pages/element_inventory.h"

namespace talvero {

inline std::ostream& operator<<(std::ostream& os, ElementId id) { return os << ElementName(id); }

}  // namespace talvero
