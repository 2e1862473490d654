// The pie charts of the usage, speed and machinery pages: slices of a Pie series with their
// shares written in the chart's value format, a legend below that can be hidden, and the same
// picture saved as an image. Drawn with QPainter; the chart views draw everything else.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

#include "pages/chart_model.h"

namespace talvero::gui {

class PieChartView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString valueFormat READ valueFormat WRITE SetValueFormat)
    Q_PROPERTY(bool legendVisible READ LegendVisible WRITE SetLegendVisible)

  public:
    explicit PieChartView(QWidget* parent = nullptr);

    // Takes the first Pie series of the chart, its title, its legend state and the look
    // of the chart's name (value format, legend style, depth).
    void SetChart(const Chart& chart);
    void SetLegendVisible(bool visible);
    bool LegendVisible() const { return legendVisible_; }
    void SetValueFormat(const QString& format);
    const QString& valueFormat() const { return valueFormat_; }
    void Set3D(bool on);

    bool SaveImage(const QString& file, bool hideLegend);
    QImage RenderImage(bool hideLegend);
    void SetExportSize(QSize size) { exportSize_ = size; }

    // The share texts as drawn, slice by slice (empty slices have none).
    QStringList ShareTexts() const;
    // A share in percent written with a format of zeros and hashes: "0.###%" gives up to
    // three decimals, "0.0%" exactly one; halves round away from zero.
    static QString FormatShare(double percent, const QString& format);

    QSize sizeHint() const override { return {420, 320}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Slice {
        QString label;
        double value = 0;
        QColor colour;
    };

    void Paint(QPainter& p, const QRect& area, bool withLegend) const;
    int PaintLegend(QPainter& p, const QRect& area, bool measureOnly) const;
    void PaintPie(QPainter& p, const QRectF& area) const;
    QString LegendText(size_t i) const;
    double Total() const;

    std::vector<Slice> slices_;
    QString title_;
    QString valueFormat_ = QStringLiteral("0.###%");
    bool legendVisible_ = true;
    bool legendPercentFirst_ = false;
    bool threeD_ = false;
    QSize exportSize_{600, 400};
};

}  // namespace talvero::gui
