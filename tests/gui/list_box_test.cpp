// The list box of the forms through the binder and the signal wiring, without the shell: a
// Board list of 200 000 lines mirrors without a widget item per line and is compared without
// a model reset when unchanged, a user's row choice reaches the Board and its handler once,
// the binder's own row and item changes emit nothing, and the rows look as list widget rows.
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "binding/board_binder.h"
#include "binding/list_box.h"
#include "binding/signal_wiring.h"
#include "test_application.h"

namespace talvero::gui::test {

namespace {

constexpr ElementId kList = ui::kSpeedHitsList;

// Speed filter lines as the speed page writes them; row `widest` carries a longer position.
std::vector<std::string> SpeedLines(int n, int widest = -1) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        char time[32];
        std::snprintf(time, sizeof time, "%02d/%02d/2013 %02d:%02d:%02d", 1 + i / 86400 % 28,
                      1 + i / (86400 * 28) % 12, i / 3600 % 24, i / 60 % 60, i % 60);
        std::string line = std::string(time) + "  Velocidad: " + std::to_string(80 + i % 40) +
                           " km/h     19.4326,-99.1332";
        if (i == widest) line += "  (Avenida de los Insurgentes Sur, kilómetro 14)";
        lines.push_back(std::move(line));
    }
    return lines;
}

// One list box under a window with its Board, binder and RowChosen handler, run as the
// shell runs handlers: input read, handler, Board mirrored.
struct ListWindow {
    explicit ListWindow(std::function<void(int)> onRow = {}) : handler(std::move(onRow)) {
        // An edit takes the window's first focus, as in the forms: a list box focused
        // by the window (not by a click) makes its first row current, as any Qt list does.
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(new QLineEdit);
        list = new ListBox;
        list->setObjectName(QString::fromLatin1(ElementName(kList)));
        layout->addWidget(list);
        window.resize(320, 240);
        board.Declare(kList);  // a list box, as the inventory has it
        binder = std::make_unique<BoardBinder>(board, &window);
        binder->ApplyAll();
        auto run = [this](const std::string& element, const std::function<void()>& call) {
            binder->ReadInput();
            call();
            binder->ApplyDirty();
            binder->ApplyNow(element);
        };
        const std::vector<std::string> errors =
            ConnectSignals(*binder,
                           {{ElementName(kList), On::RowChosen,
                             [this](const SignalArgs& a) {
                                 chosen.push_back(a.index);
                                 boardRowInHandler.push_back(board.Get(kList).itemIndex);
                                 if (handler) handler(a.index);
                             }}},
                           run);
        if (!errors.empty()) qFatal("%s", errors.front().c_str());
    }

    void Show(const std::vector<std::string>& lines) {
        board.SetItems(kList, lines);
        binder->ApplyDirty();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    ListBox* list = nullptr;
    Board board;
    std::unique_ptr<BoardBinder> binder;
    std::function<void(int)> handler;
    std::vector<int> chosen, boardRowInHandler;
};

void Click(ListBox* list, int row) {
    list->scrollTo(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(row).center());
}

}  // namespace

class ListBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void longListMirrorsAndIsComparedWithoutReset() {
        ListWindow w;
        std::vector<std::string> lines = SpeedLines(200000, 123456);
        w.Show(lines);
        ListBox* list = w.list;
        QCOMPARE(list->count(), 200000);
        for (int row : {0, 1, 123456, 199999})
            QCOMPARE(list->text(row), QString::fromStdString(lines[static_cast<size_t>(row)]));
        QCOMPARE(list->currentRow(), -1);
        QCOMPARE(list->text(200000), QString());

        // The last row is drawn where a scroll to it brings it.
        list->scrollToBottom();
        QTest::qWait(20);
        const QRect last = list->rowRect(199999);
        QVERIFY(last.top() >= 0 && last.bottom() < list->viewport()->height());
        QCOMPARE(list->indexAt(list->rowRect(199999).center()).row(), 199999);

        // The same lines again, as every handler's mirror pass brings them: no reset.
        QSignalSpy resets(list->model(), &QAbstractItemModel::modelReset);
        w.board.SetItems(kList, lines);
        w.binder->ApplyDirty();
        QCOMPARE(resets.count(), 0);
        QVERIFY(list->holds(lines));

        // One byte changed in the last line, or fewer lines: a reset with the new lines.
        lines.back().back() = '9';
        QVERIFY(!list->holds(lines));
        w.board.SetItems(kList, lines);
        w.binder->ApplyDirty();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(list->text(199999), QString::fromStdString(lines.back()));
        lines.pop_back();
        w.board.SetItems(kList, lines);
        w.binder->ApplyDirty();
        QCOMPARE(resets.count(), 2);
        QCOMPARE(list->count(), 199999);

        w.board.SetItems(kList, {"a", "", "b\r\nc"});
        w.binder->ApplyDirty();
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->text(1), QString());
        QCOMPARE(list->text(2), QStringLiteral("b\nc"));
        w.board.SetItems(kList, {});
        w.binder->ApplyDirty();
        QCOMPARE(list->count(), 0);
        QCOMPARE(list->currentRow(), -1);
    }

    // A click, the arrow keys: the handler runs once per new row, with the row already in
    // the Board; a click on the current row runs nothing.
    void chosenRowReachesTheBoardOnce() {
        ListWindow w;
        w.Show(SpeedLines(1000));
        Click(w.list, 2);
        QCOMPARE(w.chosen, std::vector<int>({2}));
        QCOMPARE(w.boardRowInHandler, std::vector<int>({2}));
        QCOMPARE(w.board.Get(kList).itemIndex, 2);
        QVERIFY(w.list->selectionModel()->isRowSelected(2, {}));

        QTest::keyClick(w.list, Qt::Key_Down);
        QCOMPARE(w.chosen, std::vector<int>({2, 3}));
        QCOMPARE(w.board.Get(kList).itemIndex, 3);
        Click(w.list, 3);
        QCOMPARE(w.chosen, std::vector<int>({2, 3}));
        QTest::keyClick(w.list, Qt::Key_End);
        QCOMPARE(w.chosen, std::vector<int>({2, 3, 999}));
        QCOMPARE(w.list->selectionModel()->selectedRows().size(), 1);

        // setCurrentRow stands for the user's choice, as QListWidget's did (the screenshots
        // pick rows so).
        w.list->setCurrentRow(10);
        QCOMPARE(w.chosen, std::vector<int>({2, 3, 999, 10}));
        QCOMPARE(w.board.Get(kList).itemIndex, 10);
    }

    // What the binder writes into the list (a row, new lines, no row) reaches no handler.
    void mirroredChangesEmitNothing() {
        ListWindow w;
        w.Show(SpeedLines(50));
        QSignalSpy rows(w.list, &ListBox::currentRowChanged);

        w.board.SetItemIndex(kList, 5);
        w.binder->ApplyDirty();
        QCOMPARE(w.list->currentRow(), 5);
        QVERIFY(w.list->selectionModel()->isRowSelected(5, {}));

        w.board.SetItemIndex(kList, -1);
        w.binder->ApplyDirty();
        QCOMPARE(w.list->currentRow(), -1);
        QVERIFY(!w.list->selectionModel()->hasSelection());

        w.board.SetItemIndex(kList, 7);
        w.binder->ApplyDirty();
        w.board.SetItems(kList, SpeedLines(20));  // new lines: no row chosen
        w.binder->ApplyDirty();
        QCOMPARE(w.list->currentRow(), -1);
        QVERIFY(!w.list->selectionModel()->hasSelection());
        QCOMPARE(rows.count(), 0);
        QVERIFY(w.chosen.empty());
    }

    // A handler that answers a choice with new lines and its own row: the one choice runs it
    // once, and the list shows the handler's answer.
    void handlerAnswerShowsWithoutAnotherRun() {
        ListWindow* window = nullptr;
        ListWindow w([&](int row) {
            window->board.SetItems(kList, SpeedLines(30 + row));
            window->board.SetItemIndex(kList, 0);
        });
        window = &w;
        w.Show(SpeedLines(10));
        Click(w.list, 4);
        QCOMPARE(w.chosen, std::vector<int>({4}));
        QCOMPARE(w.list->count(), 34);
        QCOMPARE(w.list->currentRow(), 0);
        QCOMPARE(w.board.Get(kList).itemIndex, 0);
    }

    // Beside a QListWidget of the same lines and size: the same rows, scroll range and
    // picture, the longest line (not the last) giving the width.
    void rowsLookAsListWidgetRows() {
        const std::vector<std::string> lines = SpeedLines(40, 17);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* widget = new QListWidget;
        auto* box = new ListBox;
        for (QAbstractItemView* v : std::initializer_list<QAbstractItemView*>{widget, box}) {
            v->setFixedSize(260, 180);
            v->setFocusPolicy(Qt::NoFocus);  // no focus frame on either
            layout->addWidget(v);
        }
        for (const std::string& line : lines) widget->addItem(QString::fromStdString(line));
        box->setItems(lines);
        widget->setCurrentRow(3);
        box->setCurrentRow(3);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(box->horizontalScrollBar()->maximum(), widget->horizontalScrollBar()->maximum());
        QVERIFY(box->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(box->verticalScrollBar()->maximum(), widget->verticalScrollBar()->maximum());
        for (int row = 0; row < 8; ++row)
            QCOMPARE(box->rowRect(row), widget->visualItemRect(widget->item(row)));
        QCOMPARE(box->grab().toImage(), widget->grab().toImage());
    }
};

}  // namespace talvero::gui::test

int main(int argc, char** argv) {
    return talvero::gui::test::RunSuiteInItsOwnApplication<talvero::gui::test::ListBoxTest>(argc,
                                                                                            argv);
}

#include "list_box_test.moc"
