// The address a map shows a picture by. Its browser may not read the disk, so a picture in a
// folder of this machine travels inside the page or operation as a data: address.
#pragma once

#include <string>
#include <string_view>

namespace talvero {

// A readable file: address becomes "data:<type>;base64,..." (svg, gif, jpeg by the name's
// ending, else png); any other address, or a file that cannot be read, stays as it is (the
// map then shows no picture, as for any missing icon).
std::string PictureAddress(std::string_view url);

}  // namespace talvero
