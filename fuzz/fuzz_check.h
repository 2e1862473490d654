// What the fuzz targets use to report a broken promise of the code under test. A target
// throws FuzzInvariantError: libFuzzer stops on it as on a crash, and the regression tests
// that replay saved inputs see it as an exception.
#pragma once

#include <stdexcept>
#include <string>

namespace talvero::fuzz {

class FuzzInvariantError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

inline void Check(bool holds, const std::string& what) {
    if (!holds) throw FuzzInvariantError(what);
}

}  // namespace talvero::fuzz
