// The period page ("Ana det", sTabSheet10) of the main window: the time line over the records
// under analysis, the choice of a stretch on it and the analysis of that stretch (figures,
// Chart6, the track page in WebBrowserLT). Owned by the main window model; the graph zoom
// hands its window over to it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/period.h"
#include "app/window_context.h"

namespace talvero {

// The time line time2 as the run sets it up and the user moves its section. Mirrored into
// the Board: ui::kPeriodTimeLine (min/max the range, value the section start) and the elements named in
// pages/period_page.h.
struct TimeLineState {
    static constexpr int kDivisions = 1;
    static constexpr int kSubdivisions = 9;                  // values shown, fixed number
    static constexpr const char* kDivisionFormat = "ddddd";  // the locale's short date
    static constexpr uint32_t kAnnotationColour = 0x6EBBFF;  // RGB(255, 187, 110)
    DateTime rangeMin = 0, rangeMax = 0;                     // dateli, datelf
    DateTime sectionStart = 0, sectionEnd = 0;
    std::string subdivisionFormat;  // "hh:mm", "dd/mm hh:mm" from 1000 records
};

// anaLa, anaLo: where the analysed stretch begins.
struct AnaPosition {
    double anaLa = 0, anaLo = 0;
};

class PeriodPage {
  public:
    explicit PeriodPage(WindowContext& ctx);

    // Run step 10: the page's texts, the time line over dateli..datelf, ClearPeriodDetails.
    // Forgets the stretch of the previous run.
    void RunStage();
    // The records under analysis are about to be replaced: the stretch, a view into them,
    // goes with them, and so do the points of its chart, which may hold the run's stores.
    void ForgetStretch();
    // Empties the result labels, hides Chart6 and WebBrowserLT, disables sButtonL1 to L4.
    void ClearPeriodDetails();

    // The user moved or resized the section of the time line.
    void time2SectionPositionChanging(DateTime start, DateTime end);
    // Analyses the chosen stretch.
    void sButtonL1Click();

    // The choice of a period without a move of the section (the zoom of the graph page
    // moves the section after the analysis): datetli, datetlf, label colours, sButtonL1,
    // sLabelL4 to sLabelL6.
    void ChoosePeriod(DateTime start, DateTime end);
    void MoveSection(DateTime start, DateTime end);

    DateTime datetli() const { return datetli_; }
    DateTime datetlf() const { return datetlf_; }
    const TimeLineState& timeLine() const { return timeLine_; }
    // The last analysed stretch and its figures; empty after a run until an analysis.
    RecordRows listtl() const { return stretch_.rows(); }
    std::span<const int> listtltt() const { return stretch_.levels(); }
    const std::optional<PeriodFigures>& figures() const { return figures_; }
    // The first position of the stretch; none for a stretch without records.
    const std::optional<AnaPosition>& anaPosition() const { return anaPosition_; }

  private:
    void SetUpTimeLine();
    void MirrorTimeLine();
    // Chart6 from the records of the stretch.
    void FillChart();

    WindowContext& ctx_;
    TimeLineState timeLine_;
    DateTime datetli_ = 0, datetlf_ = 0;
    PeriodRecords stretch_;
    std::optional<PeriodFigures> figures_;
    std::optional<AnaPosition> anaPosition_;
};

}  // namespace talvero
