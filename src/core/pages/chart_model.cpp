/*
 * Keeps chart series as compact, copy-on-write point stores and keeps charts by name with change
 * versions. A SeriesPoints holds a shared Store of keys, values and optional colours, and its
 * first_ and count_ mark a slice of it; copies and slices share the store until a write goes
 * through Mutable, which gives the writer a store of its own, and OwnKeys, which does the same for
 * keys that other series share. Series keeps labels beside the points, Chart finds or creates its
 * series by id, and ChartSet gives every Edit or Restore a version from one counter that grows
 * across all charts.
 */
#include "pages/chart_model.h"

#include <cstring>
#include <set>

namespace talvero {

SeriesPoints::Store& SeriesPoints::Mutable() {
    // With no store yet, it creates an empty one whose key vector is never null, so X, Keys and
    // OwnKeys can dereference it.
    if (!data_) {
        data_ = std::make_shared<Store>();
        data_->x = std::make_shared<std::vector<double>>();
    } else if (count_ != kWhole) {
        // A slice copies out only its own stretch and then becomes a whole series. For example,
        // first_ 10 and count_ 5 copy points 10 to 14 into a new store as points 0 to 4.
        const Store& from = *data_;
        auto own = std::make_shared<Store>();
        const auto a = static_cast<std::ptrdiff_t>(first_), b = a + static_cast<std::ptrdiff_t>(count_);
        own->x = std::make_shared<std::vector<double>>(from.x->begin() + a, from.x->begin() + b);
        own->y.assign(from.y.begin() + a, from.y.begin() + b);
        if (!from.colours.empty()) own->colours.assign(from.colours.begin() + a, from.colours.begin() + b);
        data_ = std::move(own);
        first_ = 0;
        count_ = kWhole;
    } else if (data_.use_count() > 1) {
        // Copying the Store still shares its key vector; OwnKeys copies that separately, and only
        // when the keys are written.
        data_ = std::make_shared<Store>(*data_);  // another copy still shows the old points
    }
    return *data_;
}

std::vector<double>& SeriesPoints::OwnKeys(Store& s) {
    // Copies the keys only when another store or series still holds them, so series that share one
    // time axis keep sharing it until one of them writes a key.
    if (s.x.use_count() > 1) s.x = std::make_shared<std::vector<double>>(*s.x);
    return *s.x;
}

void SeriesPoints::PushBackSlow(const ChartPoint& p) {
    Store& s = Mutable();
    std::vector<double>& x = OwnKeys(s);
    // Colours are stored only once a point has one. The first coloured point fills every earlier
    // point with kNoColour, so colours stays either empty or one per point.
    const bool coloured = p.colour || !s.colours.empty();
    if (coloured && s.colours.size() < s.y.size()) {  // the first point with a colour
        s.colours.reserve(s.y.capacity());
        s.colours.resize(s.y.size(), kNoColour);
    }
    x.push_back(p.x);
    s.y.push_back(p.y);
    if (coloured) s.colours.push_back(p.colour.value_or(kNoColour));
}

void SeriesPoints::Set(size_t i, const ChartPoint& p) {
    Store& s = Mutable();
    // A key is written, and so unshared, only when it changes. Setting a point to its existing x
    // leaves shared keys shared.
    if ((*s.x)[i] != p.x) OwnKeys(s)[i] = p.x;
    s.y[i] = p.y;
    if (p.colour && s.colours.empty()) s.colours.resize(s.y.size(), kNoColour);
    if (!s.colours.empty()) s.colours[i] = p.colour.value_or(kNoColour);
}

void SeriesPoints::resize(size_t n) {
    // Returning early keeps an unchanged size from unsharing the store.
    if (n == size()) return;
    Store& s = Mutable();
    OwnKeys(s).resize(n, 0);
    s.y.resize(n, 0);
    if (!s.colours.empty()) s.colours.resize(n, kNoColour);
}

void SeriesPoints::Assign(std::shared_ptr<std::vector<double>> keys, std::vector<double> values,
                          std::vector<uint32_t> colours) {
    auto store = std::make_shared<Store>();
    store->x = keys ? std::move(keys) : std::make_shared<std::vector<double>>();
    store->y = std::move(values);
    store->colours = std::move(colours);
    // A store holds as many keys as values, and colours for all of them or none; keys of
    // another length are copied, never changed where other series share them.
    if (store->x->size() != store->y.size()) {
        // The caller's keys are copied before they are resized, so other holders of the same
        // vector keep their length. For example, 6 keys and 4 values give a private copy that
        // keeps the first 4 keys.
        store->x = std::make_shared<std::vector<double>>(*store->x);
        store->x->resize(store->y.size());
    }
    if (!store->colours.empty()) store->colours.resize(store->y.size(), kNoColour);
    *this = SeriesPoints();
    data_ = std::move(store);
}

SeriesPoints SeriesPoints::Slice(size_t first, size_t n) const {
    SeriesPoints s;
    // An empty or out-of-range request returns an empty series rather than a partial one.
    if (n == 0 || first + n > size()) return s;
    s.data_ = data_;
    // The offset adds to this series' own first_, so a slice of a slice still points into the same
    // store.
    s.first_ = first_ + first;
    s.count_ = n;
    return s;
}

bool SeriesPoints::ShareKeysWith(const SeriesPoints& from) {
    if (!data_ || !from.data_) return false;
    // Slices share keys only where they already show the same ones.
    if (count_ != kWhole || from.count_ != kWhole)
        return data_->x == from.data_->x && first_ == from.first_ && size() == from.size();
    if (data_->x == from.data_->x) return true;
    // Bit for bit: 0.0 and -0.0 are different keys to keep.
    const std::vector<double>& a = *data_->x;
    const std::vector<double>& b = *from.data_->x;
    // The size is checked first, so memcmp only runs over equal lengths, and it is skipped for
    // empty vectors.
    if (a.size() != b.size() || (!a.empty() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) != 0))
        return false;
    // Mutable may copy a store that others share, so only this series switches to the keys of
    // `from`.
    Mutable().x = from.data_->x;
    return true;
}

void Series::Add(double x, double y, std::optional<uint32_t> pointColour, std::string label) {
    // Pads labels up to the points first, so this label sits at the same index as its point even
    // when earlier points were added without labels.
    if (labels.size() < points.size()) labels.resize(points.size());
    points.push_back({x, y, pointColour});
    labels.push_back(std::move(label));
}

const std::string& Series::Label(size_t i) const {
    static const std::string kNone;
    return i < labels.size() ? labels[i] : kNone;
}

Series& Chart::Get(ElementId seriesId) {
    // A linear search by id. If the id is missing, a series named after the element is appended,
    // and the reference points into the vector.
    for (Series& s : series)
        if (s.id == seriesId) return s;
    Series s;
    s.id = seriesId;
    s.name = ElementName(seriesId);
    series.push_back(std::move(s));
    return series.back();
}

const Series* Chart::Find(ElementId seriesId) const {
    for (const Series& s : series)
        if (s.id == seriesId) return &s;
    return nullptr;
}

Chart& ChartSet::Edit(ElementId id) {
    std::string_view name = ElementName(id);
    auto it = charts_.find(name);
    if (it == charts_.end()) {
        it = charts_.emplace(std::string(name), Chart{}).first;
        it->second.id = id;
        it->second.name = std::string(name);
    }
    // Every Edit bumps the version, even if the caller then changes nothing. The shared counter
    // means no two changes anywhere in the set get the same number.
    versions_[it->first] = ++counter_;
    return it->second;
}

const Chart* ChartSet::FindByName(std::string_view name) const {
    auto it = charts_.find(name);
    return it == charts_.end() ? nullptr : &it->second;
}

const Chart& ChartSet::Get(ElementId id) const {
    // Missing charts read as one shared, default, empty Chart instead of a null pointer.
    static const Chart kEmpty;
    const Chart* c = Find(id);
    return c ? *c : kEmpty;
}

void ChartSet::Restore(ChartSet saved) {
    std::set<std::string, std::less<>> names;
    // Names are gathered from both the current and the restored charts, so a chart that the
    // restore drops also gets a new version and is redrawn.
    for (const auto& [name, c] : charts_) names.insert(name);
    charts_ = std::move(saved.charts_);
    for (const auto& [name, c] : charts_) names.insert(name);
    for (const std::string& name : names) versions_[name] = ++counter_;
}

uint64_t ChartSet::Version(std::string_view name) const {
    auto it = versions_.find(name);
    // A name that has never been edited has version 0, which every edit exceeds.
    return it == versions_.end() ? 0 : it->second;
}

int ChartStyle::LineWidthFor(ElementId series) const {
    // A per-series width overrides the chart's lineWidth; the first matching id wins.
    for (const auto& [id, width] : seriesLineWidths)
        if (id == series) return width;
    return lineWidth;
}

}  // namespace talvero
