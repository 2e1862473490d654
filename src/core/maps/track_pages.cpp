// Track pages: a red polyline through the positions of a list of records, the start marker on
// the first record, centre and zoom from the extent of the positions.
#include <bit>
#include <cstdint>
#include <limits>

#include "maps/map_extent.h"
#include "maps/map_pages.h"
#include "maps/page_writer.h"
#include "text/number_text.h"

namespace talvero {

namespace {

constexpr size_t kNone = std::numeric_limits<size_t>::max();

// The record whose position point i shows. A record without a fix takes the nearest earlier
// valid position, and the records before the first fix take that first fix, so the line stays
// on the route instead of running to 0, 0. Without any fix every point stays "0,0".
class GapFill {
  public:
    explicit GapFill(const std::vector<TrackPosition>& positions) : positions_(positions) {
        for (size_t i = 0; i < positions.size() && first_ == kNone; ++i)
            if (!positions[i].IsZero()) first_ = i;
        last_ = first_;
    }

    size_t Source(size_t i) {
        if (!positions_[i].IsZero()) {
            last_ = i;
            return i;
        }
        return last_ == kNone ? i : last_;
    }

  private:
    const std::vector<TrackPosition>& positions_;
    size_t first_ = kNone, last_ = kNone;
};

// Equal values, bit for bit: 0 and -0 are written differently.
bool SamePosition(const TrackPosition& a, const TrackPosition& b) {
    return std::bit_cast<uint64_t>(a.lat) == std::bit_cast<uint64_t>(b.lat) &&
           std::bit_cast<uint64_t>(a.lon) == std::bit_cast<uint64_t>(b.lon);
}

std::string TrackPageText(const MapPageSite& site, RecordRows list) {
    const std::vector<TrackPosition> positions = ReadTrackPositions(list);
    const TrackExtent extent = MeasureTrackExtent(positions);
    const std::string centre =
        FormatNumber(extent.CentreLat()) + ", " + FormatNumber(extent.CentreLon());
    const std::string start = list.LatLngText(0);
    const std::string zoom = std::to_string(PageZoom(extent.Km()));

    std::string out;
    // A point line is 33 characters around a position of at most 21.
    out.reserve(1800 + site.mapsApiBase.size() + site.webBaseUrl.size() + 56 * list.size());
    map_page::PageHead head;
    head.metaTrailingSpace = true;
    head.centre = centre;
    head.start = start;
    head.zoom = zoom;
    head.mapType = "ROADMAP";
    head.iconPath = "blue_dot.png";
    head.title = "Inicio";
    map_page::AppendHead(out, site, head);

    map_page::Line(out, "\tvar TrajAllCoordinates = [");
    GapFill fill(positions);
    // The line of the point last written, made anew only where the position changes: a
    // parked vehicle repeats one line for hours.
    const bool tiles = site.engine == MapEngine::OpenTiles;
    const std::string_view kOpen = tiles ? "        [" : "        new google.maps.LatLng(";
    const std::string_view kClose = tiles ? "],\r\n" : "),\r\n";
    std::string point;
    const TrackPosition* shown = nullptr;
    for (size_t i = 0; i < positions.size(); ++i) {
        const TrackPosition& p = positions[fill.Source(i)];
        if (!shown || !SamePosition(p, *shown)) {
            point = kOpen;
            point += FormatNumber(p.lat);
            point += ',';
            point += FormatNumber(p.lon);
            point += kClose;
            shown = &p;
        }
        if (i + 1 < positions.size()) {
            out += point;
        } else {  // the last point has no comma
            out.append(point, 0, point.size() - kClose.size());
            map_page::Line(out, kClose.substr(0, 1));
        }
    }
    map_page::Line(out, "];");
    if (tiles) {
        map_page::Line(out, "L.polyline(TrajAllCoordinates, {color: \"#FF0000\", opacity: 1.0, weight: 2}).addTo(map);");
        map_page::Line(out, "}");
        map_page::Line(out, map_page::kPageEnd);
        return out;
    }
    map_page::Line(out, "var TrajAllPath = new google.maps.Polyline({");
    map_page::Line(out, "path: TrajAllCoordinates,");
    map_page::Line(out, "strokeColor: \"#FF0000\",");
    map_page::Line(out, "strokeOpacity: 1.0,");
    map_page::Line(out, "strokeWeight: 2");
    map_page::Line(out, "});");
    map_page::Line(out, "TrajAllPath.setMap(map);");
    map_page::Line(out, "}");
    map_page::Line(out, map_page::kPageEnd);
    return out;
}

// A period without records gives no page: there is no first record to place the marker on.
std::optional<std::filesystem::path> WriteTrackPage(const MapPageSite& site,
                                                    std::string_view fileName,
                                                    RecordRows list) {
    if (list.empty()) return std::nullopt;
    return map_page::WritePage(site, fileName, TrackPageText(site, list));
}

}  // namespace

std::optional<std::filesystem::path> WritePeriodTrackPage(const MapPageSite& site,
                                                          RecordRows listtl) {
    return WriteTrackPage(site, "trajtl.html", listtl);
}

std::optional<std::filesystem::path> WriteExcessTrackPage(const MapPageSite& site,
                                                          RecordRows listsec) {
    return WriteTrackPage(site, "trajh.html", listsec);
}

}  // namespace talvero
