// A MapSurface that records every call and keeps the state of each object, for the tests of
// the map script and of the "Mapas" tab's controllers. Events are sent with MouseMove,
// DoubleClick and Drag, as the web page would send them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ports/map_surface.h"

namespace talvero::test {

// Objects are never removed from the three maps. Release only marks them, so tests can check both
// an object's last state and whether it was released.
class FakeMapSurface : public MapSurface {
  public:
    // Each struct holds the options it was created with, plus the visibility that later calls
    // change. released is set only by Release.
    struct Marker {
        MarkerOptions options;
        bool visible = true;
        bool released = false;
    };
    struct Circle {
        CircleOptions options;
        bool onMap = true;
        bool released = false;
    };
    struct Polyline {
        std::vector<LatLng> path;
        bool onMap = true;
        bool released = false;
    };

    // The zoom, centre and type are copied out of the options, so later SetZoom, SetCentre and
    // SetMapTypeId calls overwrite the copies while map keeps the original options.
    void CreateMap(const MapOptions& options) override {
        Log("CreateMap");
        map = options;
        zoom = options.zoom;
        centre = options.centre;
        type = options.mapTypeId;
    }
    void SetZoom(int z) override {
        Log("SetZoom");
        zoom = z;
    }
    void SetCentre(LatLng c) override {
        Log("SetCentre");
        centre = c;
    }
    void SetMapTypeId(std::string_view t) override {
        Log("SetMapTypeId");
        type = t;
    }
    void SetControlVisible(MapControl c, bool visible) override {
        Log("SetControlVisible");
        controls[c] = visible;
    }
    // Listen is not logged, so Count never sees it. The sink is kept for the event helpers below.
    void Listen(MapEventSink* s) override { sink = s; }

    MapHandle CreateMarker(const MarkerOptions& o) override {
        Log("CreateMarker");
        // One counter serves markers, circles and polylines, so handles are unique across all
        // three kinds, and the first handle is 1.
        markers[++last] = {o, o.visible, false};
        return last;
    }
    void SetMarkerVisible(MapHandle h, bool visible) override {
        Log("SetMarkerVisible");
        // at() throws std::out_of_range for a handle this surface never created.
        markers.at(h).visible = visible;
    }
    MapHandle CreateCircle(const CircleOptions& o) override {
        Log("CreateCircle");
        circles[++last] = {o, o.onMap, false};
        return last;
    }
    void SetCircleOnMap(MapHandle h, bool onMap) override {
        Log("SetCircleOnMap");
        circles.at(h).onMap = onMap;
    }
    MapHandle CreatePolyline(const PolylineOptions& o) override {
        Log("CreatePolyline");
        polylines[++last] = {o.path, o.onMap, false};
        return last;
    }
    void ExtendPolyline(MapHandle h, std::span<const LatLng> positions) override {
        Log("ExtendPolyline");
        auto& path = polylines.at(h).path;
        // New positions are appended after the existing path.
        path.insert(path.end(), positions.begin(), positions.end());
    }
    void SetPolylineOnMap(MapHandle h, bool onMap) override {
        Log("SetPolylineOnMap");
        polylines.at(h).onMap = onMap;
    }
    // One log entry is made per call, however many handles it carries. Each handle is looked up in
    // all three maps, and unknown handles are skipped.
    void Release(std::span<const MapHandle> objects) override {
        Log("Release");
        for (MapHandle h : objects) {
            if (auto m = markers.find(h); m != markers.end()) m->second.released = true;
            if (auto c = circles.find(h); c != circles.end()) c->second.released = true;
            if (auto p = polylines.find(h); p != polylines.end()) p->second.released = true;
        }
    }

    // What a user sees: visible markers, circles and polylines on the map, known or not.
    std::vector<Marker> VisibleMarkers() const {
        std::vector<Marker> out;
        for (const auto& [h, m] : markers)
            if (m.visible) out.push_back(m);
        return out;
    }
    std::vector<Circle> CirclesOnMap() const {
        std::vector<Circle> out;
        for (const auto& [h, c] : circles)
            if (c.onMap) out.push_back(c);
        return out;
    }
    std::vector<Polyline> PolylinesOnMap() const {
        std::vector<Polyline> out;
        for (const auto& [h, p] : polylines)
            if (p.onMap) out.push_back(p);
        return out;
    }
    // Handles only grow, so the largest marker key is the newest marker. 0, which is never issued,
    // means there is none.
    MapHandle LastMarker() const { return markers.empty() ? 0 : markers.rbegin()->first; }
    size_t Count(const std::string& op) const {
        size_t n = 0;
        // Counts the calls logged under exactly this operation name.
        for (const auto& c : calls) n += c == op;
        return n;
    }
    // Clears only the call log; the state of the map and its objects stays.
    void ClearLog() { calls.clear(); }

    // Events of the page.
    void MouseMove(LatLng p) { sink->MapMouseMove(p); }
    void DoubleClick(LatLng p) { sink->MapDoubleClick(p); }
    void Drag(MapHandle marker, LatLng p) { sink->MarkerDrag(marker, p); }

    // Empty until CreateMap is called.
    std::optional<MapOptions> map;
    // -1 until CreateMap or SetZoom sets a zoom.
    int zoom = -1;
    LatLng centre;
    std::string type;
    std::map<MapControl, bool> controls;
    std::map<MapHandle, Marker> markers;
    std::map<MapHandle, Circle> circles;
    std::map<MapHandle, Polyline> polylines;
    std::vector<std::string> calls;
    MapEventSink* sink = nullptr;
    MapHandle last = 0;

  private:
    void Log(const char* op) { calls.emplace_back(op); }
};

}  // namespace talvero::test
