// Saving and printing results from both programs' real windows: the plots'
// and tables' menus reach the save and print dialogs (answered through the
// window's seams), and what they write: the graph as SVG, PDF and PNG with
// every curve shown and the kept ones, the data as CSV and tab-separated
// text with the tables' numbers, failures reported with nothing left behind,
// and no field or output disturbed. Each row names its program.
#include "support/windowdriver.h"

#include "forms/figure.h"

#include "lifetable/lifetablereport.h"

#include "forms/palette.h"

#include "support/dialogseams.h"
#include "support/fulldisk.h"
#include "support/readout.h"
#include "support/savedfiles.h"

#include <QClipboard>
#include <QMimeData>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

using namespace savedfiles;

namespace {

// These strings are compared verbatim with the filters the dialog receives and are also handed
// back as the picked filter, so a changed wording in the program must be repeated here. The tests
// expect the order SVG, PDF, PNG for graphs and CSV, tab-separated for data, with the front one
// selected at first.
const QString kSvg = QStringLiteral("SVG image (*.svg)");
const QString kPdf = QStringLiteral("PDF document (*.pdf)");
const QString kPng = QStringLiteral("PNG image (*.png)");
const QString kCsv = QStringLiteral("CSV (*.csv)");
const QString kTsv = QStringLiteral("Tab-separated text (*.tsv *.txt)");

using driver::kBrisel;
using driver::kQuorda;
using driver::Row;

using diffusion::field::DiffusionRate;
using diffusion::field::GenerationCount;
using diffusion::field::SValue;

// BRISEL's fields, as these tests change them.
constexpr std::int16_t kWildMortality = 0;
// These are field indices for Enter and Type, not values. The data tables carry them as int, and
// the tests cast them back to std::int16_t.
constexpr std::int16_t kTGenes = 2;
constexpr std::int16_t kLength = 4;

// QColor::name() gives the colour as "#rrggbb" in lower case and leaves out the alpha, so two
// colours that differ only in alpha compare equal here. The result serves as the key into the
// polylines read back from the SVG.
QString Hex(forms::Colour colour)
{
    return forms::ToQColor(colour).name();
}

// The order given is kept. Rows that set the mark must start with curve 0, because the test takes
// the front colour as the one shared with the tick.
QStringList CurveColours(const QList<int>& curves)
{
    QStringList colours;
    for (const int curve : curves)
        colours << Hex(lifetable::CurveColour(curve));
    return colours;
}

// The table's lines of numbers, one per step, each split into its numbers
// (a curve not shown leaves its column blank), the decimal separator made a
// point as in the saved data.
template <class W>
QList<QStringList> TableRows(const W& w, std::int16_t output)
{
    // The separator is replaced in the whole text before it is split, so "3 0,75 0,5" becomes
    // {"3", "0.75", "0.5"} where the separator is a comma. A blank column vanishes in the
    // splitting, so a row is shorter than the table is wide when a curve is not shown, just as the
    // saved data has no column for it.
    QString text = QString::fromStdString(w.TableText(output));
    text.replace(QLatin1Char(w.form->DecimalSeparator()), QLatin1Char('.'));
    QList<QStringList> rows;
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList numbers = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The comma operator runs toInt for its success flag and then tests that flag, so a step
        // number of any value passes. A header line fails because its first word is no integer,
        // and so would a line that begins with a fraction such as 0.75.
        bool whole = false;
        if (!numbers.isEmpty() && (numbers.front().toInt(&whole), whole))
            rows << numbers;
    }
    return rows;
}

} // namespace

// Qt Test calls each slot once per row of its _data partner. ForProgram then runs the generic
// lambda with W as the window class of the row's program. A failing QVERIFY or QCOMPARE inside
// returns from the lambda only, so a check placed after the ForProgram call would still run; the
// tests here put nothing after it.
class SaveTest : public QObject {
    Q_OBJECT

private slots:
    // Row fills the program column itself, so the values streamed after it begin with the second
    // column. The data column is compared only in the rows that write out.csv; the graph and print
    // rows carry it to complete the row.
    void menuItemsReachTheDialogs_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("table");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("name");    // offered by the dialog
        QTest::addColumn<QString>("written"); // empty: printed
        QTest::addColumn<QByteArray>("data"); // how the data begins
        // The # line is a comment line, as it stands.
        const QByteArray quorda = "# QUORDA: demes 2, start 0.75, 0, f 0.01,";
        // The closing comma pins the end of the last number: "captive mortality 0.01," does not
        // match a line that goes on as 0.015.
        const QByteArray brisel = "# BRISEL: wild mortality 0.1, captive mortality 0.01,";
        Row(kQuorda, "deme 1 plot, S: graph") << false << 0 << int(Qt::Key_S) << "quorda-deme-1" << "out.svg" << quorda;
        Row(kQuorda, "all-demes plot, S: graph") << false << 1 << int(Qt::Key_S) << "quorda-all-demes" << "out.svg" << quorda;
        Row(kQuorda, "deme 1 plot, A: data") << false << 0 << int(Qt::Key_A) << "quorda-deme-1" << "out.csv" << quorda;
        Row(kQuorda, "deme 1 table, A: data") << true << 0 << int(Qt::Key_A) << "quorda-deme-1" << "out.csv" << quorda;
        Row(kQuorda, "all-demes table, A: data") << true << 1 << int(Qt::Key_A) << "quorda-all-demes" << "out.csv" << quorda;
        // An empty written name sends the row down the print branch, which returns before the
        // offered name is looked at.
        Row(kQuorda, "all-demes plot, P: print") << false << 1 << int(Qt::Key_P) << "" << "" << quorda;
        Row(kBrisel, "plot, S: graph") << false << 0 << int(Qt::Key_S) << "brisel" << "out.svg" << brisel;
        Row(kBrisel, "plot, A: data") << false << 0 << int(Qt::Key_A) << "brisel" << "out.csv" << brisel;
        Row(kBrisel, "table, A: data") << true << 0 << int(Qt::Key_A) << "brisel" << "out.csv" << brisel;
        Row(kBrisel, "plot, P: print") << false << 0 << int(Qt::Key_P) << "" << "" << brisel;
    }
    void menuItemsReachTheDialogs()
    {
        QFETCH(QString, program);
        QFETCH(bool, table);
        QFETCH(int, output);
        QFETCH(int, key);
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(QByteArray, data);
        driver::ForProgram(program, [&]<class W>() {
            QTemporaryDir folder;
            W w;
            dialogseams::SaveDialog save;
            // The answer has no extension on purpose, so that the program has to add the one of
            // the selected format: "out" must end up as out.svg or out.csv.
            save.answer = folder.filePath(QStringLiteral("out"));
            save.Install(*w.form);
            // Both dialogs are answered in every row, whichever key is pressed, so a menu item
            // that reaches the wrong one shows up in the two counters instead of opening a real
            // dialog.
            dialogseams::PrintDialog print;
            print.path = folder.filePath(QStringLiteral("printed.pdf"));
            print.Install(*w.form);
            QVERIFY(w.Show());
            const auto k = std::int16_t(output);
            // The cast gives both branches of the conditional one pointer type; a table and a plot
            // are different widget classes.
            QWidget* target = table ? static_cast<QWidget*>(w.Table(k)) : w.Plot(k);

            // No run yet: the item is off and its key asks nothing.
            QVERIFY(w.Choose(target, Qt::Key(key)).contains(QStringLiteral("still open")));
            // The counters are totals over the life of the window. They must be 0 here for the
            // later comparison with 1 to mean that the single Choose after the run opened the
            // dialog.
            QCOMPARE(save.asked + print.asked, 0);

            w.LoadExample("1");
            w.ClickStart();
            w.Choose(target, Qt::Key(key));
            QVERIFY(w.messages.empty());
            if (written.isEmpty()) {
                QCOMPARE(print.asked, 1);
                QCOMPARE(save.asked, 0);
                QVERIFY(ReadAll(print.path).startsWith("%PDF"));
                return;
            }
            QCOMPARE(save.asked, 1);
            QCOMPARE(print.asked, 0);
            // The expected extension decides which caption, filters and content check apply, so a
            // row needs no separate column for the kind of file.
            const bool graph = written.endsWith(QStringLiteral(".svg"));
            QCOMPARE(save.caption, graph ? QStringLiteral("Save graph as") : QStringLiteral("Save data as"));
            // The first dialog starts in the documents folder, or the home
            // folder when there is none.
            const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
            // The offered path is the start folder joined with the suggested name, which carries
            // no extension, for example quorda-deme-1.
            QCOMPARE(save.start, QDir(documents.exists() ? documents.absolutePath() : QDir::homePath()).filePath(name));
            QCOMPARE(save.filters, graph ? (QStringList{kSvg, kPdf, kPng}) : (QStringList{kCsv, kTsv}));
            QCOMPARE(save.selected, save.filters.front());
            // The name without an extension gets the first format's.
            QCOMPARE(FilesIn(folder.path()), QStringList{folder.filePath(written)});
            // The folder listing was compared as a whole just before, so the file read here is the
            // only one listed and no second file was left beside it.
            const QByteArray bytes = ReadAll(folder.filePath(written));
            if (graph)
                QVERIFY(QSvgRenderer(bytes).isValid());
            else
                QVERIFY2(bytes.startsWith(data), bytes.left(100).constData());
        });
    }

    // Each curve shown is one polyline of a point per step and the start, in
    // its colour (BRISEL's 1% mark adds a tick of two points in the wild
    // curve's black); a kept run adds its curves dashed, each in its paled
    // colour, and a kept run alone is saved too.
    void svgHoldsEveryCurveShownAndTheKeptOnes_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("points");        // of each curve
        QTest::addColumn<QStringList>("shown"); // the curves' colours
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<bool>("mark");         // the tick in the first curve's colour
        QTest::addColumn<QStringList>("texts"); // of the figure: titles, a tick, the legend
        QTest::addColumn<int>("compared");      // the field changed for a second run
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("cleared"); // a field that, left, clears the outputs
        QTest::addColumn<QString>("clearing");
        using namespace diffusion::label;
        const QStringList black{Hex(0)};
        const QStringList quorda{"Generation", "Frequency of C", "0.75", "500"};
        // Example 1 runs 500 generations, and the starting point makes 501 points. DiffusionRate
        // is changed for the second run, while SValue is changed later without a run, just to
        // empty the outputs.
        Row(kQuorda, "deme 1") << "1" << 0 << 501 << black << QStringList{} << false
                               << QStringList{"In deme 1", "deme 1"} + quorda << int(DiffusionRate) << "0.1"
                               << int(SValue) << "0.2";
        Row(kQuorda, "all demes") << "1" << 1 << 501 << black << QStringList{} << false
                                  << QStringList{"In all demes", "mean"} + quorda << int(DiffusionRate) << "0.1"
                                  << int(SValue) << "0.2";
        const QStringList brisel{"Survivor curves", "Time", "Survivors", "0.25", "Wild", "Wild with t genes",
                                 "Mortality rate due to t genes"};
        // 70 steps and the start make 71 points. All four curves are shown, so no colour is listed
        // as absent, and the mark is expected in the colour of curve 0.
        Row(kBrisel, "set 1, four curves") << "1" << 0 << 71 << CurveColours({0, 1, 2, 3}) << QStringList{} << true
                                           << brisel + QStringList{"60", "Captive with t genes"} << int(kTGenes) << "10"
                                           << int(kWildMortality) << "0.2";
        // 8 steps and the start make 9 points. Curve 2 is not drawn in this set, so its colour
        // must not occur in the file, and the legend text that set 1 adds for its fourth curve is
        // not asked for.
        Row(kBrisel, "set 6, three curves") << "6" << 0 << 9 << CurveColours({0, 1, 3}) << CurveColours({2}) << true
                                            << brisel + QStringList{"8"} << int(kTGenes) << "10"
                                            << int(kWildMortality) << "0.2";
    }
    void svgHoldsEveryCurveShownAndTheKeptOnes()
    {
        QFETCH(QString, program);
        QFETCH(QString, set);
        QFETCH(int, output);
        QFETCH(int, points);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        QFETCH(bool, mark);
        QFETCH(QStringList, texts);
        QFETCH(int, compared);
        QFETCH(QString, value);
        QFETCH(int, cleared);
        QFETCH(QString, clearing);
        // The current run's polylines in a colour.
        // BRISEL's tick is black, as its wild curve is.
        if (mark)
            QCOMPARE(shown.front(), Hex(0));
        // Gives the list of polyline lengths expected in one colour. For BRISEL's set 1 that is
        // {71, 2} for black, the curve and then the tick, and {71} for the other colours. The
        // lists are compared in order, so the curve has to come before the tick.
        const auto current = [&](const QString& colour) {
            QList<int> expected{points};
            if (mark && colour == shown.front())
                expected << 2;
            return expected;
        };
        driver::ForProgram(program, [&]<class W>() {
            QTemporaryDir folder;
            W w;
            dialogseams::SaveDialog save;
            save.Install(*w.form);
            QVERIFY(w.Show());
            w.LoadExample(set);
            w.ClickStart();
            forms::PictureBox* plot = w.Plot(std::int16_t(output));
            // Saves under a new name through the menu and returns the shapes read back. The answer
            // must be set before Choose, since the dialog is answered during that call. An invalid
            // SVG is only warned about, because QVERIFY returns without a value and cannot stand
            // in a lambda that returns one; the comparisons made by the caller then decide.
            const auto saved = [&](const QString& name) {
                save.answer = folder.filePath(name);
                w.Choose(plot, Qt::Key_S);
                const QByteArray svg = ReadAll(folder.filePath(name));
                if (!QSvgRenderer(svg).isValid())
                    qWarning("%s is no valid SVG", qPrintable(name));
                return ReadSvg(svg);
            };

            const SvgShapes alone = saved(QStringLiteral("alone.svg"));
            for (const QString& colour : shown)
                QCOMPARE(alone.polylines.value(colour), current(colour));
            // A colour that is not in the file yields an empty list from value(), so this compares
            // equal only when no solid polyline has that colour.
            for (const QString& colour : absent)
                QCOMPARE(alone.polylines.value(colour), QList<int>{});
            QVERIFY(alone.dashed.isEmpty());
            // The figure's titles, ticks and legend come as text.
            for (const QString& text : texts)
                QVERIFY2(alone.texts.contains(text), qPrintable(text + QStringLiteral(" in ") + alone.texts.join('|')));

            // The run must be kept before the field changes and the second run starts, because the
            // kept curves are those of the run on display. After ClickStart the plot holds the new
            // run solid and the first one dashed.
            w.Choose(plot, Qt::Key_K);
            w.Enter(std::int16_t(compared), value);
            w.ClickStart();
            // The dashed colours are taken from the plot itself rather than written down here, so
            // the file is checked against what the window would paint. The size check below ties
            // them to the run: one kept curve for each curve shown.
            QStringList paled;
            for (const forms::LayerCurve& kept : plot->Layer())
                paled << Hex(plot->LayerColour(kept));
            QCOMPARE(paled.size(), shown.size());
            const SvgShapes both = saved(QStringLiteral("both.svg"));
            for (const QString& colour : shown)
                QCOMPARE(both.polylines.value(colour), current(colour));
            for (const QString& colour : paled)
                QCOMPARE(both.dashed.value(colour), QList<int>{points});
            // The keys are compared as one sorted list, which the layer's own order need not
            // match. Besides finding each paled colour, this rejects a dashed line in any further
            // colour.
            QStringList dashedColours = paled;
            dashedColours.sort();
            QCOMPARE(both.dashed.keys(), dashedColours);

            w.Enter(std::int16_t(cleared), clearing); // clears the outputs, not the kept run
            // An empty record proves that the outputs were really cleared, so the next save is
            // made from the kept run alone.
            QVERIFY(plot->Record().empty());
            const SvgShapes kept = saved(QStringLiteral("kept.svg"));
            // The check covers the tick too: BRISEL's black must be gone altogether, since the
            // kept curve 0 is drawn in its paled colour and the mark belonged to the cleared run.
            for (const QString& colour : shown)
                QVERIFY(!kept.polylines.contains(colour));
            for (const QString& colour : paled)
                QCOMPARE(kept.dashed.value(colour), QList<int>{points});
            QVERIFY(w.messages.empty());
        });
    }

    // PDF and PNG are chosen by the name or by the filter; the PNG is the
    // image that Copy graph copies.
    void pdfAndPngOfTheFigure_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("pdfAnswer");
        QTest::addColumn<QString>("pdfPick");
        QTest::addColumn<QString>("pngAnswer");
        QTest::addColumn<QString>("pngPick");
        QTest::addColumn<QString>("png"); // the file written
        // An empty pick leaves the filter as the dialog had it, which is SVG for the first save.
        // The extension typed for the PDF must win over it, while the bare name "graph" takes its
        // extension from the picked PNG filter.
        Row(kQuorda, "PDF by its name under the SVG filter, PNG by the filter")
            << "graph.pdf" << "" << "graph" << kPng << "graph.png";
        // The capital extension has to be recognised as PNG although the PDF filter is picked, and
        // the file must keep the name as typed, graph.PNG.
        Row(kBrisel, "PDF by the filter, PNG by its name under the PDF filter")
            << "graph" << kPdf << "graph.PNG" << kPdf << "graph.PNG";
    }
    void pdfAndPngOfTheFigure()
    {
        QFETCH(QString, program);
        QFETCH(QString, pdfAnswer);
        QFETCH(QString, pdfPick);
        QFETCH(QString, pngAnswer);
        QFETCH(QString, pngPick);
        QFETCH(QString, png);
        driver::ForProgram(program, [&]<class W>() {
            QTemporaryDir folder;
            W w;
            dialogseams::SaveDialog save;
            save.Install(*w.form);
            QVERIFY(w.Show());
            w.LoadExample("1");
            w.ClickStart();
            forms::PictureBox* plot = w.Plot(0);

            save.answer = folder.filePath(pdfAnswer);
            save.pick = pdfPick;
            w.Choose(plot, Qt::Key_S);
            // Both rows must end in the same graph.pdf, one because the name says so and the other
            // because the filter adds the extension.
            const QString pdf = folder.filePath(QStringLiteral("graph.pdf"));
            QVERIFY(ReadAll(pdf).startsWith("%PDF"));

            save.answer = folder.filePath(pngAnswer);
            save.pick = pngPick;
            w.Choose(plot, Qt::Key_S);
            // The format is named so that the content has to be PNG whatever the file is called;
            // anything else gives a null image.
            const QImage image(folder.filePath(png), "PNG");
            QVERIFY(!image.isNull());
            w.Choose(plot, Qt::Key_G);
            const QImage copied = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
            QCOMPARE(image.size(), copied.size());
            const QSizeF figure = forms::FigureSize(w.form->Presenter().Picture(0).figure);
            // The image is drawn at twice the screen's pixel ratio, and each side is rounded up so
            // that no part of a pixel is cut off. A figure 400.3 wide on a screen of ratio 1 gives
            // 800.6, so 801 pixels.
            const qreal ratio = 2 * w.form->devicePixelRatioF();
            QCOMPARE(image.size(), QSize(qCeil(figure.width() * ratio), qCeil(figure.height() * ratio)));
            QCOMPARE(FilesIn(folder.path()).size(), 2);
            QVERIFY(w.messages.empty());

            // The page count comes last because it depends on an external tool: the skip leaves
            // the lambda, and the checks before it have been made by then.
            const auto pages = PdfInfo(pdf);
            if (!pages)
                QSKIP("pdfinfo (poppler-utils) is not installed: the PDF's pages cannot be counted");
            QCOMPARE(pages->count, 1);
        });
    }

    // The data of the current run and a kept one, read back: exactly the
    // numbers of the table, aligned by step.
    void dataHoldsTheTablesNumbers_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("compared"); // the field changed for the current run
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("steps");
        // Each # line is expected as a record of a single field although it contains commas. The
        // last head is the line of column names, and the numbers follow it directly.
        QTest::addColumn<QList<QStringList>>("heads"); // the records before the numbers
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("written");
        // The first line describes the current run with the changed f of 0.1, and "# 1:" describes
        // the kept run with the example's 0.01. The same "1: " prefix marks the kept run's
        // columns.
        const QList<QStringList> quorda{
            {"# QUORDA: demes 2, start 0.75, 0, f 0.1, S' 0.01, ML[C] 0.9, S 0.3, generations 500"},
            {"# 1: demes 2, start 0.75, 0, f 0.01, S' 0.01, ML[C] 0.9, S 0.3, generations 500"},
            {"Generation", "C frequency", "C' frequency", "1: C frequency", "1: C' frequency"}};
        // Fills the columns shared by these rows and leaves answer, pick and written to be
        // streamed by the caller. The return type must be spelled out as a reference, since plain
        // deduction would try to copy the QTestData, which cannot be copied.
        const auto quordaRow = [&](const char* name, int output) -> QTestData& {
            return Row(kQuorda, name) << "1" << output << int(DiffusionRate) << "0.1" << 500 << quorda;
        };
        quordaRow("no extension, CSV filter", 0) << "data" << "" << "data.csv";
        quordaRow("no extension, tab-separated filter", 0) << "data" << kTsv << "data.tsv";
        // A known extension in the name wins over the picked filter, here and in the row with .csv
        // below; the filter decides only when the name has no extension.
        quordaRow(".txt under the CSV filter", 0) << "data.txt" << kCsv << "data.txt";
        quordaRow(".csv under the tab-separated filter", 1) << "data.csv" << kTsv << "data.csv";
        quordaRow(".tsv, all demes", 1) << "data.tsv" << "" << "data.tsv";
        // Set 6: three curves.
        const QList<QStringList> brisel{
            {"# BRISEL: wild mortality 0.076, captive mortality 0, t genes 10, mutation rate 0.00001, length 8, "
             "unit undefined"},
            {"# wild survivors do not reach 1% within the run"},
            {"# 1: wild mortality 0.076, captive mortality 0, t genes 100, mutation rate 0.00001, length 8, "
             "unit undefined"},
            {"Time", "Wild", "Wild with t genes", "Mortality rate due to t genes", "1: Wild", "1: Wild with t genes",
             "1: Mortality rate due to t genes"}};
        // This table has four heads instead of three, since the line about the 1% mark stands
        // between the two parameter lines. The test therefore counts from heads.size(). The
        // current run has 10 t genes and the kept one the example's 100.
        const auto briselRow = [&](const char* name) -> QTestData& {
            return Row(kBrisel, name) << "6" << 0 << int(kTGenes) << "10" << 8 << brisel;
        };
        briselRow("no extension, CSV filter") << "data" << "" << "data.csv";
        briselRow("no extension, tab-separated filter") << "data" << kTsv << "data.tsv";
        briselRow(".txt under the CSV filter") << "data.txt" << kCsv << "data.txt";
        briselRow(".csv under the tab-separated filter") << "data.csv" << kTsv << "data.csv";
    }
    void dataHoldsTheTablesNumbers()
    {
        QFETCH(QString, program);
        QFETCH(QString, set);
        QFETCH(int, output);
        QFETCH(int, compared);
        QFETCH(QString, value);
        QFETCH(int, steps);
        QFETCH(QList<QStringList>, heads);
        QFETCH(QString, answer);
        QFETCH(QString, pick);
        QFETCH(QString, written);
        const auto k = std::int16_t(output);
        driver::ForProgram(program, [&]<class W>() {
            QTemporaryDir folder;
            W w;
            dialogseams::SaveDialog save;
            save.Install(*w.form);
            QVERIFY(w.Show());
            w.LoadExample(set);
            w.ClickStart();
            // The first run's numbers must be read now, because the second run replaces the
            // table's text.
            const QList<QStringList> kept = TableRows(w, k);
            QCOMPARE(kept.size(), steps);
            w.Choose(w.Plot(k), Qt::Key_K);
            w.Enter(std::int16_t(compared), value);
            w.ClickStart();
            // The header, then a line per step.
            QCOMPARE(w.TableLines(k).size(), std::size_t(1 + steps));
            // Both row lists are checked to have exactly one entry per step, which the indexing in
            // the loop below relies on.
            const QList<QStringList> current = TableRows(w, k);
            QCOMPARE(current.size(), steps);

            save.answer = folder.filePath(answer);
            save.pick = pick;
            w.Choose(w.Table(k), Qt::Key_A);
            QCOMPARE(FilesIn(folder.path()), QStringList{folder.filePath(written)});
            const QByteArray bytes = ReadAll(folder.filePath(written));
            // The reader follows the extension of the file written, not the filter, so a .csv
            // saved under the tab-separated filter must really hold CSV. A result that tests false
            // means the bytes could not be read in that format.
            const auto records =
                written.endsWith(QStringLiteral(".csv")) ? ReadCsv(QString::fromUtf8(bytes)) : ReadTsv(bytes);
            QVERIFY2(records, bytes.left(300).constData());
            // For QUORDA this is 3 heads and 500 steps, 503 records; for BRISEL 4 and 8, so 12. A
            // trailing extra line would be caught here.
            QCOMPARE(records->size(), heads.size() + steps);
            for (qsizetype i = 0; i < heads.size(); ++i)
                QCOMPARE(records->at(i), heads[i]);
            for (int step = 1; step <= steps; ++step) {
                const QStringList& keptNumbers = kept.at(step - 1);
                QCOMPARE(keptNumbers.front(), QString::number(step));
                // Step 1 lands on index heads.size(), right after the column names. The step
                // stands only once in a record, so the kept row loses its first entry: {1, a, b}
                // and {1, c, d} are expected as {1, a, b, c, d}. This also proves that the two
                // runs are aligned by step.
                QCOMPARE(records->at(heads.size() - 1 + step), current.at(step - 1) + keptNumbers.mid(1));
            }
            QVERIFY(w.messages.empty());
        });
    }

    // A file that cannot be written: the message names it, and what was
    // there is left byte for byte, the outputs too. Every case fails for root
    // too.
    void unwritableFileIsReported_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("path"); // as written and reported
        QTest::addColumn<int>("record");   // the items the plot holds
        // The failures come from the shape of the folder rather than from permissions, which root
        // would bypass. The path column shows that the extension is added before the attempt, so
        // the message must name missing/graph.svg for the answer missing/graph.
        Row(kQuorda, "no such folder") << int(Qt::Key_S) << "missing/graph" << "missing/graph.svg" << 500;
        Row(kQuorda, "a folder chosen as the file") << int(Qt::Key_S) << "folder.svg" << "folder.svg" << 500;
        Row(kQuorda, "a folder chosen for the data") << int(Qt::Key_A) << "folder" << "folder.csv" << 500;
        Row(kQuorda, "under a plain file") << int(Qt::Key_A) << "plain.csv/data.csv" << "plain.csv/data.csv" << 500;
        Row(kQuorda, "a link to a folder") << int(Qt::Key_S) << "link.svg" << "link.svg" << 500;
        // Four curves of 70 steps, the 1% mark and its label.
        Row(kBrisel, "no such folder") << int(Qt::Key_A) << "missing/data" << "missing/data.csv" << 4 * 70 + 2;
        Row(kBrisel, "a folder chosen as the file") << int(Qt::Key_S) << "folder.svg" << "folder.svg" << 4 * 70 + 2;
        Row(kBrisel, "under a plain file") << int(Qt::Key_S) << "plain.svg/graph" << "plain.svg/graph.svg" << 4 * 70 + 2;
    }
    void unwritableFileIsReported()
    {
        QFETCH(QString, program);
        QFETCH(int, key);
        QFETCH(QString, answer);
        QFETCH(QString, path);
        QFETCH(int, record);
        QTemporaryDir folder;
        // The whole set of obstacles is built for each row, whichever one the row runs into.
        // link.svg points to folder.svg, so saving to it meets a folder through a link.
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("folder.svg")));
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("folder.csv")));
        WriteAll(folder.filePath(QStringLiteral("folder.svg/inside.txt")), "inside");
        WriteAll(folder.filePath(QStringLiteral("plain.csv")), "an older file\r\n");
        WriteAll(folder.filePath(QStringLiteral("plain.svg")), "<svg>an older file</svg>");
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("folder.svg")), folder.filePath(QStringLiteral("link.svg"))));
        // The state is taken after the setup and before a window exists. Comparing it again after
        // the failed save reveals an altered old file as well as a leftover new one.
        const QStringList before = FolderState(folder.path());

        driver::ForProgram(program, [&]<class W>() {
            W w;
            dialogseams::SaveDialog save;
            save.answer = folder.filePath(answer);
            save.Install(*w.form);
            QVERIFY(w.Show());
            w.LoadExample("1");
            w.ClickStart();
            const std::string table = w.TableText(0);
            w.Choose(w.Plot(0), Qt::Key(key));
            // Exactly one message is required, and the check also protects front() below, which
            // must not be called on an empty list.
            QCOMPARE(w.messages.size(), std::size_t(1));
            const QString message = QString::fromStdString(w.messages.front());
            // Only the beginning is compared, since the reason after the line break differs from
            // case to case. The path is expected with the platform's own separators.
            QVERIFY2(message.startsWith(
                         QStringLiteral("Could not save %1:\n").arg(QDir::toNativeSeparators(folder.filePath(path)))),
                     qPrintable(message));
            QCOMPARE(FolderState(folder.path()), before);
            // A failed save must leave the run on display: the plot holds as many items as the run
            // gave it, and the table's text is the same as before.
            QCOMPARE(w.Plot(0)->Record().size(), std::size_t(record));
            QCOMPARE(w.TableText(0), table);
        });
    }

    // On a full disk every save and the print to a file fail with the
    // system's reason, over an old file and to a new name alike; the old
    // file stays byte for byte and nothing else is left.
    void fullDiskFailsWithTheReason_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("set"); // every file of its run is longer than the room left
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("name");
        // BRISEL's set 3 has 360 steps.
        for (const auto& [program, set] : {std::pair{kQuorda, "1"}, std::pair{kBrisel, "3"}}) {
            Row(program, "SVG") << set << int(Qt::Key_S) << "graph.svg";
            Row(program, "PDF") << set << int(Qt::Key_S) << "graph.pdf";
            Row(program, "PNG") << set << int(Qt::Key_S) << "graph.png";
            Row(program, "CSV") << set << int(Qt::Key_A) << "data.csv";
            Row(program, "TSV") << set << int(Qt::Key_A) << "data.tsv";
            Row(program, "print to a PDF file") << set << int(Qt::Key_P) << "printed.pdf";
        }
    }
    void fullDiskFailsWithTheReason()
    {
        QFETCH(QString, program);
        QFETCH(QString, set);
        QFETCH(int, key);
        QFETCH(QString, name);
        fulldisk::FullDisk disk;
        // Where no full disk can be set up, the row is skipped with the reason given, not failed.
        if (!disk.problem.isEmpty())
            QSKIP(qPrintable(disk.problem));
        const QByteArray old = "the old file, whole\n";
        // The old file is put in place as the disk is filled, and the listing taken next is what
        // every later comparison expects to find again.
        QVERIFY(disk.Fill(name, old));
        const QStringList files = disk.Files();
        driver::ForProgram(program, [&]<class W>() {
            W w;
            dialogseams::SaveDialog save;
            save.Install(*w.form);
            dialogseams::PrintDialog print;
            print.Install(*w.form);
            QVERIFY(w.Show());
            w.LoadExample(set);
            w.ClickStart();
            // The first pass saves over the old file, the second to a new name with the same
            // extension, so graph.svg is followed by new.svg. The extension has to stay because it
            // selects the format under test.
            for (const QString& target : {name, QStringLiteral("new.") + QFileInfo(name).suffix()}) {
                // Both dialogs get the same path, so the loop need not know whether the key saves
                // or prints.
                save.answer = print.path = disk.Path(target);
                // Messages pile up in the window, so they are cleared for each pass; otherwise the
                // second pass would count two.
                w.messages.clear();
                w.Choose(w.Plot(0), Qt::Key(key));
                QCOMPARE(w.messages.size(), std::size_t(1));
                QCOMPARE(QString::fromStdString(w.messages.front()),
                         QStringLiteral("Could not save %1:\nNo space left on device").arg(disk.Path(target)));
                // The old file is read again in the second pass too, where a different name was
                // the target. The listing then shows that the new name was not created and no
                // partial file stayed.
                QCOMPARE(ReadAll(disk.Path(name)), old);
                QCOMPARE(disk.Files(), files);
            }
        });
    }

    // Printed to a PDF file: one page, with the run's parameters under the
    // figure as the first line of the copied data gives them.
    void printingGivesOnePageWithTheRunsParameters_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("label"); // printed with the graph
        Row(kQuorda, "set 2, all demes") << "2" << 1 << int(diffusion::label::AllDemesPlotTitle);
        Row(kBrisel, "set 3") << "3" << 0 << int(lifetable::label::TimeUnit);
    }
    void printingGivesOnePageWithTheRunsParameters()
    {
        QFETCH(QString, program);
        QFETCH(QString, set);
        QFETCH(int, output);
        QFETCH(int, label);
        driver::ForProgram(program, [&]<class W>() {
            QTemporaryDir folder;
            W w;
            dialogseams::PrintDialog print;
            print.path = folder.filePath(QStringLiteral("printed.pdf"));
            print.Install(*w.form);
            QVERIFY(w.Show());
            w.LoadExample(set);
            w.ClickStart();
            forms::PictureBox* plot = w.Plot(std::int16_t(output));
            // Copying the data puts the parameter line first on the clipboard, which makes it the
            // reference for the printed caption. Only its leading "# " is removed, so "# BRISEL:
            // ..." is looked for as "BRISEL: ...".
            w.Choose(plot, Qt::Key_D);
            QString caption = readout::ClipboardLines().front();
            QVERIFY(caption.startsWith(QStringLiteral("# %1: ").arg(program)));
            caption.remove(0, 2);
            w.Choose(plot, Qt::Key_P);
            QCOMPARE(print.asked, 1);
            QVERIFY(w.messages.empty());
            QVERIFY(ReadAll(print.path).startsWith("%PDF"));
            const auto pages = PdfInfo(print.path);
            if (!pages)
                QSKIP("pdfinfo (poppler-utils) is not installed: the printed pages cannot be counted");
            QCOMPARE(pages->count, 1);
            // The last argument "-" sends the text to standard output instead of to a file beside
            // the PDF.
            const auto text =
                ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), print.path, QStringLiteral("-")});
            if (!text)
                QSKIP("pdftotext (poppler-utils) is not installed: the printed text cannot be read");
            // Wrapped at the figure's width, the caption reads on as one text.
            const QString words = text->simplified();
            // simplified() turns line breaks and runs of spaces into single spaces, so a caption
            // wrapped over several lines is still found whole. The second condition makes sure
            // that the comment sign was not printed with it.
            QVERIFY2(words.contains(caption) && !words.contains("# " + caption), qPrintable(*text));
            // The label is looked for in the text as extracted, not in the simplified form, so it
            // has to stand unbroken on one line.
            QVERIFY(text->contains(QString::fromStdString(w.form->Lab(std::int16_t(label))->Caption())));
        });
    }

    // A field being edited with a value out of its range keeps the focus and
    // its text through every save and print; nothing is checked or cleared.
    void savingAndPrintingMoveNoFocus_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("index"); // the field being edited
        QTest::addColumn<int>("record");
        Row(kQuorda, "generations") << int(GenerationCount) << 500;
        Row(kBrisel, "length") << int(kLength) << 4 * 70 + 2;
    }
    void savingAndPrintingMoveNoFocus()
    {
        QFETCH(QString, program);
        QFETCH(int, index);
        QFETCH(int, record);
        driver::ForProgram(program, [&]<class W>() {
            QTemporaryDir folder;
            W w;
            dialogseams::SaveDialog save;
            save.Install(*w.form);
            dialogseams::PrintDialog print;
            print.path = folder.filePath(QStringLiteral("printed.pdf"));
            print.Install(*w.form);
            QVERIFY(w.Show());
            w.LoadExample("1");
            w.ClickStart();
            const std::string table = w.TableText(0);
            const auto i = std::int16_t(index);
            forms::EntryField* field = w.Field(i);
            // Type leaves the cursor in the field with the edit unfinished, whereas Enter is what
            // the other tests use to complete a change. Leaving the field now would have the value
            // checked, which saving must not bring about.
            w.Type(i, "99999");
            for (const auto& [key, name] :
                 {std::pair{Qt::Key_S, "graph"}, std::pair{Qt::Key_A, "data"}, std::pair{Qt::Key_P, ""}}) {
                // The name is empty for printing because that dialog takes its own path; the save
                // answer set in that pass is not used.
                save.answer = folder.filePath(QString::fromLatin1(name));
                w.Choose(w.Plot(0), key);
                // Focus and text are checked after each of the three choices, so a failure points
                // at the action that moved them.
                QVERIFY(field->hasFocus());
                QCOMPARE(QString::fromStdString(w.Text(i)), QStringLiteral("99999"));
            }
            // Two saves and one print must leave three files: graph.svg, data.csv and printed.pdf.
            // This shows that the unfinished edit did not keep the menu items from working.
            QCOMPARE(save.asked, 2);
            QCOMPARE(print.asked, 1);
            QCOMPARE(FilesIn(folder.path()).size(), 3);
            QVERIFY(w.messages.empty());
            QCOMPARE(w.Plot(0)->Record().size(), std::size_t(record));
            QCOMPARE(w.TableText(0), table);
        });
    }

    // Cancelling writes nothing, says nothing, and leaves the folder the next
    // dialog starts in as it was.
    void cancelledDialogsWriteNothing_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("first"); // the save that chooses the folder
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("empty"); // the dialog gave an empty name rather than none
        Row(kQuorda, "graph, cancelled") << int(Qt::Key_A) << int(Qt::Key_S) << false;
        Row(kQuorda, "data, cancelled") << int(Qt::Key_A) << int(Qt::Key_A) << false;
        Row(kQuorda, "data, an empty name") << int(Qt::Key_A) << int(Qt::Key_A) << true;
        Row(kQuorda, "print, cancelled") << int(Qt::Key_A) << int(Qt::Key_P) << false;
        Row(kBrisel, "graph") << int(Qt::Key_S) << int(Qt::Key_S) << false;
        Row(kBrisel, "data") << int(Qt::Key_S) << int(Qt::Key_A) << false;
        Row(kBrisel, "print") << int(Qt::Key_S) << int(Qt::Key_P) << false;
    }
    void cancelledDialogsWriteNothing()
    {
        QFETCH(QString, program);
        QFETCH(int, first);
        QFETCH(int, key);
        QFETCH(bool, empty);
        driver::ForProgram(program, [&]<class W>() {
            QTemporaryDir folder;
            W w;
            dialogseams::SaveDialog save;
            save.Install(*w.form);
            dialogseams::PrintDialog print;
            print.path = folder.filePath(QStringLiteral("printed.pdf"));
            // The path stays set although the dialog is refused, so a print that ignored the
            // refusal would leave a file in the folder and fail the comparison below.
            print.accept = false;
            print.Install(*w.form);
            QVERIFY(w.Show());
            w.LoadExample("1");
            w.ClickStart();
            // A first save chooses the folder.
            save.answer = folder.filePath(QStringLiteral("first"));
            w.Choose(w.Plot(0), Qt::Key(first));
            const QStringList before = FolderState(folder.path());
            // One entry proves that the first save succeeded. Without it the start folder would
            // not have moved, and the last check would have nothing to compare with.
            QCOMPARE(before.size(), 1);
            const std::string table = w.TableText(0);

            // The cast gives the conditional one type. An optional holding an empty string stands
            // for a dialog that returned an empty name, and nullopt for one that was dismissed;
            // both must count as cancelled.
            save.answer = empty ? std::optional<QString>(QString()) : std::nullopt;
            w.Choose(w.Plot(0), Qt::Key(key));
            // The sum is 2 whichever dialog the key opens: the first save and the cancelled one.
            // It shows that the second dialog was really asked and not skipped.
            QCOMPARE(save.asked + print.asked, 2);
            QCOMPARE(FolderState(folder.path()), before);
            QVERIFY(w.messages.empty());
            QCOMPARE(w.TableText(0), table);
            // The folder of the first save must still be the one offered; a cancelled dialog has
            // no folder to remember and must not reset it.
            QCOMPARE(w.form->SaveStartPath(QStringLiteral("x")), folder.filePath(QStringLiteral("x")));
        });
    }
};

// The macro supplies main with an application object, which the windows need. The moc output has
// to be included after the class, because a Q_OBJECT class defined in a source file has no header
// for moc's code to include.
QTEST_MAIN(SaveTest)
#include "savetest.moc"
