#include "binding/board_binder.h"

#include <QTabWidget>
#include <QWidget>

#include "binding/widget_mirror.h"
#include "widgets/chart_view.h"
#include "widgets/pie_chart_view.h"

namespace talvero::gui {

BoardBinder::BoardBinder(Board& board, QWidget* window, ChartSet* charts)
    : board_(board), window_(window), charts_(charts) {
    // The legend boxes are the user's: the model keeps what they show, so a later redraw
    // (or the report) sees the same series.
    for (ChartView* view : window_->findChildren<ChartView*>()) {
        QObject::connect(view, &ChartView::seriesToggled, view,
                         [this, view](const QString& series, bool active) {
                             if (!charts_) return;
                             std::string chart = view->objectName().toStdString();
                             const Chart* model = charts_->Find(chart);
                             if (!model || !model->Find(series.toStdString())) return;
                             charts_->Edit(chart).Get(series.toStdString()).active = active;
                             chartVersions_[chart] = charts_->Version(chart);
                         });
    }
}

QObject* BoardBinder::Find(std::string_view name) const {
    auto it = objects_.find(name);
    if (it != objects_.end() && it->second) return it->second;
    QString qname = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    QObject* found = window_->objectName() == qname ? window_ : window_->findChild<QObject*>(qname);
    if (found) objects_[std::string(name)] = found;
    return found;
}

void BoardBinder::Apply(const std::string& name) {
    if (QObject* object = Find(name)) MirrorElement(object, name, board_.Get(name), board_);
}

void BoardBinder::ApplyNow(std::string_view name) {
    Apply(std::string(name));
}

// Page controls come last, so the tab they bring to the front is already visible; a
// sub-state ("time2.SectionStart") redraws the widget before its dot.
void BoardBinder::ApplyInOrder(const std::vector<std::string>& names) {
    std::set<std::string> applied, owners, pageControls;
    for (const std::string& name : names) {
        auto dot = name.find('.');
        if (dot != std::string::npos) {
            owners.insert(name.substr(0, dot));
        } else if (qobject_cast<QTabWidget*>(Find(name))) {
            pageControls.insert(name);
        } else {
            Apply(name);
            applied.insert(name);
        }
    }
    for (const std::string& name : owners)
        if (!applied.count(name) && !pageControls.count(name)) Apply(name);
    for (const std::string& name : pageControls) Apply(name);
}

void BoardBinder::ApplyAll() {
    board_.TakeDirty();
    std::vector<std::string> names;
    names.reserve(board_.elements().size());
    for (const auto& [name, e] : board_.elements()) names.push_back(name);
    ApplyInOrder(names);
    ApplyCharts(true);
}

std::set<std::string> BoardBinder::ApplyDirty() {
    std::set<std::string> names = board_.TakeDirty();
    ApplyInOrder({names.begin(), names.end()});
    ApplyCharts(false);
    return names;
}

void BoardBinder::RenderChart(std::string_view name) {
    if (!charts_) return;
    const Chart* chart = charts_->Find(name);
    if (!chart) return;
    if (auto* view = FindAs<ChartView>(name))
        view->SetChart(*chart);
    else if (auto* pie = FindAs<PieChartView>(name))
        pie->SetChart(*chart);
    else
        return;
    chartVersions_[std::string(name)] = charts_->Version(name);
}

void BoardBinder::ApplyCharts(bool all) {
    if (!charts_) return;
    for (const auto& [name, chart] : charts_->charts()) {
        auto it = chartVersions_.find(name);
        if (all || it == chartVersions_.end() || it->second != charts_->Version(name))
            RenderChart(name);
    }
}

void BoardBinder::ReadInput() {
    for (const auto& [name, e] : board_.elements()) {
        switch (e.kind) {
            case ElementKind::Edit:
            case ElementKind::CheckBox:
            case ElementKind::ListBox:
            case ElementKind::ComboBox:
            case ElementKind::TrackBar:
                if (QObject* object = Find(name)) ReadElement(object, name, board_);
                break;
            default:
                break;
        }
    }
}

bool BoardBinder::IsSeries(std::string_view name) const {
    if (board_.Get(name).kind != ElementKind::Other) return false;
    if (charts_)
        for (const auto& [chartName, chart] : charts_->charts())
            if (chart.Find(name)) return true;
    // Windows whose charts are not modelled here name their series so.
    return name.find("Series") != std::string_view::npos;
}

std::vector<std::string> BoardBinder::ElementsWithoutWidget() const {
    std::vector<std::string> missing;
    for (const auto& [name, e] : board_.elements()) {
        auto dot = name.find('.');
        if (dot != std::string::npos) {
            if (!Find(std::string_view(name).substr(0, dot))) missing.push_back(name);
        } else if (!IsSeries(name) && !Find(name)) {
            missing.push_back(name);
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
