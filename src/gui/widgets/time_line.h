// The time line of the period page (time2): one range of date-times with its division and
// subdivision marks, two indicators (start and end of the range) with their annotations,
// and one section that the user drags as a whole or resizes at either edge.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>

namespace talvero::gui {

class TimeLine : public QWidget {
    Q_OBJECT

  public:
    explicit TimeLine(QWidget* parent = nullptr);

    // Day-count date-times throughout. Setting never signals: only the user's drag does.
    void setRange(double minimum, double maximum);
    void setSection(double start, double end);
    // Indicator 0 points down at the start of the range, indicator 1 up at its end; both
    // annotations sit below the bar.
    void setIndicator(int index, double position, const QString& annotation);
    // Format of the nine subdivision marks in the program's date tokens ("hh:mm",
    // "dd/mm hh:mm"); the two division marks at the ends show the date.
    void setSubdivisionFormat(const QString& pattern);
    void setAnnotationColour(const QColor& colour);

    double rangeMinimum() const { return min_; }
    double rangeMaximum() const { return max_; }
    double sectionStart() const { return start_; }
    double sectionEnd() const { return end_; }
    QString indicatorAnnotation(int index) const;
    // Where the section and the bar are drawn, in widget pixels.
    QRect sectionRect() const;
    QRect barRect() const;

    QSize sizeHint() const override { return {640, 118}; }
    QSize minimumSizeHint() const override { return {240, 118}; }

  signals:
    // While the user drags or resizes the section, at every step.
    void sectionChanging(double start, double end);
    // Once, when the user lets the section go after changing it.
    void sectionChanged(double start, double end);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    enum class Drag { None, Move, Start, End };
    struct Indicator {
        double position = 0;
        QString annotation;
    };

    Drag HitTest(const QPoint& pos) const;
    double ToValue(double x) const;
    double ToX(double value) const;
    void UpdateCursor(Drag hit);

    double min_ = 0, max_ = 1, start_ = 0, end_ = 1;
    std::array<Indicator, 2> indicators_;
    QString subdivisionFormat_ = QStringLiteral("hh:mm");
    QColor annotationColour_{255, 187, 110};
    Drag drag_ = Drag::None;
    double grabOffset_ = 0;  // value under the mouse minus the section start, while moving
    bool changed_ = false;
};

}  // namespace talvero::gui
