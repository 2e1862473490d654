// The route of the analysed records as plain geometry for the report's third page, used when
// no map picture could be taken (no maps service, no GPS on screen). Built by the report
// model; the painter only draws it.
#pragma once

#include <vector>

#include "analysis/fuel_events.h"
#include "records/record_fields.h"
#include "records/record_table.h"
#include "report/report_document.h"

namespace talvero {

struct PlotOptions {
    double marginCm = 0.8;       // between the frame and the drawing
    double minStepCm = 0.02;     // closer track points are dropped (a 350 000-record file
                                 // would otherwise put every sample into the PDF)
    int gridLines = 6;           // about this many lines across the longer side
};

// Records with latitude and longitude both 0 (no fix) are skipped, the others joined in
// order; refills at "0,0" or with a position that does not read are skipped. Positions are
// projected equirectangularly (longitudes shrunk by the cosine of the middle latitude),
// scaled alike in both directions to fit the frame less its margin, and centred; north is
// up. The grid has meridians and parallels at a round step (1, 2 or 5 times a power of
// ten degrees). Without any position the plot has neither grid nor points.
TrajectoryPlot PlotTrajectory(RecordRows list, const std::vector<FuelEvent>& refills,
                              const ReportRect& frame, const PlotOptions& options = {});

// A round grid step for a span of degrees: 1, 2 or 5 x 10^k, about span / lines.
double RoundGridStep(double span, int lines);

}  // namespace talvero
