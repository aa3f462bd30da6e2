// Graphs and data out of a window: the SVG, PDF and PNG documents, CSV and
// tab-separated text, the format a file name selects, sound writing, printing,
// the clipboard's graph, and the dialog seams, on a small window of their own.
#include "forms/checkeddevice.h"
#include "forms/clipboard.h"
#include "forms/export/csvdataformat.h"
#include "forms/export/dataformat.h"
#include "forms/entryfield.h"
#include "forms/figure.h"
#include "forms/filesave.h"
#include "forms/geometry.h"
#include "forms/form.h"
#include "forms/export/graphformat.h"
#include "forms/export/graphprint.h"
#include "forms/label.h"
#include "forms/nameiconprovider.h"
#include "forms/picturebox.h"
#include "forms/resultfiles.h"

#include "support/fulldisk.h"
#include "support/savedfiles.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QTimer>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace savedfiles;

namespace {

// The low byte holds red: kRed is 0x0000FF here and is looked up in the written SVG as #ff0000,
// while 0x008000 reads the same either way round.
constexpr forms::Colour kRed = 0x0000FF;
constexpr forms::Colour kGreen = 0x008000;

// A window with an axis label, a field and a plot.
struct Fixture {
    // Owns the window. The raw pointers below are widgets created with this form as their parent,
    // so they are never deleted here and must not be used once the form is gone.
    std::unique_ptr<forms::Form> form;
    forms::Label* label = nullptr;
    forms::EntryField* field = nullptr;
    forms::EntryField* other = nullptr;
    forms::PictureBox* plot = nullptr;
    // One entry for each lost-focus event, in order, as "lost 0" or "lost 1" by the field's index.
    // It stays empty as long as neither field loses the focus.
    std::vector<std::string> events;
    // The texts the form would have told the user. The sink collects them, so a test can check
    // that a failure is reported once and that a success or a cancel says nothing.
    std::vector<std::string> messages;

    Fixture()
        : form(std::make_unique<forms::Form>(QStringLiteral("Export"), 9000, 5000))
    {
        label = new forms::Label(form.get());
        label->setGeometry(forms::TwipsRect(120, 120, 1500, 285));
        label->SetCaption("Frequency of C");
        label->SetBackColor(forms::RgbColour(192, 255, 255));
        field = new forms::EntryField(form.get(), 0);
        field->setGeometry(forms::TwipsRect(120, 600, 800, 285));
        other = new forms::EntryField(form.get(), 1);
        other->setGeometry(forms::TwipsRect(120, 1000, 800, 285));
        // The handlers and the message sink below capture this, so a fixture has to stay at the
        // address where it was built. The tests keep it as a local variable.
        for (forms::EntryField* f : {field, other})
            f->OnLostFocus([this](std::int16_t index) { events.push_back("lost " + std::to_string(index)); });
        plot = new forms::PictureBox(form.get());
        plot->setGeometry(forms::TwipsRect(2000, 300, 4600, 3000));
        form->SetMessageSink([this](const std::string& text) { messages.push_back(text); });
    }

    // Returns false if the window is not exposed before Qt's timeout. Tests that draw call it
    // first and stop there if it fails.
    bool Show()
    {
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }

    // Steps segments continued from the current point, as QUORDA draws.
    void DrawContinued(int steps, forms::Colour colour)
    {
        plot->SetForeColor(colour);
        // The pen is set to (0, 50) first, because the two-argument Line starts at the current
        // point and leaves it at its end. With 120 steps the curve runs to x = 360 through 121
        // points, with y between 10 and 90.
        plot->SetCurrentX(0);
        plot->SetCurrentY(50);
        for (int i = 1; i <= steps; ++i)
            plot->Line(float(i * 3), float(50 + 40 * std::sin(i / 7.0)));
    }

    // Two curves whose segments alternate, each given both ends, as BRISEL
    // draws.
    void DrawInterleaved(int steps)
    {
        // The last y of each curve, carried from one step to the next so that a segment starts
        // exactly where the previous one of its colour ended. The first step draws red from (0, 0)
        // to (4, 3) and green from (0, 100) to (4, 96).
        float red = 0;
        float green = 100;
        for (int i = 1; i <= steps; ++i) {
            const float x0 = float((i - 1) * 4);
            const float x1 = float(i * 4);
            // Red stays within 0 to 18 and green within 84 to 100, so the two curves never touch
            // and no point of one can be taken for a point of the other.
            const float nextRed = float(i % 7) * 3;
            const float nextGreen = 100 - float(i % 5) * 4;
            // The colours alternate with every call, so a writer that joined a segment just to the
            // one drawn immediately before it would never get a polyline longer than two points.
            plot->Line(x0, red, x1, nextRed, kRed);
            plot->Line(x0, green, x1, nextGreen, kGreen);
            red = nextRed;
            green = nextGreen;
        }
    }

    // Builds the picture from the plot as it is drawn at the time of the call, so a test draws
    // first. The default caption has two lines, which the SVG and printing tests look up word for
    // word.
    forms::GraphPicture Picture(QStringList caption = {QStringLiteral("PROGRAM: demes 2, f 0.01"),
                                                       QStringLiteral("1: demes 2, f 0.1")}) const
    {
        // The 80 belongs to the time axis, whose tick labels 40 and 80 the SVG test expects. It is
        // fixed and does not follow the number of steps a test has drawn.
        forms::Figure figure{plot,
                             QStringLiteral("In deme 1"),
                             QStringLiteral("Generation"),
                             QStringLiteral("Frequency of C"),
                             80,
                             {{"now", kRed, 0}, {"1 (f 0.1)", kGreen, 1}},
                             caption};
        // The caption's lines joined by a line feed. The SVG test finds this text, line feed
        // included, in the desc element.
        const QString description = caption.join('\n');
        // The pixel ratio is twice the window's, so bitmaps get double the screen's pixels in each
        // direction: on a screen of ratio 1, a figure 400 units wide becomes 800 pixels.
        return forms::GraphPicture{std::move(figure), QStringLiteral("Graph title"), description,
                                   2 * form->devicePixelRatioF()};
    }
};

// Runs one format into memory. A failed write gives an empty array, whatever was written before
// the failure, so the caller's check of the header or the parser fails as well.
QByteArray Written(const forms::GraphFormat& format, const forms::GraphPicture& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!format.Write(buffer, picture))
        return {};
    return bytes;
}

// The list is built once and kept for the whole run, which is why a reference into it can be
// returned. An unknown name ends the program through qFatal, so no return is needed after the
// loop.
const forms::GraphFormat& GraphFormat(const QString& name)
{
    static const auto formats = forms::GraphFormats();
    for (const auto& format : formats) {
        if (format->Name() == name)
            return *format;
    }
    qFatal("no graph format %s", qPrintable(name));
}

// Serves both as the reason ShortWriteDevice gives and as the text expected from the system on the
// really full disk, so that test needs system messages in English.
const char* const kNoSpace = "No space left on device";

// A device with `room` bytes left, as a nearly full disk has: the write that
// crosses it is cut short with no error, as the system cuts it, and every
// later one fails with the system's reason.
class ShortWriteDevice : public QIODevice {
public:
    explicit ShortWriteDevice(qint64 room)
        : room_(room)
    {
        // Opened at once, because QIODevice refuses to write while it is closed. Whoever gets the
        // device must not open it again.
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    // The bytes accepted so far, open to the tests. Its size never exceeds the room given to the
    // constructor.
    QByteArray written;

protected:
    // QIODevice demands an override. The device is write-only, so there is nothing to read and -1
    // says so.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        // With room for 1000 bytes and 990 written, a write of 50 stores 10 and returns 10 without
        // an error. The next one finds nothing left, sets the reason and returns -1.
        const qint64 left = room_ - written.size();
        if (left <= 0) {
            setErrorString(QString::fromLatin1(kNoSpace));
            return -1;
        }
        const qint64 part = std::min(size, left);
        written.append(data, part);
        return part;
    }

private:
    // The total capacity, not what remains: it is never reduced, and writeData subtracts the size
    // of written from it on each call.
    qint64 room_;
};

// Rows of a table with a data text as long as a run's.
std::string LongData()
{
    // The 500 rows make more than 8000 bytes, far above the 1000 that the short-write test leaves,
    // so the text formats are sure to run out of room.
    std::string data = "# PROGRAM: demes 2\nGeneration\tC frequency\n";
    for (int g = 1; g <= 500; ++g)
        data += std::to_string(g) + "\t0.7452533993\n";
    return data;
}

// Each of the six kinds of file a window writes, into a device.
std::function<bool(QIODevice&)> OutputWriter(const QString& output, const forms::GraphPicture& picture)
{
    // The returned functions capture the picture or the name by value, so they do not depend on
    // the arguments still being there when they are called.
    if (output == QStringLiteral("print")) {
        return [picture](QIODevice& device) {
            QPrinter printer(QPrinter::HighResolution);
            // Set to PDF so that the output goes through Qt's PDF engine and the test needs no
            // installed printer.
            printer.setOutputFormat(QPrinter::PdfFormat);
            return forms::PrintGraphToPdf(device, printer, picture);
        };
    }
    if (output == QStringLiteral("CSV") || output == QStringLiteral("Tab-separated text")) {
        return [output](QIODevice& device) {
            for (const auto& format : forms::DataFormats()) {
                if (format->Name() == output)
                    return format->Write(device, LongData());
            }
            // Reached if no data format carries the name, which would mean that the names here and
            // those of DataFormats have drifted apart.
            return false;
        };
    }
    // Any other name is taken for a graph format. A wrong one ends the program in GraphFormat when
    // the function is called, not here.
    return [output, picture](QIODevice& device) { return GraphFormat(output).Write(device, picture); };
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot with a _data partner once for
// each row of it. The class has no fields of its own; a test that needs a window builds a Fixture,
// so what is drawn or reported in one test does not reach the next.
class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void svgDrawsEachCurveAsOnePolyline_data();
    void svgDrawsEachCurveAsOnePolyline();
    void imagesKeepTheScreensPixels();
    void pdfIsOnePageOfTheGraphsSize();
    void pngIsTheCopy();
    void formatsInTheDialogsOrder();
    void formatFromTheFileName_data();
    void formatFromTheFileName();
    void csvAndTsvHoldTheCopiedFields();
    void unwritableFileIsReportedAndLeavesNothing_data();
    void unwritableFileIsReportedAndLeavesNothing();
    void failedSaveKeepsTheOldFile();
    void printingGivesOnePageWithItsCaption();
    void printDialogIsOfferedTheFileName();
    void captionWrapsAndIsNeverCut();
    void timeTicksAreRoundSteps_data();
    void timeTicksAreRoundSteps();
    void copyGraphOffersPngSvgAndAnImage();
    void dialogsStartInTheLastFolderAndCancelWritesNothing();
    void savingAndPrintingLeaveTheEditedFieldAsItIs();
    void defaultDialogsBlockTheWindow();
    void shortWriteFailsTheFile_data();
    void shortWriteFailsTheFile();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void iconProviderGoesByTheName();
};

void ExportTest::svgDrawsEachCurveAsOnePolyline_data()
{
    // The number picks the branch in the test below: 0 continued, 1 interleaved, 2 continued plus
    // a separate segment. The lists hold the number of points of each polyline in that colour, in
    // document order.
    QTest::addColumn<int>("drawing");
    QTest::addColumn<QList<int>>("red");
    QTest::addColumn<QList<int>>("green");
    // G steps from the start point: G + 1 points.
    QTest::newRow("continued from the current point") << 0 << QList<int>{121} << QList<int>{};
    QTest::newRow("two curves interleaved") << 1 << QList<int>{61} << QList<int>{61};
    // Thirty steps give 31 points, and the separate segment gives a second polyline of 2.
    QTest::newRow("a segment elsewhere starts a new polyline") << 2 << QList<int>{31, 2} << QList<int>{};
}

void ExportTest::svgDrawsEachCurveAsOnePolyline()
{
    QFETCH(int, drawing);
    QFETCH(QList<int>, red);
    QFETCH(QList<int>, green);
    Fixture f;
    QVERIFY(f.Show());
    if (drawing == 0) {
        f.DrawContinued(120, kRed);
    } else if (drawing == 1) {
        f.DrawInterleaved(60);
    } else {
        f.DrawContinued(30, kRed);
        // After 30 steps the pen stands at x = 90, so a segment from (50, 10) does not touch the
        // curve's end. The equal colour must not be enough to join them.
        f.plot->Line(50, 10, 50, 30, kRed);
    }
    // The text is printed after the curves and so cannot interrupt them. It is there to show that
    // text drawn inside the plot also comes out as text.
    f.plot->SetCurrentX(5);
    f.plot->SetCurrentY(5);
    f.plot->Print("1%");

    const QByteArray svg = Written(GraphFormat(QStringLiteral("SVG")), f.Picture());
    // Qt's own SVG parser has to accept the document before its shapes are read. An empty result
    // of a failed write is stopped here too.
    QVERIFY(QSvgRenderer(svg).isValid());
    const SvgShapes shapes = ReadSvg(svg);
    // A colour without polylines gives an empty list. The legend has a green entry in every row,
    // so the rows with an empty green list also show that legend keys are not counted as curves.
    QCOMPARE(shapes.polylines.value(QStringLiteral("#ff0000")), red);
    QCOMPARE(shapes.polylines.value(QStringLiteral("#008000")), green);
    // Titles, ticks, legend, caption and plot texts as text; no bitmap of
    // the screen's image.
    for (const char* text : {"In deme 1", "Generation", "Frequency of C", "0.25", "0.75", "40", "80", "now",
                             "1 (f 0.1)", "PROGRAM: demes 2, f 0.01", "1: demes 2, f 0.1", "1%"})
        QVERIFY2(shapes.texts.contains(QString::fromUtf8(text)), qPrintable(text + (": " + shapes.texts.join('|'))));
    QCOMPARE(shapes.images, 0);
    QVERIFY(svg.contains("<title>Graph title</title>"));
    QVERIFY(svg.contains("<desc>PROGRAM: demes 2, f 0.01\n1: demes 2, f 0.1</desc>"));
    // The viewBox is in figure units rounded to whole numbers and starts at 0 0. The pixel ratio
    // of the picture plays no part in it.
    const QSize size = forms::FigureSize(f.Picture().figure).toSize();
    QVERIFY(svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(size.width()).arg(size.height()).toUtf8()));
}

void ExportTest::imagesKeepTheScreensPixels()
{
    // The copy draws segment by segment as the screen does: inside the plot
    // it has the screen's own pixels.
    Fixture f;
    QVERIFY(f.Show());
    f.DrawInterleaved(60);
    // Painted at once rather than at the next turn of the event loop, so that what was just drawn
    // is on the widget before it is compared.
    f.plot->repaint();
    const qreal ratio = f.plot->devicePixelRatioF();
    // At a ratio such as 1.25 the plot's corner can fall between device pixels, and the copy could
    // then differ from the screen by rounding alone.
    if (ratio != std::floor(ratio))
        QSKIP("a fractional ratio has no whole device pixels to compare");
    // Format_RGB32 has no alpha channel, so only colours are compared. The grabbed image is in
    // device pixels, and its size is used as it is for the crop below.
    const QImage shown = f.plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const forms::Figure figure = f.Picture().figure;
    const QImage copy = forms::RenderFigure(figure, ratio);
    const QRectF place = forms::PlotPlace(figure);
    // The figure must give the plot exactly the widget's size, for any scaling would change the
    // pixels. Its corner must also lie on whole units, or the lines would be smoothed differently.
    QCOMPARE(place.size(), QSizeF(f.plot->size()));
    QVERIFY(place.topLeft() == place.topLeft().toPoint());
    // The corner is in figure units and the copy in device pixels: at ratio 2 a plot placed at
    // (60, 40) is cut out from (120, 80).
    const QImage inCopy = copy.copy(QRect(place.topLeft().toPoint() * ratio, shown.size()));
    // Sizes are compared first, so that a wrong place or ratio shows up as such and not just as
    // two unequal images.
    QCOMPARE(inCopy.size(), shown.size());
    QCOMPARE(inCopy, shown);
}

void ExportTest::pdfIsOnePageOfTheGraphsSize()
{
    Fixture f;
    QVERIFY(f.Show());
    f.DrawContinued(80, kRed);
    const QByteArray pdf = Written(GraphFormat(QStringLiteral("PDF")), f.Picture());
    QVERIFY(pdf.startsWith("%PDF"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("graph.pdf"));
    WriteAll(path, pdf);
    const auto pages = PdfInfo(path);
    // The header has been checked by now, so a machine without the tool skips only the page count
    // and the checks after it.
    if (!pages)
        QSKIP("pdfinfo (poppler-utils) is not installed: the pages cannot be counted");
    QCOMPARE(pages->count, 1);
    // A unit of the figure is 1/96 inch: three quarters of a point.
    const QSizeF expected = forms::FigureSize(f.Picture().figure) * 0.75;
    // One point of slack for the rounding of the page size. A figure 400 units wide should give a
    // page 300 points wide, and 299 to 301 pass.
    QVERIFY2(std::abs(pages->points.width() - expected.width()) <= 1
                 && std::abs(pages->points.height() - expected.height()) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(pages->points.width()).arg(pages->points.height())));
    const auto images = ToolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    // Without pdfimages this check is simply left out. The printing test is stricter and fails in
    // that case.
    if (images)
        QCOMPARE(images->trimmed().split('\n').size(), 2); // the header only: no bitmap
}

void ExportTest::pngIsTheCopy()
{
    Fixture f;
    QVERIFY(f.Show());
    f.DrawContinued(80, kRed);
    const forms::GraphPicture picture = f.Picture();
    const QImage png = QImage::fromData(Written(GraphFormat(QStringLiteral("PNG")), picture), "PNG");
    const qreal ratio = picture.pixelRatio;
    const QSizeF size = forms::FigureSize(picture.figure);
    // Rounded up, so that a part of a pixel at the right or lower edge still gets a whole one:
    // 400.25 units at ratio 2 are 800.5 and become 801 pixels.
    QCOMPARE(png.size(), QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio)));
    QImage copy = forms::RenderFigure(picture.figure, ratio).convertToFormat(QImage::Format_RGB32);
    copy.setDevicePixelRatio(1); // a PNG file keeps the pixels, not the ratio
    // PNG is lossless, so the decoded file must equal a fresh rendering at the same ratio in every
    // pixel. Both are brought to one format first, because QImage's comparison also looks at the
    // format.
    QCOMPARE(png.convertToFormat(QImage::Format_RGB32), copy);
}

void ExportTest::formatsInTheDialogsOrder()
{
    // The order matters beyond looks: the first entry is the one the dialog starts on, and the one
    // used if no filter is selected.
    QCOMPARE(forms::Filters(forms::FormatList(forms::GraphFormats())),
             (QStringList{"SVG image (*.svg)", "PDF document (*.pdf)", "PNG image (*.png)"}));
    QCOMPARE(forms::Filters(forms::FormatList(forms::DataFormats())),
             (QStringList{"CSV (*.csv)", "Tab-separated text (*.tsv *.txt)"}));
    // The ampersand marks the menu's access key, and the ellipsis is the single character U+2026,
    // not three full stops.
    QCOMPARE(forms::SaveGraphAsText(), QString::fromUtf8("&Save graph as\u2026"));
    QCOMPARE(forms::SaveDataAsText(), QString::fromUtf8("Save data &as\u2026"));
    QCOMPARE(forms::PrintGraphText(), QString::fromUtf8("&Print graph\u2026"));
}

void ExportTest::formatFromTheFileName_data()
{
    // "graph" picks the graph or the data formats; "name" and "filter" are what the user typed and
    // selected; "format" and "written" are the format and the file name that should result.
    QTest::addColumn<bool>("graph");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("written");
    const QString svg = QStringLiteral("SVG image (*.svg)");
    const QString pdf = QStringLiteral("PDF document (*.pdf)");
    const QString csv = QStringLiteral("CSV (*.csv)");
    const QString tsv = QStringLiteral("Tab-separated text (*.tsv *.txt)");
    QTest::newRow("no extension: the filter's") << true << "/d/report" << svg << "SVG" << "/d/report.svg";
    QTest::newRow("another filter") << true << "/d/report" << pdf << "PDF" << "/d/report.pdf";
    QTest::newRow("extension in capitals wins over the filter") << true << "/d/fig.PDF" << svg << "PDF" << "/d/fig.PDF";
    QTest::newRow("png under the pdf filter") << true << "/d/fig.png" << pdf << "PNG" << "/d/fig.png";
    QTest::newRow("an unknown extension gets the filter's") << true << "/d/fig.v2" << pdf << "PDF" << "/d/fig.v2.pdf";
    // Only extensions of the offered list count. As .csv is not among the graph formats, it is
    // kept as part of the name and .svg is added after it, not put in its place.
    QTest::newRow("a data extension is not a graph's") << true << "/d/fig.csv" << svg << "SVG" << "/d/fig.csv.svg";
    QTest::newRow("no filter selected: the first") << true << "/d/report" << QString() << "SVG" << "/d/report.svg";
    QTest::newRow("csv") << false << "/d/table" << csv << "CSV" << "/d/table.csv";
    QTest::newRow("tsv filter adds its first extension") << false << "/d/table" << tsv << "Tab-separated text"
                                                         << "/d/table.tsv";
    // Extensions are matched without regard to case, and the name keeps the case the user typed.
    // The .txt here is the second extension of its filter and is accepted like the first.
    QTest::newRow("txt is tab-separated") << false << "/d/table.TXT" << csv << "Tab-separated text"
                                          << "/d/table.TXT";
    QTest::newRow("csv under the tsv filter") << false << "/d/table.csv" << tsv << "CSV" << "/d/table.csv";
}

void ExportTest::formatFromTheFileName()
{
    QFETCH(bool, graph);
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, format);
    QFETCH(QString, written);
    const auto graphs = forms::GraphFormats();
    const auto data = forms::DataFormats();
    const auto list = graph ? forms::FormatList(graphs) : forms::FormatList(data);
    const forms::FormatChoice choice = forms::ChooseFormat(name, list, filter);
    // The choice holds an index into the list that was passed in, so it is good only together with
    // that same list.
    QCOMPARE(list.at(choice.format)->Name(), format);
    QCOMPARE(choice.fileName, written);
}

void ExportTest::csvAndTsvHoldTheCopiedFields()
{
    // The input gathers the awkward cases: a comment line with commas, quotes and a tab, a heading
    // with quotes and a comma, and an empty field between two tabs.
    const std::string copied = "# PROGRAM: demes 2, f 0.01, S' 0.01, note \"a\"\tb\n"
                               "Generation\tC frequency\tC' \"quoted\", frequency\n"
                               "1\t0.7452533993\t0.2547466007\n"
                               "2\t\t0.5\n";
    // The comment line is one single field although it has commas and a tab. The empty field of
    // the last row must stay, or 0.5 would move into the wrong column.
    const QList<QStringList> fields{
        {"# PROGRAM: demes 2, f 0.01, S' 0.01, note \"a\"\tb"},
        {"Generation", "C frequency", "C' \"quoted\", frequency"},
        {"1", "0.7452533993", "0.2547466007"},
        {"2", "", "0.5"},
    };
    const auto formats = forms::DataFormats();
    QByteArray csv;
    QByteArray tsv;
    // Relies on the order of the data formats, CSV first and tab-separated second, which
    // formatsInTheDialogsOrder checks.
    for (const auto& [format, bytes] : {std::pair{formats.at(0).get(), &csv}, std::pair{formats.at(1).get(), &tsv}}) {
        QBuffer buffer(bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(format->Write(buffer, copied));
    }
    // ReadCsv gives no value for text it cannot parse, and the CSV itself is then shown as the
    // message of the failure.
    const auto records = ReadCsv(QString::fromUtf8(csv));
    QVERIFY2(records, csv.constData());
    QCOMPARE(*records, fields);
    // A comment line, as it stands, commas, quotes and tab included.
    QVERIFY(csv.startsWith("# PROGRAM: demes 2, f 0.01, S' 0.01, note \"a\"\tb\r\n"));
    QVERIFY(csv.contains("\r\n1,0.7452533993,0.2547466007\r\n")); // unquoted where nothing needs it
    // The tab-separated file is the copied text byte for byte, with its plain line feeds, unlike
    // the CSV with its CR LF.
    QCOMPARE(tsv, QByteArray::fromStdString(copied));
    // A last line without its LF is still a record.
    QCOMPARE(forms::CsvText("a\tb"), std::string("a,b\r\n"));
    // Empty text gives no record at all, not one record with an empty field.
    QCOMPARE(forms::CsvText(""), std::string());
}

void ExportTest::unwritableFileIsReportedAndLeavesNothing_data()
{
    // Cases that fail for root too, who may write anywhere.
    QTest::addColumn<QString>("relative");
    // All three paths lie below a fresh temporary folder. The first lacks its parent folder, the
    // second is itself a folder, and the third has a plain file where a folder would have to be.
    QTest::newRow("no such folder") << "missing/graph.svg";
    QTest::newRow("a folder chosen as the file") << "folder.svg";
    QTest::newRow("under a file, not a folder") << "plain.txt/graph.svg";
}

void ExportTest::unwritableFileIsReportedAndLeavesNothing()
{
    QFETCH(QString, relative);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.svg")));
    WriteAll(folder.filePath(QStringLiteral("plain.txt")), "plain");
    // The listing before the attempt. The same listing afterwards shows that no temporary or
    // half-written file is left.
    const QStringList before = FilesIn(folder.path());
    Fixture f;
    QVERIFY(f.Show());
    f.DrawContinued(20, kRed);
    const QString path = folder.filePath(relative);
    // Stands in for the save dialog and returns the path under test, ignoring the suggested name
    // and the filters.
    f.form->SetSaveFileNameSeam([&](const QString&, const QString&, const QStringList&, QString*) {
        return std::optional<QString>(path);
    });
    QVERIFY(!forms::SaveGraphAs(*f.form, f.Picture(), QStringLiteral("graph")));
    QCOMPARE(f.messages.size(), std::size_t(1));
    const QString message = QString::fromStdString(f.messages.front());
    qInfo("%s", qPrintable(message));
    // With an empty reason SaveFailedText gives the fixed part of the message, so it must be a
    // prefix. The next check asks for something after it, whose wording depends on the system.
    QVERIFY2(message.startsWith(forms::SaveFailedText(path, QString())), qPrintable(message));
    QVERIFY2(message.size() > forms::SaveFailedText(path, QString()).size(), "the system's reason");
    QCOMPARE(FilesIn(folder.path()), before);
    // Checked separately, so that a save which put a file in the folder's place would be noticed.
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("folder.svg"))).isDir());
}

void ExportTest::failedSaveKeepsTheOldFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("graph.svg"));
    const QByteArray old = "the old file, whole";
    WriteAll(path, old);
    Fixture f;
    // A writer that fails halfway, as a full disk does.
    QVERIFY(!forms::SaveFile(*f.form, path, [](QIODevice& device) {
        // Some bytes do reach the device before the failure, so the test covers undoing a started
        // write and not just refusing one. The false alone, without a device error, has to be
        // enough to give up the file.
        device.write("half of a new file");
        return false;
    }));
    QCOMPARE(ReadAll(path), old);
    // The old file is the only one in the folder: whatever held the new half is gone.
    QCOMPARE(FilesIn(folder.path()), QStringList{path});
    QCOMPARE(f.messages.size(), std::size_t(1));
    QVERIFY(QString::fromStdString(f.messages.front()).contains(QDir::toNativeSeparators(path)));
    // A save that succeeds replaces it.
    QVERIFY(forms::SaveFile(*f.form, path, [](QIODevice& device) { return device.write("new") == 3; }));
    // The new content is shorter than the old, so a write over the old file without truncation
    // would leave its tail and fail here.
    QCOMPARE(ReadAll(path), QByteArray("new"));
    QCOMPARE(FilesIn(folder.path()), QStringList{path});
}

void ExportTest::printingGivesOnePageWithItsCaption()
{
    Fixture f;
    QVERIFY(f.Show());
    f.DrawContinued(80, kRed);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("printed.pdf"));
    // The print dialog's seam: the user prints to a PDF file.
    f.form->SetPrintSeam([&](QPrinter& printer) {
        // Sets on the printer what the user would choose in the dialog. Returning true stands for
        // accepting it.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    QVERIFY(forms::PrintGraphAsked(*f.form, f.Picture(), QStringLiteral("graph")));
    QVERIFY(ReadAll(path).startsWith("%PDF"));
    QVERIFY(f.messages.empty());
    const auto pages = PdfInfo(path);
    if (!pages)
        QSKIP("pdfinfo (poppler-utils) is not installed: the pages cannot be counted");
    QCOMPARE(pages->count, 1);
    // The labels reach the printer as text, not as a bitmap of the window.
    const auto text = ToolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // All three tools come from poppler-utils. Since PdfInfo has found its own, a missing
    // pdftotext or pdfimages is a failure here and not a reason to skip.
    QVERIFY(text && text->contains(QStringLiteral("Frequency of C")));
    QVERIFY(text->contains(QStringLiteral("PROGRAM: demes 2, f 0.01")));
    const auto images = ToolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    QVERIFY(images);
    QCOMPARE(images->trimmed().split('\n').size(), 2);

    // A cancelled print dialog prints nothing.
    QVERIFY(QFile::remove(path));
    // The same settings as before, so the returned false is all that tells this from an accepted
    // dialog.
    f.form->SetPrintSeam([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return false;
    });
    QVERIFY(!forms::PrintGraphAsked(*f.form, f.Picture(), QStringLiteral("graph")));
    QVERIFY(!QFile::exists(path));
}

// The dialog names its file after the document, as the save dialog names
// the graph; only without a printer is printing to that file the default.
void ExportTest::printDialogIsOfferedTheFileName()
{
    Fixture f;
    QVERIFY(f.Show());
    f.DrawContinued(20, kRed);
    QString docName;
    QString outputFile;
    // Looks at the printer as it is handed to the dialog, then cancels. What is checked are the
    // presets, and nothing is printed.
    f.form->SetPrintSeam([&](QPrinter& printer) {
        docName = printer.docName();
        outputFile = printer.outputFileName();
        return false;
    });
    QVERIFY(!forms::PrintGraphAsked(*f.form, f.Picture(), QStringLiteral("quorda-deme-1")));
    QCOMPARE(docName, QStringLiteral("quorda-deme-1.pdf"));
    // The expectation depends on the machine. Without printers the file in the save dialog's start
    // folder is preset; with one the output file must be empty, since a file name would send the
    // job to the file instead of the printer.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        QCOMPARE(outputFile, f.form->SaveStartPath(QStringLiteral("quorda-deme-1.pdf")));
    else
        QVERIFY2(outputFile.isEmpty(), qPrintable(outputFile));
}

// However long, the caption wraps within the figure's width, word after
// word, and an unbreakable word is broken, not cut.
void ExportTest::captionWrapsAndIsNeverCut()
{
    Fixture f;
    QVERIFY(f.Show());
    f.DrawContinued(80, kRed);
    QStringList caption;
    // The first entry can wrap between its 40 words, the second is a run of 150 letters with no
    // place to break, and the third is short enough for one line.
    caption << QStringLiteral("PROGRAM: ") + QStringList(40, QStringLiteral("word")).join(' ')
            << QStringLiteral("1: ") + QString(150, QLatin1Char('x')) << QStringLiteral("2: short");
    const forms::GraphPicture picture = f.Picture(caption);
    // The same figure with a short caption, for comparison: a longer caption may add height but
    // must not change the width.
    const QSizeF one = forms::FigureSize(f.Picture({QStringLiteral("PROGRAM: short")}).figure);
    const QSizeF size = forms::FigureSize(picture.figure);
    QCOMPARE(size.width(), one.width());
    QVERIFY(size.height() > one.height());
    const QStringList texts = ReadSvg(Written(GraphFormat(QStringLiteral("SVG")), picture)).texts;
    // Finds where the caption starts, either by a line that is exactly these words or else by the
    // first one that begins with "PROGRAM: ". If there is none, the index equals the size of the
    // list and the next check fails.
    const qsizetype first = texts.indexOf(QStringLiteral("PROGRAM: word word word"), 0) >= 0
        ? texts.indexOf(QStringLiteral("PROGRAM: word word word"))
        : std::find_if(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith("PROGRAM: "); }) - texts.begin();
    QVERIFY2(first < texts.size(), qPrintable(texts.join('|')));
    // Takes everything after that point as caption, which holds only while the SVG writes the
    // caption as its last texts.
    const QStringList lines = texts.mid(first);
    // Two of the three entries must wrap into at least two lines each, and the short one takes
    // one: five at the least.
    QVERIFY2(lines.size() >= 5, qPrintable(lines.join('|')));
    // Read back in order, the lines hold every character of the caption.
    QString joined;
    for (const QString& line : lines)
        joined += line;
    QString whole = caption.join(QString());
    // The blank at which a line is broken may be dropped, so blanks are taken out on both sides.
    // All other characters must come back in their order.
    whole.remove(QLatin1Char(' '));
    joined.remove(QLatin1Char(' '));
    QCOMPARE(joined, whole);
    // The widths are measured in the default font at 11 pixels, which has to match the caption's
    // font in the figure. If that size changes, change it here as well.
    const QFontMetricsF metrics([] {
        QFont font = forms::DefaultFont();
        font.setPixelSize(11);
        return font;
    }());
    for (const QString& line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= size.width(), qPrintable(line));
}

void ExportTest::timeTicksAreRoundSteps_data()
{
    // The expected steps are 1 or 2 times a power of ten, giving four to six ticks. The last tick
    // never passes the end: 7 steps stop at 6, and 4999 stop at 4000.
    QTest::addColumn<int>("steps");
    QTest::addColumn<QList<int>>("ticks");
    QTest::newRow("5") << 5 << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("7") << 7 << QList<int>{0, 2, 4, 6};
    QTest::newRow("70") << 70 << QList<int>{0, 20, 40, 60};
    QTest::newRow("100") << 100 << QList<int>{0, 20, 40, 60, 80, 100};
    QTest::newRow("500") << 500 << QList<int>{0, 100, 200, 300, 400, 500};
    QTest::newRow("1000") << 1000 << QList<int>{0, 200, 400, 600, 800, 1000};
    QTest::newRow("4999") << 4999 << QList<int>{0, 1000, 2000, 3000, 4000};
    QTest::newRow("5000") << 5000 << QList<int>{0, 1000, 2000, 3000, 4000, 5000};
    // No steps means no ticks at all, not a lone 0.
    QTest::newRow("none") << 0 << QList<int>{};
}

void ExportTest::timeTicksAreRoundSteps()
{
    QFETCH(int, steps);
    QFETCH(QList<int>, ticks);
    // The function takes a 16-bit count, so a row here must not go above 32767.
    const std::vector<int> got = forms::TimeTicks(static_cast<std::int16_t>(steps));
    QCOMPARE(QList<int>(got.begin(), got.end()), ticks);
}

void ExportTest::copyGraphOffersPngSvgAndAnImage()
{
    Fixture f;
    QVERIFY(f.Show());
    f.DrawContinued(80, kRed);
    // The clipboard is shared with the rest of the session, so it is emptied first; otherwise an
    // older copy could satisfy the checks.
    QGuiApplication::clipboard()->clear();
    const forms::GraphPicture picture = f.Picture();
    forms::CopyGraph(picture);
    // The data belongs to the clipboard and is good only until its content changes, so nothing is
    // copied between here and the last check.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasImage());
    QVERIFY(data->hasFormat(QStringLiteral("image/png")));
    QVERIFY(data->hasFormat(QStringLiteral("image/svg+xml")));
    // The same doubled ratio that Picture uses. Both the plain image and the PNG bytes must have
    // this size in pixels.
    const qreal ratio = 2 * f.form->devicePixelRatioF();
    const QSizeF figure = forms::FigureSize(picture.figure);
    const QSize size(qCeil(figure.width() * ratio), qCeil(figure.height() * ratio));
    QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), size);
    QCOMPARE(QImage::fromData(data->data(QStringLiteral("image/png")), "PNG").size(), size);
    const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
    QVERIFY(QSvgRenderer(svg).isValid());
    // Eighty steps drawn in one go are 81 points in one polyline, so the clipboard's SVG holds
    // joined curves like the saved file.
    QCOMPARE(ReadSvg(svg).polylines.value(QStringLiteral("#ff0000")), QList<int>{81});
}

void ExportTest::dialogsStartInTheLastFolderAndCancelWritesNothing()
{
    QTemporaryDir folder;
    Fixture f;
    QVERIFY(f.Show());
    f.DrawContinued(20, kRed);
    QStringList starts;
    QStringList filters;
    // What the dialog returns next. Left empty it stands for a cancel; the test changes it between
    // the calls.
    std::optional<QString> answer;
    f.form->SetSaveFileNameSeam([&](const QString&, const QString& start, const QStringList& offered, QString* selected) {
        starts << start;
        filters = offered;
        // The dialog starts on the first format.
        if (selected && *selected != offered.front())
            return std::optional<QString>();
        return answer;
    });
    // The expected start folder before anything has been saved: the documents folder, or the home
    // folder if an account has none.
    const QDir documentsFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString documents = documentsFolder.exists() ? documentsFolder.path() : QDir::homePath();

    // Cancelled: nothing written, nothing said, and the folder not changed.
    QVERIFY(!forms::SaveDataAs(*f.form, "a\tb\n", QStringLiteral("table")));
    QCOMPARE(filters.front(), QStringLiteral("CSV (*.csv)"));
    QVERIFY(f.messages.empty());
    QVERIFY(FilesIn(folder.path()).isEmpty());

    // The name has no extension, so the first filter's is added and the file is table.csv.
    answer = folder.filePath(QStringLiteral("table"));
    QVERIFY(forms::SaveDataAs(*f.form, "a\tb\n", QStringLiteral("table")));
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("table.csv"))), QByteArray("a,b\r\n"));
    // Cancels again, this time for a graph. Its start folder must be that of the data file just
    // saved, as the two kinds of save share the last folder.
    answer.reset();
    QVERIFY(!forms::SaveGraphAs(*f.form, f.Picture(), QStringLiteral("graph")));
    QCOMPARE(filters.front(), QStringLiteral("SVG image (*.svg)"));
    // The second start is still the documents folder, because the cancelled first dialog changed
    // nothing. The third follows the successful save.
    QCOMPARE(starts, (QStringList{QDir(documents).filePath(QStringLiteral("table")),
                                  QDir(documents).filePath(QStringLiteral("table")),
                                  QDir(folder.path()).filePath(QStringLiteral("graph"))}));
    QCOMPARE(FilesIn(folder.path()), QStringList{folder.filePath(QStringLiteral("table.csv"))});
}

void ExportTest::savingAndPrintingLeaveTheEditedFieldAsItIs()
{
    Fixture f;
    QVERIFY(f.Show());
    // A widget gets the keyboard focus only in the active window, and being exposed is not enough
    // for that.
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.DrawContinued(40, kRed);
    f.field->setFocus(Qt::OtherFocusReason);
    QVERIFY(f.field->hasFocus());
    // Typed but not yet left, so any step below that took the focus away would run the lost-focus
    // handler and put an entry in events.
    QTest::keyClicks(f.field, "0.5");
    QTemporaryDir folder;
    // Both saves get the same name without an extension, and the formats make it out.svg and
    // out.csv, so neither meets the other's file.
    f.form->SetSaveFileNameSeam([&](const QString&, const QString&, const QStringList&, QString*) {
        return std::optional<QString>(folder.filePath(QStringLiteral("out")));
    });
    f.form->SetPrintSeam([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
        return true;
    });
    QVERIFY(forms::SaveGraphAs(*f.form, f.Picture(), QStringLiteral("graph")));
    QVERIFY(forms::SaveDataAs(*f.form, "a\tb\n", QStringLiteral("table")));
    QVERIFY(forms::PrintGraphAsked(*f.form, f.Picture(), QStringLiteral("graph")));
    forms::CopyGraph(f.Picture());
    // Focus changes may be delivered late. Pending events are handled first, so that one caused by
    // the calls above is seen by the checks.
    QCoreApplication::processEvents();
    QVERIFY(f.field->hasFocus());
    QCOMPARE(f.field->Text(), std::string("0.5"));
    QCOMPARE(f.field->cursorPosition(), 3);
    QVERIFY(f.events.empty());
    QVERIFY(f.messages.empty());
    // Forty steps were drawn and forty entries remain: saving, printing and copying neither add to
    // the plot's record nor clear it.
    QCOMPARE(f.plot->Record().size(), std::size_t(40));
}

void ExportTest::defaultDialogsBlockTheWindow()
{
    // Without seams the window opens Qt's dialogs over itself, modal, so no
    // run can start while one is open; cancelling them writes nothing.
    Fixture f;
    QVERIFY(f.Show());
    f.DrawContinued(20, kRed);
    QString seen;
    // Runs inside the dialog's own event loop, while the save or print call is still waiting. It
    // notes which dialog is open, over which window and with which settings, and then closes it.
    const auto cancelModal = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            seen = QStringLiteral("no modal dialog");
            return;
        }
        seen = QString::fromLatin1(modal->metaObject()->className());
        if (modal->parentWidget() != f.form.get())
            seen += QStringLiteral(" not over the window");
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            seen += QLatin1Char(' ') + files->directory().absolutePath() + QLatin1Char(' ')
                + files->selectedNameFilter();
        }
        // Without this the dialog would stay open and the call under test would not return.
        qobject_cast<QDialog*>(modal)->reject();
    };
    // The timer has to be set before the call, which blocks. With a delay of 0 it fires as soon as
    // the dialog's event loop runs.
    QTimer::singleShot(0, f.form.get(), cancelModal);
    QVERIFY(!forms::SaveGraphAs(*f.form, f.Picture(), QStringLiteral("graph")));
    // A fresh account may have no documents folder: then the home folder.
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString start = documents.exists() ? documents.absolutePath() : QDir::home().absolutePath();
    QCOMPARE(seen, QStringLiteral("QFileDialog ") + start + QStringLiteral(" SVG image (*.svg)"));
    // The first timer was a single shot and is spent, so the print dialog needs one of its own.
    QTimer::singleShot(0, f.form.get(), cancelModal);
    QVERIFY(!forms::PrintGraphAsked(*f.form, f.Picture(), QStringLiteral("graph")));
    // The bare class name also shows that the dialog lies over the window, since cancelModal would
    // otherwise have added a remark.
    QCOMPARE(seen, QStringLiteral("QPrintDialog"));
    QVERIFY(f.messages.empty());
}

namespace {

// The rows shared by the short-write and the full-disk test. The output texts must match the
// format names and the word "print" that both tests branch on; the row names are only for the
// report.
void AddOutputRows()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("name"); // the file written
    QTest::newRow("SVG") << "SVG" << "graph.svg";
    QTest::newRow("PDF") << "PDF" << "graph.pdf";
    QTest::newRow("PNG") << "PNG" << "graph.png";
    QTest::newRow("CSV") << "CSV" << "table.csv";
    QTest::newRow("TSV") << "Tab-separated text" << "table.tsv";
    QTest::newRow("print to a PDF file") << "print" << "printed.pdf";
}

} // namespace

void ExportTest::shortWriteFailsTheFile_data()
{
    AddOutputRows();
}

// Every writer, on a device that cuts a write short and then refuses: the
// checked device fails with the device's reason, whatever the writer says.
void ExportTest::shortWriteFailsTheFile()
{
    QFETCH(QString, output);
    Fixture f;
    QVERIFY(f.Show());
    f.DrawContinued(80, kRed);
    // Room for 1000 bytes, which every output has to exceed for the test to mean anything. The
    // checked device refers to this one, so this is declared first and destroyed last.
    ShortWriteDevice disk(1000);
    forms::CheckedDevice device(disk);
    // The writer's own result is dropped on purpose, as a writer may not notice the failure. What
    // counts is what the checked device has recorded.
    OutputWriter(output, f.Picture())(device);
    QVERIFY(device.Failed());
    QCOMPARE(device.Reason(), QString::fromLatin1(kNoSpace));
    // Exactly full: the part of the crossing write that still fitted was kept, and nothing went
    // beyond it.
    QCOMPARE(disk.written.size(), 1000);
    // Nothing more reaches the disk after the failure.
    QCOMPARE(device.write("more"), qint64(-1));
    QCOMPARE(disk.written.size(), 1000);
}

void ExportTest::fullDiskKeepsTheOldFile_data()
{
    AddOutputRows();
}

// On a real full disk, through the menus' path: a save or print over an old
// file, and one to a new name, fail with the system's reason; the old file
// is byte for byte as it was and nothing else is left.
void ExportTest::fullDiskKeepsTheOldFile()
{
    QFETCH(QString, output);
    QFETCH(QString, name);
    fulldisk::FullDisk disk;
    // Setting up a full disk may not be possible on a machine. The reason is then given and the
    // test skipped.
    if (!disk.problem.isEmpty())
        QSKIP(qPrintable(disk.problem));
    const QByteArray old = "the old file, whole\n";
    QVERIFY(disk.Fill(name, old));
    // Listed after the disk was filled, so this is the state that every failed save has to leave
    // behind.
    const QStringList files = disk.Files();
    Fixture f;
    QVERIFY(f.Show());
    f.DrawContinued(80, kRed);
    // The seams capture this by reference, so the loop below can point the same dialogs at a new
    // target before each save.
    QString path;
    f.form->SetSaveFileNameSeam([&](const QString&, const QString&, const QStringList&, QString*) {
        return std::optional<QString>(path);
    });
    // Answers yes to any question the window asks, so that a save over the old file goes on to the
    // write that has to fail.
    f.form->SetQuestionSeam([](const QString&) { return true; });
    f.form->SetPrintSeam([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    const auto save = [&] {
        if (output == QStringLiteral("print"))
            return forms::PrintGraphAsked(*f.form, f.Picture(), QStringLiteral("graph"));
        if (output == QStringLiteral("CSV") || output == QStringLiteral("Tab-separated text"))
            return forms::SaveDataAs(*f.form, LongData(), QStringLiteral("table"));
        return forms::SaveGraphAs(*f.form, f.Picture(), QStringLiteral("graph"));
    };
    // For graph.svg the targets are graph.svg itself and new.svg. The suffix is kept so that the
    // second name selects the same format as the first.
    for (const QString& target : {name, QStringLiteral("new.") + QFileInfo(name).suffix()}) {
        path = disk.Path(target);
        // Emptied for each target, so the count of one below is this save's report alone.
        f.messages.clear();
        QVERIFY2(!save(), qPrintable(target));
        QCOMPARE(f.messages.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(f.messages.front()), forms::SaveFailedText(path, QString::fromLatin1(kNoSpace)));
        // The old file is read in both rounds, so a save to the new name must not harm it either.
        QCOMPARE(ReadAll(disk.Path(name)), old);
        QCOMPARE(disk.Files(), files);
    }
}

// A file's type by its name: a file without an extension that holds a PNG
// image is no PNG image to the dialog, which never reads it.
void ExportTest::iconProviderGoesByTheName()
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("picture"));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The pixels are never looked at, so they are left unset. What matters is that the bytes are a
    // genuine PNG.
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    WriteAll(picture, png);
    // The reverse case: the name says PNG and the content does not.
    WriteAll(folder.filePath(QStringLiteral("text.png")), "not an image");
    // Taken from the MIME database rather than written out, because the description may be
    // translated.
    const QString pngType = QMimeDatabase().mimeTypeForName(QStringLiteral("image/png")).comment();
    // Qt's own provider reads the bytes: the fixture is what it would read.
    QCOMPARE(QFileIconProvider().type(QFileInfo(picture)), pngType);
    const forms::NameIconProvider names;
    QVERIFY2(names.type(QFileInfo(picture)) != pngType, qPrintable(names.type(QFileInfo(picture))));
    QCOMPARE(names.type(QFileInfo(folder.filePath(QStringLiteral("text.png")))), pngType);
    // A folder has no type to read from a name, so the answer must be the one Qt's provider gives.
    QCOMPARE(names.type(QFileInfo(folder.path())), QFileIconProvider().type(QFileInfo(folder.path())));
    // A platform without an icon theme may have no icon even for a plain file. A missing icon is
    // accepted only in that case.
    QVERIFY(!names.icon(QFileInfo(picture)).isNull() || names.icon(QFileIconProvider::File).isNull());
}

// Provides main, with the application object the widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(ExportTest)
#include "exporttest.moc"
