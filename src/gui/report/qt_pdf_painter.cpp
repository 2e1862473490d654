/*
 * Writes a report description as PDF. WritePdf sets a QPdfWriter on an in-memory buffer, with
 * zero-margin paper of the document's size at kDpi units per inch. PageDrawer is then visited with
 * every item of every page, and it turns each centimetre position into those units. Texts, boxes,
 * pictures (files, or chart models drawn offscreen) and the trajectory plot each have their own
 * overload. A std::runtime_error thrown while drawing ends the painter and is thrown again with
 * the file's name. Only after the last page is the buffer handed to WriteFileDurably.
 */
#include "report/qt_pdf_painter.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <variant>

#include "platform/durable_file.h"
#include "report/offscreen_charts.h"
#include "report/report_fonts.h"

namespace talvero::gui {

namespace {

// Device units per inch: fine enough that rounding never moves a line visibly.
constexpr int kDpi = 1200;

// Converted through the UTF-8 bytes so non-ASCII paths survive; PathText turns the result back
// into the std::string the error messages are built from.
QString ToQString(const std::filesystem::path& p) {
    const std::u8string s = p.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(s.data()),
                             static_cast<qsizetype>(s.size()));
}

std::string PathText(const std::filesystem::path& p) {
    return ToQString(p).toStdString();
}

// Red is in the low byte, then green, then blue: 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor Colour(uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// The family is asked for by name; a missing family is resolved by Qt's substitution, which is
// where PrepareReportFonts' Arial substitute takes effect.
QFont Font(const ReportFont& f) {
    QFont font(QString::fromStdString(f.family));
    font.setPointSizeF(f.sizePt);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

// One page of the description on the painter, in centimetres from the paper's corner.
class PageDrawer {
  public:
    // Holds references only: the painter and document must outlive the drawer, as they do inside
    // WritePdf's try block.
    PageDrawer(QPainter& p, const ReportDocument& doc) : p_(p), doc_(doc) {}

    void operator()(const ReportText& t) {
        // An empty text draws nothing and leaves the painter's font and pen as they were.
        if (t.text.empty()) return;
        const QFont font = Font(t.font);
        p_.setFont(font);
        p_.setPen(Colour(t.colour));
        const QFontMetricsF metrics(font, p_.device());
        const QString text = QString::fromStdString(t.text);
        // t.x is the anchor: the left edge, the centre or the right edge by alignment; e.g. a
        // centred text 1000 units wide at x = 5000 starts at 4500.
        double x = Px(t.x);
        if (t.align != ReportAlign::Left) {
            const double w = metrics.horizontalAdvance(text);
            x -= t.align == ReportAlign::Center ? w / 2 : w;
        }
        // t.y is the top of the text, but drawText takes the baseline, so the font's ascent is
        // added.
        p_.drawText(QPointF(x, Px(t.y) + metrics.ascent()), text);
    }

    void operator()(const ReportBox& b) {
        const double w = Px(b.lineWidthCm);
        QRectF r = Rect(b.rect);
        // A box that reaches the paper's edge keeps its whole outline on the paper.
        const double half = w / 2;
        // Each side is pulled in by half the line width and clamped to the paper: a 0.1 cm line is
        // about 47.2 units, so a box at left 0 moves to about 23.6 and the stroke's outer half
        // still lands on the paper.
        r.setLeft(std::max(r.left(), half));
        r.setTop(std::max(r.top(), half));
        r.setRight(std::min(r.right(), Px(doc_.pageWidthCm) - half));
        r.setBottom(std::min(r.bottom(), Px(doc_.pageHeightCm) - half));
        // A width of zero or less means no outline at all; a filled box then shows only its fill.
        p_.setPen(w > 0 ? QPen(Colour(b.lineColour), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                        : QPen(Qt::NoPen));
        p_.setBrush(b.filled ? QBrush(Colour(b.fill)) : QBrush(Qt::NoBrush));
        p_.drawRect(r);
    }

    // Loaded, drawn and released here, one picture at a time.
    void operator()(const ReportImage& image) {
        QImage picture;
        if (image.chart) {
            // The window's chart as it stands now, drawn by the views the window shows it with.
            const Chart* chart = doc_.charts ? doc_.charts->Find(*image.chart) : nullptr;
            if (!chart)
                throw std::runtime_error(std::string("the report has no chart ") +
                                         ElementName(*image.chart));
            picture = RenderChartOffscreen(*chart, image.hideLegend);
        } else {
            QImageReader reader(ToQString(image.file));
            picture = reader.read();
            // The reader's own error text goes into the message, so the cause (missing file,
            // unknown format) is named.
            if (picture.isNull())
                throw std::runtime_error("the picture " + PathText(image.file) +
                                         " cannot be read: " + reader.errorString().toStdString());
        }
        // ImageRect places the picture from its pixel size; an empty or inverted rectangle skips
        // the picture silently, after it was already loaded or drawn.
        const ReportRect r = ImageRect(image, picture.width(), picture.height(), doc_);
        if (r.Width() <= 0 || r.Height() <= 0) return;
        p_.drawImage(Rect(r), picture);
    }

    void operator()(const TrajectoryPlot& plot) {
        const QRectF frame = Rect(plot.frame);
        // save/restore brackets the clip: grid, labels, track and refills are cut at the frame,
        // while the frame itself, drawn after restore, keeps its full stroke.
        p_.save();
        p_.setClipRect(frame);
        p_.setBrush(Qt::NoBrush);

        p_.setPen(QPen(Colour(plot.gridColour), Px(plot.gridWidthCm)));
        for (const PlotGridLine& g : plot.grid) p_.drawLine(At(g.from), At(g.to));
        // Labels are drawn after all grid lines so no line crosses over a label.
        GridLabels(plot, frame);

        QPen track(Colour(plot.trackColour), Px(plot.trackWidthCm), Qt::SolidLine, Qt::RoundCap,
                   Qt::RoundJoin);
        p_.setPen(track);
        // A one-point track cannot make a polyline, so it is drawn as a point, shown by the round
        // cap of the track pen.
        if (plot.track.size() == 1) {
            p_.drawPoint(At(plot.track.front()));
        } else if (!plot.track.empty()) {
            QPolygonF line;
            line.reserve(static_cast<qsizetype>(plot.track.size()));
            for (const ReportPoint& pt : plot.track) line << At(pt);
            p_.drawPolyline(line);
        }

        const double r = Px(plot.refillRadiusCm);
        // Refills are circles of refillRadiusCm filled with refillColour and ringed by a 0.02 cm
        // white pen, drawn after the track so they lie on top of it.
        p_.setPen(QPen(Qt::white, Px(0.02)));
        p_.setBrush(Colour(plot.refillColour));
        for (const ReportPoint& pt : plot.refills) p_.drawEllipse(At(pt), r, r);
        p_.restore();

        // The brush is cleared again, since restore brought back whatever brush was set before the
        // plot.
        p_.setBrush(Qt::NoBrush);
        p_.setPen(QPen(Colour(plot.frameColour), Px(plot.frameWidthCm), Qt::SolidLine,
                       Qt::SquareCap, Qt::MiterJoin));
        p_.drawRect(frame);
    }

  private:
    // 2.54 cm per inch at kDpi units per inch: 1 cm is about 472.4 units, and 21 cm about 9921.
    double Px(double cm) const { return cm / 2.54 * kDpi; }
    QPointF At(const ReportPoint& pt) const { return {Px(pt.x), Px(pt.y)}; }
    QRectF Rect(const ReportRect& r) const {
        return QRectF(QPointF(Px(r.left), Px(r.top)), QPointF(Px(r.right), Px(r.bottom)));
    }

    // Meridians are labelled along the bottom edge, parallels along the left one, each
    // just beside its line, inside the frame.
    void GridLabels(const TrajectoryPlot& plot, const QRectF& frame) {
        // A default ReportFont with only its size changed to the plot's label size.
        ReportFont f;
        f.sizePt = plot.labelSizePt;
        const QFont font = Font(f);
        p_.setFont(font);
        p_.setPen(Colour(plot.frameColour));
        const QFontMetricsF metrics(font, p_.device());
        // 0.08 cm between a label and its line or the frame, about 37.8 units.
        const double gap = Px(0.08);
        for (const PlotGridLine& g : plot.grid) {
            if (g.label.empty()) continue;
            const QString text = QString::fromStdString(g.label);
            // The descent is subtracted so that descenders also stay above the bottom edge
            // (meridians) or above the line (parallels).
            if (g.vertical)
                p_.drawText(QPointF(Px(g.from.x) + gap, frame.bottom() - gap - metrics.descent()),
                            text);
            else
                p_.drawText(QPointF(frame.left() + gap, Px(g.from.y) - gap - metrics.descent()),
                            text);
        }
    }

    QPainter& p_;
    const ReportDocument& doc_;
};

}  // namespace

void QtPdfPainter::WritePdf(const ReportDocument& doc, const std::filesystem::path& file) {
    // Called first so that "Arial" already resolves to its substitute before any text is measured
    // or drawn.
    PrepareReportFonts();
    const std::string name = PathText(file);
    // Drawn in memory, then written whole: the PDF writer does not report a write that fell
    // short (a full disk), the durable write does.
    QByteArray bytes;
    QBuffer out(&bytes);
    // The buffer must be open for writing before QPdfWriter is given it.
    out.open(QIODevice::WriteOnly);

    QPdfWriter writer(&out);
    writer.setCreator(QString::fromStdString(doc.creator));
    writer.setTitle(QString::fromStdString(doc.title));
    writer.setResolution(kDpi);
    // QPageSize is given millimetres, hence the factor of 10: a 21 × 29.7 cm document makes 210 ×
    // 297 mm paper.
    writer.setPageLayout(QPageLayout(
        QPageSize(QSizeF(doc.pageWidthCm * 10, doc.pageHeightCm * 10), QPageSize::Millimeter),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));

    QPainter painter;
    // begin fails when the writer cannot start; the message then names the target file.
    if (!painter.begin(&writer)) throw std::runtime_error(name + " cannot be written");
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Chart pictures keep their sharp lines: no JPEG compression.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    try {
        PageDrawer drawer(painter, doc);
        // The writer starts on the first page, so newPage is called only before the second and
        // later pages.
        for (size_t i = 0; i < doc.pages.size(); ++i) {
            if (i > 0 && !writer.newPage())
                throw std::runtime_error("no new page could be started");
            for (const ReportItem& item : doc.pages[i].items) std::visit(drawer, item);
        }
    } catch (const std::runtime_error& e) {
        // The painter is ended before the new error is thrown; the buffer's bytes are then
        // dropped, so nothing is written to the file.
        painter.end();
        throw std::runtime_error(name + ": " + e.what());
    }
    painter.end();
    out.close();
    // Only here is the complete PDF written to disk, in one call with the buffer's exact size.
    WriteFileDurably(file, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace talvero::gui
