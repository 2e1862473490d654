// Mirrors one window's Board into the widgets of its form and copies what the user changed
// (edit texts, check states, list selections, slider positions, the calendar day) back into
// the Board. Each window of the shell owns one; the shell's handler runner drives them.
#pragma once

#include <QPointer>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pages/board.h"
#include "pages/chart_model.h"

class QObject;
class QWidget;

namespace talvero::gui {

class BoardBinder {
  public:
    // `charts` may be null for a window without charts. Widgets are looked up by
    // objectName under `window` (menus and actions included).
    BoardBinder(Board& board, QWidget* window, ChartSet* charts = nullptr);

    // Every element, whatever its dirty state, and every chart: after creation.
    void ApplyAll();
    // The elements written since the last apply, and the charts whose model changed.
    // Returns the elements applied.
    std::vector<ElementId> ApplyDirty();
    // One element now, leaving the dirty set as it is (the progress gauge during a run).
    void ApplyNow(ElementId id);
    // The same by component name (a handler's widget); a name of no element does nothing.
    void ApplyNow(std::string_view name);
    // Draws chart `id` from its model now (before its image is saved mid-run).
    void RenderChart(ElementId id);

    // User input -> Board, only where the widget differs from its element.
    void ReadInput();

    // The widget or action of an element; null when the form has none.
    QObject* Find(ElementId id) const { return Find(std::string_view(ElementName(id))); }
    // By object name, for widgets the signal wiring and the tests know by name.
    QObject* Find(std::string_view name) const;
    template <class T>
    T* FindAs(ElementId id) const {
        return qobject_cast<T*>(Find(id));
    }
    template <class T>
    T* FindAs(std::string_view name) const {
        return qobject_cast<T*>(Find(name));
    }

    // Elements of the Board that no object of the form carries, by component name. Elements
    // another widget draws are exempt: chart texts and sub-states (ui::kGraphChartLitresAxis,
    // ui::kTimeLineSectionStart, drawn by the widget named before the dot) and the series.
    std::vector<std::string> ElementsWithoutWidget() const;
    // Chart models that no chart view of the form draws.
    std::vector<std::string> ChartsWithoutView() const;

    Board& board() { return board_; }
    ChartSet* charts() { return charts_; }
    QWidget* window() const { return window_; }

  private:
    void Apply(ElementId id);
    void ApplyInOrder(const std::vector<ElementId>& ids);
    void ApplyCharts(bool all);
    void RenderChart(const Chart& chart);
    // The element a sub-state belongs to (ui::kPeriodTimeLine for ui::kTimeLineSectionStart); none
    // for a plain element.
    std::optional<ElementId> OwnerOf(ElementId id) const;
    bool IsSeries(ElementId id) const;

    Board& board_;
    QWidget* window_;
    ChartSet* charts_;
    mutable std::map<std::string, QPointer<QObject>, std::less<>> objects_;
    std::map<std::string, uint64_t, std::less<>> chartVersions_;
};

}  // namespace talvero::gui
