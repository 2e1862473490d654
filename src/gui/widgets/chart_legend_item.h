// A legend row of ChartView: a check box that switches the series on and off, a sample of
// the series' line or area, and its title. ChartView owns the click; the item only draws.
#pragma once

#include <qcustomplot.h>

#include <QColor>
#include <QString>

#include "pages/chart_model.h"

namespace talvero::gui {

class LegendCheckItem : public QCPAbstractLegendItem {
  public:
    LegendCheckItem(QCPLegend* legend, QString seriesName, QString title, QColor colour,
                    SeriesKind kind, bool checked);

    const QString& seriesName() const { return seriesName_; }
    bool checked() const { return checked_; }
    void setChecked(bool checked) { checked_ = checked; }

  protected:
    void draw(QCPPainter* painter) override;
    QSize minimumOuterSizeHint() const override;

  private:
    static constexpr int kBox = 12, kSample = 22, kGap = 6;
    QString seriesName_, title_;
    QColor colour_;
    SeriesKind kind_;
    bool checked_;
};

}  // namespace talvero::gui
