// Leaflet, the open map engine of the pages, as Debian's libjs-leaflet ships it: built into the
// program and written into each page. A page loads no script from the network, and none from
// the disk, which its browser may not read.
#pragma once

#include <span>
#include <string_view>

namespace talvero {

struct EmbeddedFile {
    std::string_view name;
    std::string_view bytes;
};

// leaflet.js (the minified build), leaflet.css, then the program's tile layer over it
// (maps/tile_layer.js and .css, which the interactive map loads too), in that order.
std::span<const EmbeddedFile> LeafletFiles();
inline std::string_view LeafletScript() { return LeafletFiles()[0].bytes; }
inline std::string_view LeafletStyle() { return LeafletFiles()[1].bytes; }
inline std::string_view TileLayerScript() { return LeafletFiles()[2].bytes; }
inline std::string_view TileLayerStyle() { return LeafletFiles()[3].bytes; }

}  // namespace talvero
