// A window context over a main window model with records of our own, for the tests of the
// period page, the graph zoom and the drop-event window.
#pragma once

#include <memory>
#include <string>

#include "../analysis/record_builder.h"
#include "app/window_context.h"
#include "window_fixture.h"

namespace talvero::test {

// Time of record n (1-based) of the record builder's lists.
inline DateTime RecordTime(int n) {
    return AddSeconds(EncodeDateTime(2012, 3, 15, 8, 0, 0), 90LL * (n - 1));
}

class PeriodWindowTest : public WindowTest {
  protected:
    // The model after FormCreate, with the languages given as the keys of section "lang".
    MainWindowModel& Open(const std::string& langs = "es=1\nen=0\nfr=0\n") {
        MainWindowModel& w = Window("[lang]\n" + langs);
        ctx_ = std::make_unique<WindowContext>(
            WindowContext{w.board(), w.charts(), data_, w.ini(), desktop_, env_});
        return w;
    }
    // `list` as the whole file under analysis, with the span a run over it would leave.
    void SetList(const RecordList& list) {
        data_.chosen.reset();
        data_.file.table = testing::TableOf(list);
        data_.result.records = data_.file.table.size();
        data_.result.first = data_.file.table.time.front();
        data_.result.last = data_.file.table.time.back();
    }
    Board& board() { return ctx_->board; }
    ChartSet& charts() { return ctx_->charts; }

    WindowData data_;
    std::unique_ptr<WindowContext> ctx_;
};

}  // namespace talvero::test
