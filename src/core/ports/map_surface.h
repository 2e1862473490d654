// The live map of the "Mapas" tab as the core sees it: the map operations it needs and the
// events the map sends back. The shell implements it over a web view; tests record the calls.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvero {

// A position in decimal degrees.
struct LatLng {
    double lat = 0, lng = 0;
    bool operator==(const LatLng&) const = default;
};

// A marker, circle or polyline created on the surface. Handles are never reused; 0 is none.
using MapHandle = int;

// The map type ids of the maps API.
namespace map_type {
inline constexpr std::string_view kRoadmap = "roadmap";
inline constexpr std::string_view kSatellite = "satellite";
inline constexpr std::string_view kHybrid = "hybrid";
inline constexpr std::string_view kTerrain = "terrain";
}  // namespace map_type

enum class MapControl { MapType, Navigation, Scale, StreetView };

struct MapOptions {
    LatLng centre;
    int zoom = 0;
    std::string mapTypeId{map_type::kRoadmap};
    bool mapTypeControl = true;
    bool navigationControl = true;
    bool scaleControl = true;
    bool streetViewControl = true;
    // A double click places a geofence or a marker, so it never zooms.
    bool disableDoubleClickZoom = true;
};

// Colours are 0xBBGGRR, as everywhere in the program; the web side writes them as CSS.
struct MarkerOptions {
    LatLng position;
    std::string iconUrl;  // empty: the map's default marker
    bool clickable = true;
    bool draggable = false;
    std::string title;
    bool visible = true;
};

struct CircleOptions {
    LatLng centre;
    long long radius = 0;  // whole metres
    uint32_t fillColour = 0;
    double fillOpacity = 0;
    double strokeOpacity = 0;
    int strokeWeight = 0;
    std::optional<int> zIndex;  // none: the API's own stacking
    bool clickable = false;
    bool onMap = true;
};

struct PolylineOptions {
    std::vector<LatLng> path;  // in order; the map's default stroke style
    bool onMap = true;
};

// What the map reports. Called on the user-interface thread, like any handler.
class MapEventSink {
  public:
    virtual ~MapEventSink() = default;
    virtual void MapMouseMove(LatLng position) = 0;
    virtual void MapDoubleClick(LatLng position) = 0;
    // Repeatedly while a draggable marker is dragged, with its current position.
    virtual void MarkerDrag(MapHandle marker, LatLng position) = 0;
};

// The API's url value of a position: latitude and longitude, each rounded to `precision`
// decimals the way the API rounds (halves up), in shortest form, joined by ",".
std::string LatLngUrlValue(LatLng position, int precision);

// The map operations of the interactive map. Every call takes effect at once. Texts are
// plain data: the implementation encodes them for the page it drives.
class MapSurface {
  public:
    virtual ~MapSurface() = default;

    // Builds the host page and the map in it; returns when the map exists.
    virtual void CreateMap(const MapOptions& options) = 0;
    virtual void SetZoom(int zoom) = 0;
    virtual void SetCentre(LatLng centre) = 0;
    virtual void SetMapTypeId(std::string_view typeId) = 0;
    virtual void SetControlVisible(MapControl control, bool visible) = 0;
    // Where the map's events go; nullptr stops them. The sink outlives the attachment.
    virtual void Listen(MapEventSink* sink) = 0;

    virtual MapHandle CreateMarker(const MarkerOptions& options) = 0;
    virtual void SetMarkerVisible(MapHandle marker, bool visible) = 0;
    virtual MapHandle CreateCircle(const CircleOptions& options) = 0;
    virtual void SetCircleOnMap(MapHandle circle, bool onMap) = 0;
    // The whole path in one call, however long.
    virtual MapHandle CreatePolyline(const PolylineOptions& options) = 0;
    // Appends positions to the path of an existing polyline, in order.
    virtual void ExtendPolyline(MapHandle polyline, std::span<const LatLng> positions) = 0;
    virtual void SetPolylineOnMap(MapHandle polyline, bool onMap) = 0;
    // The core will never name these objects again. They keep their state; the core only
    // forgets objects it has hidden or taken off the map, so the surface may free them.
    virtual void Release(std::span<const MapHandle> objects) = 0;

    virtual std::string UrlValue(LatLng position, int precision) const {
        return LatLngUrlValue(position, precision);
    }
};

// A surface without a screen, for batch tools: it hands out handles and draws nothing.
class NullMapSurface : public MapSurface {
  public:
    void CreateMap(const MapOptions&) override {}
    void SetZoom(int) override {}
    void SetCentre(LatLng) override {}
    void SetMapTypeId(std::string_view) override {}
    void SetControlVisible(MapControl, bool) override {}
    void Listen(MapEventSink*) override {}
    MapHandle CreateMarker(const MarkerOptions&) override { return ++last_; }
    void SetMarkerVisible(MapHandle, bool) override {}
    MapHandle CreateCircle(const CircleOptions&) override { return ++last_; }
    void SetCircleOnMap(MapHandle, bool) override {}
    MapHandle CreatePolyline(const PolylineOptions&) override { return ++last_; }
    void ExtendPolyline(MapHandle, std::span<const LatLng>) override {}
    void SetPolylineOnMap(MapHandle, bool) override {}
    void Release(std::span<const MapHandle>) override {}

  private:
    MapHandle last_ = 0;
};

}  // namespace talvero
