// Qt Test of the PDF painter on small report descriptions, offscreen: every kind of item
// lands at its centimetre place with its colour and scale, the file carries its creator,
// title and paper, and a picture or a target that fails leaves no PDF behind.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "report/offscreen_charts.h"
#include "report/qt_pdf_painter.h"
#include "report/report_fonts.h"

using namespace talvero;
using namespace talvero::gui;

namespace {

// Pixels per centimetre of the pictures the checks look at.
constexpr double kPxPerCm = 40;

std::filesystem::path Path(const QString& s) {
    return std::filesystem::path(s.toStdString());
}

bool Near(QRgb px, QColor c, int tolerance = 60) {
    return std::abs(qRed(px) - c.red()) <= tolerance &&
           std::abs(qGreen(px) - c.green()) <= tolerance &&
           std::abs(qBlue(px) - c.blue()) <= tolerance;
}

struct RenderedPdf {
    QPdfDocument pdf;
    std::vector<QImage> pages;

    explicit RenderedPdf(const QString& file) {
        if (pdf.load(file) != QPdfDocument::Error::None) return;
        for (int i = 0; i < pdf.pageCount(); ++i) {
            QSizeF pt = pdf.pagePointSize(i);
            QSize px(qRound(pt.width() / 72 * 2.54 * kPxPerCm),
                     qRound(pt.height() / 72 * 2.54 * kPxPerCm));
            // The renderer leaves the paper transparent: lay it on white.
            QImage page(px, QImage::Format_RGB32);
            page.fill(Qt::white);
            QPainter(&page).drawImage(0, 0, pdf.render(i, px));
            pages.push_back(page);
        }
    }
    QRgb At(int page, double xCm, double yCm) const {
        return pages[static_cast<size_t>(page)].pixel(qRound(xCm * kPxPerCm),
                                                      qRound(yCm * kPxPerCm));
    }
    // The lowest grey level (0 black .. 255 white) in the rectangle (cm).
    int Darkest(int page, QRectF cm) const {
        const QImage& img = pages[static_cast<size_t>(page)];
        int darkest = 255;
        for (int y = qRound(cm.top() * kPxPerCm); y <= qRound(cm.bottom() * kPxPerCm); ++y)
            for (int x = qRound(cm.left() * kPxPerCm); x <= qRound(cm.right() * kPxPerCm); ++x)
                if (img.rect().contains(x, y)) darkest = std::min(darkest, qGray(img.pixel(x, y)));
        return darkest;
    }
    // Whether a pixel of colour `c` lies in the rectangle (cm).
    bool Any(int page, QRectF cm, QColor c) const {
        const QImage& img = pages[static_cast<size_t>(page)];
        for (int y = qRound(cm.top() * kPxPerCm); y <= qRound(cm.bottom() * kPxPerCm); ++y)
            for (int x = qRound(cm.left() * kPxPerCm); x <= qRound(cm.right() * kPxPerCm); ++x)
                if (img.rect().contains(x, y) && Near(img.pixel(x, y), c, 40)) return true;
        return false;
    }
};

QString WritePicture(const QDir& dir, const QString& name, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString file = dir.filePath(name);
    image.save(file);
    return file;
}

ReportText Text(std::string text, double x, double y, double sizePt, uint32_t colour = 0) {
    ReportText t;
    t.text = std::move(text);
    t.x = x;
    t.y = y;
    t.font.sizePt = sizePt;
    t.font.bold = true;
    t.colour = colour;
    return t;
}

std::string Thrown(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

QStringList FilesIn(const QDir& dir) {
    return dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class ReportPainterTest : public QObject {
    Q_OBJECT

  private slots:
    void arialIsDrawnWithAMetricTwin();
    void itemsLandAtTheirPlaces();
    void trajectoryPlotDrawsTrackRefillsAndGrid();
    void boxOnThePaperEdgeKeepsItsOutline();
    void unreadablePictureIsNamedAndNoPdfIsLeft();
    void unwritableTargetIsNamed();
    void chartPicturesForTheReport();
};

void ReportPainterTest::arialIsDrawnWithAMetricTwin() {
    // Liberation Sans has Arial's widths: the report's lines end where they were laid out.
    const QString family = ResolvedFamily(QStringLiteral("Arial"));
    QVERIFY2(family == QLatin1String("Arial") || family == QLatin1String("Liberation Sans"),
             qPrintable(family));
}

void ReportPainterTest::itemsLandAtTheirPlaces() {
    QTemporaryDir tmp;
    QDir dir(tmp.path());
    ReportDocument doc;
    doc.pages.resize(2);
    ReportBox black;
    black.rect = {2, 3, 6, 5};
    black.fill = 0x000000;
    ReportBox open;
    open.rect = {2, 12, 6, 14};
    open.filled = false;
    open.lineWidthCm = 0.1;
    open.lineColour = 0x0000FF;  // red, written 0xBBGGRR
    // 96 x 48 pixels at 96 dpi: 2.54 x 1.27 cm at scale 1.
    const QString red = WritePicture(dir, "red.png", {96, 48}, Qt::red);
    const QString blue = WritePicture(dir, "blue.bmp", {96, 96}, Qt::blue);
    doc.pages[0].items = {black, open, ReportImage{Path(red), 10, 3, 1.0, 1.0, {}, false},
                          ReportImage{Path(blue), 10, 8, 2.0, 0.5, {}, false},
                          Text("Centímetro azul", 2, 8, 20, 0xFF0000)};
    ReportText right = Text("derecha", 19, 2, 12);
    right.align = ReportAlign::Right;
    doc.pages[1].items = {right, Text("segunda página", 2, 2, 12)};
    const QString file = dir.filePath("r.pdf");

    QtPdfPainter().WritePdf(doc, Path(file));

    RenderedPdf r(file);
    QCOMPARE(r.pdf.pageCount(), 2);
    // A4 in points.
    QCOMPARE(qRound(r.pdf.pagePointSize(0).width()), 595);
    QCOMPARE(qRound(r.pdf.pagePointSize(0).height()), 842);
    QCOMPARE(r.pdf.metaData(QPdfDocument::MetaDataField::Creator).toString(),
             QStringLiteral("Talvero"));
    QCOMPARE(r.pdf.metaData(QPdfDocument::MetaDataField::Title).toString(),
             QStringLiteral("Reporte Talvero"));
    QVERIFY(r.pdf.getAllText(0).text().contains(QStringLiteral("Centímetro azul")));
    QVERIFY(r.pdf.getAllText(1).text().contains(QStringLiteral("segunda página")));

    // The filled box from (2, 3) to (6, 5).
    QVERIFY(Near(r.At(0, 4, 4), Qt::black));
    QVERIFY(Near(r.At(0, 1.8, 4), Qt::white));
    QVERIFY(Near(r.At(0, 4, 5.2), Qt::white));
    // The outlined box: red edge, white inside.
    QVERIFY(Near(r.At(0, 2, 13), Qt::red));
    QVERIFY(Near(r.At(0, 4, 13), Qt::white));
    // The pictures: 2.54 x 1.27 cm, and 5.08 x 1.27 cm at scales 2 and 0.5.
    QVERIFY(Near(r.At(0, 11.2, 3.6), Qt::red));
    QVERIFY(Near(r.At(0, 12.7, 3.6), Qt::white));
    QVERIFY(Near(r.At(0, 11.2, 4.4), Qt::white));
    QVERIFY(Near(r.At(0, 14.9, 8.6), Qt::blue));
    QVERIFY(Near(r.At(0, 15.3, 8.6), Qt::white));
    QVERIFY(Near(r.At(0, 10.5, 9.45), Qt::white));
    // Text colour 0xFF0000 is blue; its line starts at y = 8 (the ascent below that).
    QVERIFY(r.Any(0, QRectF(2, 8, 6, 0.9), Qt::blue));
    QVERIFY(!r.Any(0, QRectF(2, 7, 6, 0.9), Qt::blue));
    // Right-aligned text ends at x = 19.
    QVERIFY(r.Any(1, QRectF(17, 2, 1.95, 0.6), Qt::black));
    QVERIFY(!r.Any(1, QRectF(19.1, 2, 1.5, 0.6), Qt::black));

    // A second report over the first replaces it.
    doc.pages.resize(1);
    QtPdfPainter().WritePdf(doc, Path(file));
    QCOMPARE(RenderedPdf(file).pdf.pageCount(), 1);
    QCOMPARE(FilesIn(dir), QStringList({"blue.bmp", "r.pdf", "red.png"}));
}

void ReportPainterTest::trajectoryPlotDrawsTrackRefillsAndGrid() {
    QTemporaryDir tmp;
    ReportDocument doc;
    doc.pages.resize(1);
    TrajectoryPlot plot;
    plot.frame = {1, 1, 11, 11};
    plot.grid = {{{6, 1}, {6, 11}, "-103", true}, {{1, 6}, {11, 6}, "20", false}};
    plot.track = {{2, 2}, {10, 2}, {10, 10}};
    plot.refills = {{2, 10}};
    doc.pages[0].items = {plot};
    const QString file = QDir(tmp.path()).filePath("plot.pdf");
    QtPdfPainter().WritePdf(doc, Path(file));

    RenderedPdf r(file);
    QVERIFY(Near(r.At(0, 6, 2), QColor(0, 0, 0xC0)));  // the track, dark blue
    QVERIFY(Near(r.At(0, 10, 6), QColor(0, 0, 0xC0)));
    QVERIFY(Near(r.At(0, 2, 10), Qt::red));                    // the refill
    QVERIFY(Near(r.At(0, 3.5, 6), QColor(0xD3, 0xD3, 0xD3)));  // a parallel of the grid
    QVERIFY(r.Darkest(0, QRectF(0.9, 8, 0.2, 0)) < 128);       // the frame, 0.02 cm wide
    QVERIFY(Near(r.At(0, 4, 4), Qt::white));
    const QString text = r.pdf.getAllText(0).text();
    QVERIFY2(text.contains(QStringLiteral("-103")) && text.contains(QStringLiteral("20")),
             qPrintable(text));
}

void ReportPainterTest::boxOnThePaperEdgeKeepsItsOutline() {
    QTemporaryDir tmp;
    ReportDocument doc;
    doc.pages.resize(1);
    ReportBox box;
    box.rect = {0.5, 1, 21.0, 5};
    box.lineWidthCm = 0.1;
    doc.pages[0].items = {box};
    const QString file = QDir(tmp.path()).filePath("edge.pdf");
    QtPdfPainter().WritePdf(doc, Path(file));
    RenderedPdf r(file);
    // The right edge of the box is the paper's: its line is drawn just inside.
    QVERIFY(Near(r.At(0, 20.96, 3), Qt::black));
    QVERIFY(Near(r.At(0, 20.8, 3), Qt::white));
}

void ReportPainterTest::unreadablePictureIsNamedAndNoPdfIsLeft() {
    QTemporaryDir tmp;
    QDir dir(tmp.path());
    QFile junk(dir.filePath("tankt.bmp"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("BM this is no bitmap");
    junk.close();

    for (const QString& picture : {dir.filePath("missing.bmp"), dir.filePath("tankt.bmp")}) {
        ReportDocument doc;
        doc.pages.resize(2);
        doc.pages[0].items = {Text("antes", 1, 1, 10)};
        doc.pages[1].items = {ReportImage{Path(picture), 1, 1, 1, 1, {}, false}};

        // A new report: no file at all afterwards.
        const QString fresh = dir.filePath("fresh.pdf");
        std::string message = Thrown([&] { QtPdfPainter().WritePdf(doc, Path(fresh)); });
        QVERIFY2(message.find(picture.toStdString()) != std::string::npos, message.c_str());
        QVERIFY(!QFileInfo::exists(fresh));

        // Over an earlier report: that one stays as it was.
        const QString earlier = dir.filePath("earlier.pdf");
        QFile old(earlier);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier report");
        old.close();
        message = Thrown([&] { QtPdfPainter().WritePdf(doc, Path(earlier)); });
        QVERIFY2(message.find(picture.toStdString()) != std::string::npos, message.c_str());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("earlier report"));
        old.close();
        // No temporary file is left beside it either.
        QCOMPARE(FilesIn(dir), QStringList({"earlier.pdf", "tankt.bmp"}));
        QVERIFY(QFile::remove(earlier));
    }
}

void ReportPainterTest::unwritableTargetIsNamed() {
    QTemporaryDir tmp;
    QDir dir(tmp.path());
    QFile plain(dir.filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(dir.mkdir("folder.pdf"));
    ReportDocument doc;
    doc.pages.resize(1);
    doc.pages[0].items = {Text("x", 1, 1, 10)};

    const QString targets[] = {dir.filePath("plain/r.pdf"), dir.filePath("folder.pdf"),
                               dir.filePath("no/such/folder/r.pdf")};
    for (const QString& target : targets) {
        std::string message = Thrown([&] { QtPdfPainter().WritePdf(doc, Path(target)); });
        QVERIFY2(message.find(target.toStdString()) != std::string::npos, message.c_str());
    }
    QCOMPARE(FilesIn(dir), QStringList({"plain"}));
    QVERIFY(QFileInfo(dir.filePath("folder.pdf")).isDir());
}

void ReportPainterTest::chartPicturesForTheReport() {
    QTemporaryDir tmp;
    QDir dir(tmp.path());
    Chart pie;
    pie.id = ui::kSpeedBandChart;
    pie.name = ElementName(pie.id);
    Series& slices = pie.Get(ui::kSpeedBandSeries);
    slices.kind = SeriesKind::Pie;
    slices.Add(0, 30, std::nullopt, "a");
    slices.Add(1, 70, std::nullopt, "b");
    Chart lines;
    lines.id = ui::kGraphChart;
    lines.name = ElementName(lines.id);
    Series& level = lines.Get(ui::kPeriodTank1Series);
    level.kind = SeriesKind::Line;
    for (int i = 0; i < 50; ++i) level.Add(41000 + i / 24.0, 100 + i);

    QVERIFY(SaveChartImageOffscreen(pie, Path(dir.filePath("s_pie.bmp")), false));
    QVERIFY(SaveChartImageOffscreen(lines, Path(dir.filePath("pdf/tankt.bmp")), true));
    // Windows bitmaps at the size the window's views give a chart that is not on screen.
    QImage a(dir.filePath("s_pie.bmp"), "BMP"), b(dir.filePath("pdf/tankt.bmp"), "BMP");
    QCOMPARE(a.size(), QSize(600, 400));
    QCOMPARE(b.size(), QSize(900, 450));
    QVERIFY(!SaveChartImageOffscreen(pie, Path(dir.filePath("s_pie.bmp/x.bmp")), false));

    // The report draws the window's charts when it is made, at the same size: 600 x 400
    // pixels at 96 dpi and scale 0.5 are 7.94 x 5.29 cm. A chart the window lacks is named.
    ChartSet charts;
    charts.Edit(ui::kSpeedBandChart) = pie;
    ReportDocument doc;
    doc.pages.resize(1);
    doc.charts = &charts;
    doc.pages[0].items = {ReportImage{{}, 2, 2, 0.5, 0.5, ui::kSpeedBandChart, false}};
    const QString file = dir.filePath("charts.pdf");
    QtPdfPainter().WritePdf(doc, Path(file));
    RenderedPdf r(file);
    QVERIFY(r.Darkest(0, QRectF(2.2, 2.2, 7.5, 4.8)) < 200);
    QVERIFY(Near(r.At(0, 10.3, 4), Qt::white));
    QVERIFY(Near(r.At(0, 4, 7.6), Qt::white));
    doc.pages[0].items = {ReportImage{{}, 2, 2, 0.5, 0.5, ui::kPeriodChart, false}};
    const std::string message = Thrown([&] { QtPdfPainter().WritePdf(doc, Path(file)); });
    QVERIFY2(message.find(ElementName(ui::kPeriodChart)) != std::string::npos, message.c_str());
}

QTEST_MAIN(ReportPainterTest)
#include "report_painter_test.moc"
