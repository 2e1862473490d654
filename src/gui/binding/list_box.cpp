#include "binding/list_box.h"

#include <QItemSelectionModel>
#include <QStyledItemDelegate>

#include "binding/widget_mirror.h"

namespace talvero::gui {

namespace {

// With uniform item sizes the view measures one row only, the last one; the longest line
// is the better sample, or a line wider than the last would be cut short ("…") instead of
// widening the list's scroll range.
class LongestRowDelegate : public QStyledItemDelegate {
  public:
    LongestRowDelegate(ListBoxModel* model, QObject* parent)
        : QStyledItemDelegate(parent), model_(model) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int longest = model_->LongestRow();
        return QStyledItemDelegate::sizeHint(option, longest >= 0 ? model_->index(longest) : index);
    }

  private:
    ListBoxModel* model_;
};

}  // namespace

bool ListBoxModel::Holds(const std::vector<std::string>& items) const {
    if (items.size() != ends_.size()) return false;
    size_t begin = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (std::string_view(text_).substr(begin, ends_[i] - begin) != items[i]) return false;
        begin = ends_[i];
    }
    return true;
}

bool ListBoxModel::SetItems(const std::vector<std::string>& items) {
    if (Holds(items)) return false;
    // Fresh buffers, so a long list gives its memory back when a short one replaces it.
    size_t total = 0;
    for (const std::string& item : items) total += item.size();
    std::string text;
    text.reserve(total);
    std::vector<size_t> ends;
    ends.reserve(items.size());
    int longest = items.empty() ? -1 : 0;
    for (size_t i = 0; i < items.size(); ++i) {
        text += items[i];
        ends.push_back(text.size());
        if (items[i].size() > items[static_cast<size_t>(longest)].size())
            longest = static_cast<int>(i);
    }
    beginResetModel();
    text_ = std::move(text);
    ends_ = std::move(ends);
    longest_ = longest;
    endResetModel();
    return true;
}

std::string_view ListBoxModel::Line(int row) const {
    if (row < 0 || row >= Count()) return {};
    const auto r = static_cast<size_t>(row);
    const size_t begin = r == 0 ? 0 : ends_[r - 1];
    return std::string_view(text_).substr(begin, ends_[r] - begin);
}

int ListBoxModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return DisplayText(Line(index.row()));
}

Qt::ItemFlags ListBoxModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

ListBox::ListBox(QWidget* parent) : QListView(parent), model_(new ListBoxModel(this)) {
    setModel(model_);
    setItemDelegate(new LongestRowDelegate(model_, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // The selection model lives as long as the model, which is never replaced.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { emit currentRowChanged(current.row()); });
}

bool ListBox::setItems(const std::vector<std::string>& items) {
    return model_->SetItems(items);
}

QString ListBox::text(int row) const {
    return DisplayText(model_->Line(row));
}

QRect ListBox::rowRect(int row) const {
    return visualRect(model_->index(row));
}

void ListBox::setCurrentRow(int row) {
    selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::ClearAndSelect);
}

}  // namespace talvero::gui
