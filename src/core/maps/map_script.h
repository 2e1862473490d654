// The map script of the interactive map (FScript): the one map and the collections of the
// markers, circles and polylines created through it, over a MapSurface. The controllers of
// the "Mapas" tab draw through it; its routines empty or reset the map.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ports/map_surface.h"

namespace talvero {

class IniFile;

class MapScript {
  public:
    using DragHandler = std::function<void(LatLng)>;
    // One object of a collection; `shown` is a marker's visibility, or whether a circle or
    // polyline is on the map.
    struct Item {
        MapHandle handle = 0;
        bool shown = false;
    };

    explicit MapScript(MapSurface& surface) : surface_(surface) {}
    MapScript(const MapScript&) = delete;
    MapScript& operator=(const MapScript&) = delete;

    // The map (Map, with its Options), created once.
    void CreateMap(const MapOptions& options);
    bool HasMap() const { return hasMap_; }
    const MapOptions& Options() const { return options_; }
    void SetZoom(int zoom) { surface_.SetZoom(zoom); }
    void SetCentre(LatLng centre) { surface_.SetCentre(centre); }
    void SetMapTypeId(std::string_view typeId) { surface_.SetMapTypeId(typeId); }
    void SetControlVisible(MapControl control, bool visible) {
        surface_.SetControlVisible(control, visible);
    }
    std::string UrlValue(LatLng position, int precision) const {
        return surface_.UrlValue(position, precision);
    }

    // Markers. `onDrag` runs on every drag event of the marker while the script knows it.
    MapHandle AddMarker(const MarkerOptions& options, DragHandler onDrag = {});
    std::span<const Item> Markers() const { return markers_; }
    void SetMarkerVisible(size_t index, bool visible);
    // Every marker hidden or shown; all stay in the collection. Hiding costs only the
    // markers still visible, however many hidden ones the collection holds.
    void HideMarkers();
    void ShowMarkers();
    // Forgets every marker; a marker on the map stays there.
    void ClearMarkers();

    MapHandle AddCircle(const CircleOptions& options);
    std::span<const Item> Circles() const { return circles_; }
    void SetCircleOnMap(size_t index, bool onMap);
    void ClearCircles();  // forgets

    MapHandle AddPolyline(const PolylineOptions& options);
    std::span<const Item> Polylines() const { return polylines_; }
    void ExtendPolyline(size_t index, std::span<const LatLng> positions);
    void SetPolylinesOnMap(bool onMap);
    void ClearPolylines();  // forgets

    // Hides every marker, then forgets them all.
    void RemoveMarkers();
    // Takes every circle off the map, then forgets them all.
    void RemoveCircles();
    // RemoveMarkers, RemoveCircles; polylines stay.
    void ClearMapOverlays();
    // Zoom, centre from config.ini map/zoom, map/la, map/lo (a missing key reads as its
    // first-start value); road-map view.
    void ResetMapView(const IniFile& config);

    // A drag event of the surface: runs the marker's handler. False when it has none.
    bool MarkerDragged(MapHandle marker, LatLng position);

  private:
    void Forget(std::vector<Item>& items);

    MapSurface& surface_;
    bool hasMap_ = false;
    MapOptions options_;
    std::vector<Item> markers_, circles_, polylines_;
    // Indices of markers made visible since the last HideMarkers (some may be hidden since).
    std::vector<size_t> shownMarkers_;
    std::unordered_map<MapHandle, DragHandler> dragHandlers_;
};

}  // namespace talvero
