/*
 * Wraps a MapSurface and keeps the map's options together with the markers, circles and polylines
 * it has created. Each one is stored as its handle plus a shown flag, so a visibility change that
 * would alter nothing is never sent to the surface. Markers may also have drag handlers, kept by
 * handle. Indices into these collections stay valid only until the matching Clear, Remove or
 * ClearMapOverlays call.
 */
#include "maps/map_script.h"

#include "settings/settings.h"

namespace talvero {

void MapScript::CreateMap(const MapOptions& options) {
    options_ = options;
    surface_.CreateMap(options);
    hasMap_ = true;
}

MapHandle MapScript::AddMarker(const MarkerOptions& options, DragHandler onDrag) {
    MapHandle h = surface_.CreateMarker(options);
    markers_.push_back({h, options.visible});
    // The index is recorded so that HideMarkers can reach this marker without scanning the whole
    // collection.
    if (options.visible) shownMarkers_.push_back(markers_.size() - 1);
    if (onDrag) dragHandlers_[h] = std::move(onDrag);
    return h;
}

void MapScript::SetMarkerVisible(size_t index, bool visible) {
    // at() throws std::out_of_range for an index past the collection.
    Item& m = markers_.at(index);
    if (m.shown == visible) return;
    surface_.SetMarkerVisible(m.handle, visible);
    m.shown = visible;
    // Hiding leaves the index in shownMarkers_, so a marker shown, hidden and shown again is
    // listed twice; HideMarkers skips the second entry because shown is already false by then.
    if (visible) shownMarkers_.push_back(index);
}

void MapScript::HideMarkers() {
    for (size_t i : shownMarkers_) {
        Item& m = markers_[i];
        // Entries whose marker was hidden through SetMarkerVisible are skipped, so no marker is
        // hidden twice.
        if (!m.shown) continue;
        surface_.SetMarkerVisible(m.handle, false);
        m.shown = false;
    }
    shownMarkers_.clear();
}

void MapScript::ShowMarkers() {
    // Already visible markers are skipped inside SetMarkerVisible, so only hidden ones reach the
    // surface.
    for (size_t i = 0; i < markers_.size(); ++i) SetMarkerVisible(i, true);
}

void MapScript::Forget(std::vector<Item>& items) {
    if (items.empty()) return;
    std::vector<MapHandle> handles;
    handles.reserve(items.size());
    for (const Item& item : items) {
        handles.push_back(item.handle);
        // Each handler is dropped by its handle, so a later drag event for that handle returns
        // false in MarkerDragged.
        dragHandlers_.erase(item.handle);
    }
    items.clear();
    // The handles are released in one surface call, after the collection is already empty.
    surface_.Release(handles);
}

void MapScript::ClearMarkers() {
    Forget(markers_);
    // The indices refer to markers that are now gone, so the list is emptied as well.
    shownMarkers_.clear();
}

MapHandle MapScript::AddCircle(const CircleOptions& options) {
    MapHandle h = surface_.CreateCircle(options);
    circles_.push_back({h, options.onMap});
    return h;
}

void MapScript::SetCircleOnMap(size_t index, bool onMap) {
    Item& c = circles_.at(index);
    if (c.shown == onMap) return;
    surface_.SetCircleOnMap(c.handle, onMap);
    c.shown = onMap;
}

void MapScript::ClearCircles() {
    Forget(circles_);
}

MapHandle MapScript::AddPolyline(const PolylineOptions& options) {
    MapHandle h = surface_.CreatePolyline(options);
    polylines_.push_back({h, options.onMap});
    return h;
}

void MapScript::ExtendPolyline(size_t index, std::span<const LatLng> positions) {
    // An empty span sends nothing to the surface; an index past the collection throws
    // std::out_of_range.
    if (positions.empty()) return;
    surface_.ExtendPolyline(polylines_.at(index).handle, positions);
}

void MapScript::SetPolylinesOnMap(bool onMap) {
    for (Item& p : polylines_) {
        if (p.shown == onMap) continue;
        surface_.SetPolylineOnMap(p.handle, onMap);
        p.shown = onMap;
    }
}

void MapScript::ClearPolylines() {
    Forget(polylines_);
}

void MapScript::RemoveMarkers() {
    HideMarkers();
    ClearMarkers();
}

void MapScript::RemoveCircles() {
    // Each circle goes through SetCircleOnMap, so only those still on the map reach the surface
    // before all of them are forgotten.
    for (size_t i = 0; i < circles_.size(); ++i) SetCircleOnMap(i, false);
    ClearCircles();
}

void MapScript::ClearMapOverlays() {
    RemoveMarkers();
    RemoveCircles();
}

void MapScript::ResetMapView(const IniFile& config) {
    SetZoom(ReadSetting(config, setting::kMapZoom));
    SetCentre(
        {ReadSetting(config, setting::kMapLatitude), ReadSetting(config, setting::kMapLongitude)});
    SetMapTypeId(map_type::kRoadmap);
}

bool MapScript::MarkerDragged(MapHandle marker, LatLng position) {
    auto it = dragHandlers_.find(marker);
    if (it == dragHandlers_.end()) return false;
    // The handler may redraw the map and so change the table; run a copy.
    DragHandler handler = it->second;
    handler(position);
    return true;
}

}  // namespace talvero
