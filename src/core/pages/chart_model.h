// Charts as data: series of points with colours and labels, filled by the analysis run and
// the click handlers, drawn by the shell and saved as the report's images.
#pragma once

#include <cstdint>
#include <compare>
#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pages/element_inventory.h"

namespace talvero {

enum class SeriesKind { Line, Area, Bar, Pie, Point };
enum class AxisSide { LeftBottom, RightBottom, LeftTop };

// One point as the readers see it: where it lies and its own colour, if any.
struct ChartPoint {
    double x = 0, y = 0;
    std::optional<uint32_t> colour;  // 0xBBGGRR; none = the series colour
};

// The points of a series. The graph page holds several series of a point per record
// (350 000 on a year's file), so a point is stored in 16 bytes, the colours beside them only
// in series that have any, and copies share one store until one of them changes: the
// shell's chart views and a ChartSet kept aside hold a year's series without a second copy.
// A slice shows a stretch of another series' points in the same store.
class SeriesPoints {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = ChartPoint;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ChartPoint;

        const_iterator() = default;
        const_iterator(const SeriesPoints* owner, size_t i) : owner_(owner), i_(i) {}
        ChartPoint operator*() const { return (*owner_)[i_]; }
        ChartPoint operator[](difference_type n) const { return (*owner_)[Offset(n)]; }
        const_iterator& operator++() { ++i_; return *this; }
        const_iterator operator++(int) { const_iterator t = *this; ++i_; return t; }
        const_iterator& operator--() { --i_; return *this; }
        const_iterator operator--(int) { const_iterator t = *this; --i_; return t; }
        const_iterator& operator+=(difference_type n) { i_ = Offset(n); return *this; }
        const_iterator& operator-=(difference_type n) { i_ = Offset(-n); return *this; }
        friend const_iterator operator+(const_iterator a, difference_type n) { return a += n; }
        friend const_iterator operator+(difference_type n, const_iterator a) { return a += n; }
        friend const_iterator operator-(const_iterator a, difference_type n) { return a -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.i_ <=> b.i_; }

    private:
        size_t Offset(difference_type n) const {
            return static_cast<size_t>(static_cast<difference_type>(i_) + n);
        }
        const SeriesPoints* owner_ = nullptr;
        size_t i_ = 0;
    };

    size_t size() const { return !data_ ? 0 : count_ == kWhole ? data_->y.size() : count_; }
    bool empty() const { return size() == 0; }
    ChartPoint operator[](size_t i) const { return {X(i), Y(i), Colour(i)}; }
    ChartPoint front() const { return (*this)[0]; }
    ChartPoint back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    double X(size_t i) const { return (*data_->x)[first_ + i]; }
    double Y(size_t i) const { return data_->y[first_ + i]; }
    std::optional<uint32_t> Colour(size_t i) const {
        if (!data_ || data_->colours.empty() || data_->colours[first_ + i] == kNoColour)
            return std::nullopt;
        return data_->colours[first_ + i];
    }
    // True when some point of the store has its own colour.
    bool HasPointColours() const { return data_ && !data_->colours.empty(); }
    // The same points of the same store (nothing changed since the copy was taken).
    bool SharesStoreWith(const SeriesPoints& other) const {
        return data_ == other.data_ && first_ == other.first_ && count_ == other.count_;
    }

    // The keys and the values of these points, in order.
    std::span<const double> Keys() const {
        return data_ ? std::span<const double>(*data_->x).subspan(first_, size()) : std::span<const double>();
    }
    std::span<const double> Values() const {
        return data_ ? std::span<const double>(data_->y).subspan(first_, size()) : std::span<const double>();
    }
    // Points [first, first + n) of these, sharing their store: nothing is copied until one
    // of the two changes.
    SeriesPoints Slice(size_t first, size_t n) const;

    void reserve(size_t n) {
        Store& s = Mutable();
        OwnKeys(s).reserve(n);
        s.y.reserve(n);
    }
    void push_back(const ChartPoint& p) {
        // The usual case, a plain point into a store of its own, without the bookkeeping.
        if (!p.colour && data_ && data_.use_count() == 1 && count_ == kWhole &&
            data_->colours.empty() && data_->x.use_count() == 1) {
            data_->x->push_back(p.x);
            data_->y.push_back(p.y);
        } else {
            PushBackSlow(p);
        }
    }
    // Every point at once: `keys` (kept, not copied: series over the same instants may pass
    // the same), one value and, if any, one colour per key.
    void Assign(std::shared_ptr<std::vector<double>> keys, std::vector<double> values,
                std::vector<uint32_t> colours = {});
    // Takes the keys of `from` when they are the very same, so series drawn over one time
    // axis hold it once (a year's graph page: five series of 350 000 times). True if shared.
    bool ShareKeysWith(const SeriesPoints& from);
    void Set(size_t i, const ChartPoint& p);
    void resize(size_t n);
    void clear() { *this = SeriesPoints(); }

private:
    static constexpr uint32_t kNoColour = 0xFFFFFFFF;  // colours are 24-bit
    static constexpr size_t kWhole = static_cast<size_t>(-1);
    struct Store {
        std::shared_ptr<std::vector<double>> x;  // never null; may be another series' keys
        std::vector<double> y;
        std::vector<uint32_t> colours;  // empty, or one per point
    };
    // The store, made this series' own first: unshared, and a slice's points copied out.
    Store& Mutable();
    // The keys of `s` as its own, copied first when another series shares them.
    static std::vector<double>& OwnKeys(Store& s);
    void PushBackSlow(const ChartPoint& p);

    std::shared_ptr<Store> data_;
    size_t first_ = 0;        // a slice: its first point in the store
    size_t count_ = kWhole;   // and its number of points; kWhole: every point of the store
};

struct Series {
    ElementId id;
    std::string name;   // component name: Series1, PieSeries1 ...
    std::string title;  // legend text
    SeriesKind kind = SeriesKind::Line;
    SeriesPoints points;
    std::vector<std::string> labels;  // empty, or one per point
    bool active = true;    // drawn (the legend check box)
    bool inLegend = true;
    AxisSide axis = AxisSide::LeftBottom;
    std::optional<uint32_t> colour;
    bool xIsDateTime = false;  // x is a day count

    void Add(double x, double y, std::optional<uint32_t> pointColour = std::nullopt) {
        points.push_back({x, y, pointColour});
        if (!labels.empty()) labels.emplace_back();
    }
    void Add(double x, double y, std::optional<uint32_t> pointColour, std::string label);
    void Clear() {
        points.clear();
        labels.clear();
    }
    const std::string& Label(size_t i) const;
};

// Colours as the charts name them (0xBBGGRR).
inline constexpr uint32_t RgbColour(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }
inline constexpr uint32_t kBlack = 0x000000, kRed = 0x0000FF, kGreen = 0x008000, kSilver = 0xC0C0C0;

enum class LegendPlace { Top, Bottom };
enum class PenDash { Solid, Dash, DashDot };

// The rectangle the user drags to zoom.
struct ZoomRectStyle {
    uint32_t colour = RgbColour(128, 128, 192);
    PenDash dash = PenDash::Dash;
    int width = 2;
};

// The look of a chart beyond its series: legend place, line widths, zoom rectangle, area
// transparency, axis formats and the pies' value format. Set with the chart's design; the
// shell draws by it.
struct ChartStyle {
    LegendPlace legendPlace = LegendPlace::Bottom;
    bool zoomAllowed = true;
    ZoomRectStyle zoomRect;
    double areaOpacity = 0.4;  // the speed area: 60 % transparent
    int lineWidth = 2;
    std::vector<std::pair<ElementId, int>> seriesLineWidths;
    bool leftAxisGrouped = false;  // "#,###": thousands grouped, no decimals, 0 left blank
    std::optional<std::pair<double, double>> leftAxisFixed;
    // Pies: the format of the shares ("0.###%": up to three decimals; "0.0%": exactly one).
    std::string valueFormat = "0.###%";
    bool legendPercentFirst = false;  // legend rows read "12.5% label"
    bool pie3D = false;

    int LineWidthFor(ElementId series) const;
};

struct Chart {
    ElementId id;
    std::string name;  // Chart1, Chart4 ...
    std::string title;
    std::string leftAxisTitle, bottomAxisTitle, rightAxisTitle;
    bool legendVisible = true;
    bool visible = true;
    std::vector<Series> series;
    ChartStyle style;

    Series& Get(ElementId seriesId);  // declared series; created when missing
    const Series* Find(ElementId seriesId) const;
    void Clear(ElementId seriesId) { Get(seriesId).Clear(); }
};

// The charts of one window by name, with a version that grows with every change so the
// shell redraws only what changed.
class ChartSet {
public:
    Chart& Edit(ElementId chart);
    const Chart* Find(ElementId chart) const { return FindByName(ElementName(chart)); }
    const Chart& Get(ElementId chart) const;
    // By component name: the shell finds a view's model by the view's object name.
    const Chart* FindByName(std::string_view name) const;
    const std::map<std::string, Chart, std::less<>>& charts() const { return charts_; }
    uint64_t Version(std::string_view name) const;
    uint64_t Version(ElementId chart) const { return Version(ElementName(chart)); }
    // Puts back the charts of an earlier copy; each gets a new version (never an old one,
    // which the shell may take for a picture it already shows).
    void Restore(ChartSet saved);

private:
    std::map<std::string, Chart, std::less<>> charts_;
    std::map<std::string, uint64_t, std::less<>> versions_;
    uint64_t counter_ = 0;
};

}  // namespace talvero
