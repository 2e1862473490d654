/*
 * Connects one window's Board and ChartSet to its Qt widgets in both directions. Find resolves
 * element names to objects by objectName and caches them in objects_. ApplyAll and ApplyDirty take
 * the Board's dirty set, mirror elements in a fixed order, and then redraw charts. chartVersions_
 * records the model version each chart was last drawn at, so ApplyCharts redraws only charts that
 * changed. ReadInput copies the input widgets back into the Board. Legend toggles in a ChartView
 * write straight into the chart model.
 */
#include "binding/board_binder.h"

#include <QTabWidget>
#include <QWidget>

#include <algorithm>

#include "binding/widget_mirror.h"
#include "widgets/chart_view.h"
#include "widgets/pie_chart_view.h"

namespace talvero::gui {

BoardBinder::BoardBinder(Board& board, QWidget* window, ChartSet* charts)
    : board_(board), window_(window), charts_(charts) {
    // The legend boxes are the user's: the model keeps what they show, so a later redraw
    // (or the report) sees the same series.
    for (ChartView* view : window_->findChildren<ChartView*>()) {
        // view is the connection's context object, so the handler is dropped when the view is
        // destroyed.
        QObject::connect(view, &ChartView::seriesToggled, view,
                         [this, view](const QString& series, bool active) {
                             if (!charts_) return;
                             const Chart* model =
                                 charts_->FindByName(view->objectName().toStdString());
                             if (!model) return;
                             const std::string seriesName = series.toStdString();
                             for (const Series& s : model->series) {
                                 if (s.name != seriesName) continue;
                                 const ElementId chart = model->id;
                                 charts_->Edit(chart).Get(s.id).active = active;
                                 // The version after the edit is recorded as already drawn. The
                                 // view shows the toggle itself, so ApplyCharts has no reason to
                                 // redraw it.
                                 chartVersions_[ElementName(chart)] = charts_->Version(chart);
                                 return;
                             }
                         });
    }
}

QObject* BoardBinder::Find(std::string_view name) const {
    auto it = objects_.find(name);
    // A cached QPointer becomes null once its object is deleted. The lookup then runs again.
    if (it != objects_.end() && it->second) return it->second;
    QString qname = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // The window itself is matched first, because findChild searches only its descendants.
    QObject* found = window_->objectName() == qname ? window_ : window_->findChild<QObject*>(qname);
    // Only hits are cached, so a name with no object is searched again on every call.
    if (found) objects_[std::string(name)] = found;
    return found;
}

void BoardBinder::Apply(ElementId id) {
    if (QObject* object = Find(id)) MirrorElement(object, id, board_.Get(id), board_);
}

void BoardBinder::ApplyNow(ElementId id) {
    Apply(id);
}

void BoardBinder::ApplyNow(std::string_view name) {
    if (std::optional<ElementId> id = board_.Find(name)) Apply(*id);
}

std::optional<ElementId> BoardBinder::OwnerOf(ElementId id) const {
    const std::string_view name = ElementName(id);
    auto dot = name.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    // "Line.start" resolves to the element named "Line", if there is one.
    return board_.Find(name.substr(0, dot));
}

namespace {

// Component-name order, the order the elements were always applied in.
void SortByName(std::vector<ElementId>& ids) {
    std::sort(ids.begin(), ids.end(), [](ElementId a, ElementId b) {
        return std::string_view(ElementName(a)) < std::string_view(ElementName(b));
    });
    // Equal ids have equal names, so duplicates sit next to each other after the sort and unique
    // removes them.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

bool Contains(const std::vector<ElementId>& ids, ElementId id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Page controls come last, so the tab they bring to the front is already visible; a
// sub-state (ui::kTimeLineSectionStart) redraws the widget before its dot.
void BoardBinder::ApplyInOrder(const std::vector<ElementId>& ids) {
    // For example, with "Tabs" (a QTabWidget), "Line.start", "Line" and "Edit1": Edit1 and Line
    // are applied, Line.start adds nothing because Line was already applied, and Tabs comes last.
    std::vector<ElementId> ordered = ids, applied, owners, pageControls;
    SortByName(ordered);
    for (ElementId id : ordered) {
        if (std::string_view(ElementName(id)).find('.') != std::string_view::npos) {
            if (std::optional<ElementId> owner = OwnerOf(id)) owners.push_back(*owner);
        } else if (qobject_cast<QTabWidget*>(Find(id))) {
            pageControls.push_back(id);
        } else {
            Apply(id);
            applied.push_back(id);
        }
    }
    // An owner named by several sub-states is applied only once.
    SortByName(owners);
    for (ElementId id : owners)
        if (!Contains(applied, id) && !Contains(pageControls, id)) Apply(id);
    for (ElementId id : pageControls) Apply(id);
}

void BoardBinder::ApplyAll() {
    // Everything is applied anyway, so the pending dirty set is only cleared.
    board_.TakeDirty();
    std::vector<ElementId> ids;
    const std::vector<NamedElement> elements = board_.elements();
    ids.reserve(elements.size());
    for (const auto& [id, name, e] : elements) ids.push_back(id);
    ApplyInOrder(ids);
    ApplyCharts(true);
}

std::vector<ElementId> BoardBinder::ApplyDirty() {
    // Taking the dirty set clears it, so each change is applied once.
    std::vector<ElementId> ids = board_.TakeDirty();
    ApplyInOrder(ids);
    ApplyCharts(false);
    return ids;
}

void BoardBinder::RenderChart(ElementId id) {
    if (!charts_) return;
    if (const Chart* chart = charts_->Find(id)) RenderChart(*chart);
}

void BoardBinder::RenderChart(const Chart& chart) {
    if (auto* view = FindAs<ChartView>(chart.name))
        view->SetChart(chart);
    else if (auto* pie = FindAs<PieChartView>(chart.name))
        pie->SetChart(chart);
    else
        return;
    // Only a chart that was actually drawn gets a version. A chart with no view stays unrecorded
    // and is tried again on each ApplyCharts.
    chartVersions_[chart.name] = charts_->Version(chart.name);
}

void BoardBinder::ApplyCharts(bool all) {
    if (!charts_) return;
    for (const auto& [name, chart] : charts_->charts()) {
        auto it = chartVersions_.find(name);
        // A chart is redrawn when everything is requested, when it was never drawn, or when its
        // model version moved.
        if (all || it == chartVersions_.end() || it->second != charts_->Version(name))
            RenderChart(chart);
    }
}

void BoardBinder::ReadInput() {
    for (const auto& [id, name, e] : board_.elements()) {
        switch (e.kind) {
            case ElementKind::Edit:
            case ElementKind::CheckBox:
            case ElementKind::ListBox:
            case ElementKind::ComboBox:
            case ElementKind::TrackBar:
                // Only input kinds are read back. Everything else flows one way, from Board to
                // widget.
                if (QObject* object = Find(id)) ReadElement(object, id, board_);
                break;
            default:
                break;
        }
    }
}

bool BoardBinder::IsSeries(ElementId id) const {
    // Only ElementKind::Other elements can be series. A series is found either in a chart model of
    // this window or by "Series" in its name.
    if (board_.Get(id).kind != ElementKind::Other) return false;
    if (charts_)
        for (const auto& [chartName, chart] : charts_->charts())
            if (chart.Find(id)) return true;
    // Windows whose charts are not modelled here name their series so.
    return std::string_view(ElementName(id)).find("Series") != std::string_view::npos;
}

std::vector<std::string> BoardBinder::ElementsWithoutWidget() const {
    std::vector<std::string> missing;
    for (const auto& [id, name, e] : board_.elements()) {
        auto dot = name.find('.');
        if (dot != std::string_view::npos) {
            // A sub-state needs only the widget named before its dot.
            if (!Find(name.substr(0, dot))) missing.emplace_back(name);
        } else if (!IsSeries(id) && !Find(id)) {
            missing.emplace_back(name);
        }
    }
    return missing;
}

std::vector<std::string> BoardBinder::ChartsWithoutView() const {
    std::vector<std::string> missing;
    if (!charts_) return missing;
    for (const auto& [name, chart] : charts_->charts())
        if (!FindAs<ChartView>(name) && !FindAs<PieChartView>(name)) missing.push_back(name);
    return missing;
}

}  // namespace talvero::gui
