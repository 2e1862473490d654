// The speed dial of the speed page (GaugeS) and the map page: a 270-degree scale, a needle,
// the dial's caption and the value written "000.0" (three digits, one decimal).
#pragma once

#include <QString>
#include <QWidget>

namespace talvero::gui {

class DialGauge : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

  public:
    explicit DialGauge(QWidget* parent = nullptr);

    void setValue(double value);
    double value() const { return value_; }
    // The scale; 0 to 150 unless set. The needle stops at the ends, the text does not.
    void setRange(double minimum, double maximum);
    double minimum() const { return min_; }
    double maximum() const { return max_; }
    // Lines split at "\r\n" or "\n", each centred ("Velocidad\r\n   km/h").
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

    QString valueText() const { return FormatValue(value_); }
    // "000.0": at least three whole digits, one decimal, halves away from zero.
    static QString FormatValue(double value);

    QSize sizeHint() const override { return {220, 220}; }
    QSize minimumSizeHint() const override { return {120, 120}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double AngleOf(double value) const;

    double value_ = 0, min_ = 0, max_ = 150;
    QString caption_;
};

}  // namespace talvero::gui
