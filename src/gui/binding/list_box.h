// The list box of the forms: shows the lines of a Board list element without a widget item
// per line (a year's speed filter holds some 200 000). Filled by the binder; the signal
// wiring listens to currentRowChanged.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace talvero::gui {

// The lines of one list box, back to back in one buffer; each is converted to a QString only
// when the view asks for it (the rows in sight).
class ListBoxModel : public QAbstractListModel {
    Q_OBJECT

  public:
    using QAbstractListModel::QAbstractListModel;

    // Takes `items` in one model reset; false, and nothing reset, when they are the lines
    // already held.
    bool SetItems(const std::vector<std::string>& items);
    // Compares bytes, without any conversion.
    bool Holds(const std::vector<std::string>& items) const;

    int Count() const { return static_cast<int>(ends_.size()); }
    std::string_view Line(int row) const;
    // The row with the most characters: the one that sizes every row (see ListBox); -1 when
    // empty.
    int LongestRow() const { return longest_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    std::string text_;
    std::vector<size_t> ends_;  // one past the last byte of each line in text_
    int longest_ = -1;
};

// Single selection, as the list widgets it replaces. Rows are all of one height and as wide
// as the longest line, so that the view never measures each line.
class ListBox : public QListView {
    Q_OBJECT

  public:
    explicit ListBox(QWidget* parent = nullptr);

    // The Board's lines; false when they are the ones already shown. The current row is left
    // to the caller (a new list has none).
    bool setItems(const std::vector<std::string>& items);
    bool holds(const std::vector<std::string>& items) const { return model_->Holds(items); }

    int count() const { return model_->Count(); }
    // The line of `row` as shown; "" outside the list.
    QString text(int row) const;
    // Where `row` is drawn in the viewport.
    QRect rowRect(int row) const;

    int currentRow() const { return currentIndex().row(); }
    // Makes `row` current and selected (-1: none), as a click would, and emits
    // currentRowChanged unless signals are blocked.
    void setCurrentRow(int row);

  signals:
    // The current row changed, by the user or by setCurrentRow; -1 when none is current.
    void currentRowChanged(int row);

  private:
    ListBoxModel* model_;
};

}  // namespace talvero::gui
