// Figures of both programs on their real windows: kept runs told apart by
// their line styles in greyscale, the legend's entries and its place where
// it covers the fewest curve points, QUORDA's every deme shown and hidden
// again, the saved and printed figure's texts, and the file name the print
// dialog is offered. Each row names its program.
#include "support/windowdriver.h"

#include "forms/figure.h"
#include "forms/legend.h"

#include "support/contextmenu.h"
#include "support/dialogseams.h"
#include "support/readout.h"
#include "support/savedfiles.h"

#include <QClipboard>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <set>

using namespace savedfiles;

namespace {

using driver::kBrisel;
using driver::kQuorda;
using driver::Row;

// Runs the window with each value of the field in turn, keeping every run
// but the last through the plot's menu.
template <class W>
void RunAndKeep(W& w, std::int16_t field, const QStringList& values)
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        w.Enter(field, values[i]);
        w.ClickStart();
        if (i + 1 < values.size())
            w.Choose(w.Plot(0), Qt::Key_K);
    }
}

QStringList Names(const std::vector<forms::LegendEntry>& entries)
{
    QStringList names;
    for (const forms::LegendEntry& entry : entries)
        names << QString::fromStdString(entry.name);
    return names;
}

// Every point of the curves that a plot draws: its record's segment ends
// and its layer's points.
std::vector<QPointF> CurvePoints(const forms::PictureBox* plot)
{
    std::vector<QPointF> points;
    for (const forms::LayerCurve& curve : plot->Layer())
        points.insert(points.end(), curve.points.begin(), curve.points.end());
    for (const forms::DrawItem& item : plot->Record()) {
        if (item.kind == forms::DrawItem::Kind::Segment)
            points.emplace_back(item.x2, item.y2);
    }
    return points;
}

std::size_t Covered(const QRectF& place, const std::vector<QPointF>& points)
{
    return static_cast<std::size_t>(
        std::count_if(points.begin(), points.end(), [&](const QPointF& p) { return place.contains(p); }));
}

// The plot's pixels as grey levels, at its pixel ratio.
QImage GreyPlot(forms::PictureBox* plot)
{
    return plot->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

class FigureTest : public QObject {
    Q_OBJECT

private slots:
    // Four kept runs, each in its own dash pattern: their legend samples
    // differ even in grey, and the legend names them as the readout does.
    void keptRunsDifferInGrey_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("field");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("names");
        Row(kQuorda, "f") << int(diffusion::field::DiffusionRate) << QStringList{"0.001", "0.01", "0.03", "0.05", "0.1"}
                          << QStringList{"now", "1 (f 0.001)", "2 (f 0.01)", "3 (f 0.03)", "4 (f 0.05)"};
        Row(kBrisel, "t genes") << 2 << QStringList{"0", "10", "20", "40", "80"}
                                << QStringList{"now", "1 (t genes 0)", "2 (t genes 10)", "3 (t genes 20)",
                                               "4 (t genes 40)"};
    }
    void keptRunsDifferInGrey()
    {
        QFETCH(QString, program);
        QFETCH(int, field);
        QFETCH(QStringList, values);
        QFETCH(QStringList, names);
        driver::ForProgram(program, [&]<class W>() {
            W w;
            QVERIFY(w.Show());
            w.LoadExample("1");
            RunAndKeep(w, std::int16_t(field), values);
            forms::PictureBox* plot = w.Plot(0);
            QCOMPARE(Names(plot->Legend()), names);
            // The readout names the kept runs the same way (BRISEL's on a
            // line of their own, above their curves' values).
            const QString readout = readout::At(plot, 2);
            const QStringList lines = readout.split('\n');
            for (qsizetype i = 1; i < names.size(); ++i)
                QVERIFY2(readout.contains(names[i] + ": ") || lines.contains(names[i]), qPrintable(readout));
            std::set<std::size_t> styles;
            for (const forms::LayerCurve& curve : plot->Layer())
                styles.insert(curve.kept);
            QCOMPARE(styles, (std::set<std::size_t>{1, 2, 3, 4}));

            const QImage grey = GreyPlot(plot);
            const qreal ratio = grey.devicePixelRatio();
            std::vector<QImage> samples;
            for (std::size_t entry = 1; entry < 5; ++entry) {
                const QRectF strip = forms::LegendSample(plot->LegendRect().topLeft() + QPointF(1, 1), entry,
                                                         plot->LegendFont());
                samples.push_back(grey.copy(QRectF(strip.topLeft() * ratio, strip.size() * ratio).toRect()));
            }
            for (std::size_t a = 0; a < samples.size(); ++a) {
                QVERIFY(samples[a].pixelColor(0, samples[a].height() / 2) != QColor(Qt::white));
                for (std::size_t b = a + 1; b < samples.size(); ++b)
                    QVERIFY2(samples[a] != samples[b], qPrintable(QStringLiteral("styles %1 and %2").arg(a + 1).arg(b + 1)));
            }
        });
    }

    // The legend stands in the corner where it covers the fewest curve
    // points, placed again after each run and at each keep or forget; with
    // nothing kept there is none.
    void legendAvoidsTheCurves_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("field");
        QTest::addColumn<QStringList>("values");
        Row(kQuorda, "set 1") << "1" << int(diffusion::field::DiffusionRate) << QStringList{"0.001", "0.1"};
        Row(kQuorda, "set 3") << "3" << int(diffusion::field::SValue) << QStringList{"0.1", "0.5"};
        Row(kBrisel, "set 1") << "1" << 2 << QStringList{"0", "100"};
        Row(kBrisel, "set 4") << "4" << 0 << QStringList{"0.05", "0.3"};
    }
    void legendAvoidsTheCurves()
    {
        QFETCH(QString, program);
        QFETCH(QString, set);
        QFETCH(int, field);
        QFETCH(QStringList, values);
        driver::ForProgram(program, [&]<class W>() {
            W w;
            QVERIFY(w.Show());
            w.LoadExample(set);
            w.ClickStart();
            forms::PictureBox* plot = w.Plot(0);
            QVERIFY(plot->Legend().empty());
            QVERIFY(plot->LegendRect().isEmpty());
            RunAndKeep(w, std::int16_t(field), values);
            const QRectF place = plot->LegendRect();
            QVERIFY(!place.isEmpty());
            const QRectF inner(0, 0, plot->ScaleWidth(), plot->ScaleHeight());
            QVERIFY(inner.contains(place));
            const std::vector<QPointF> points = CurvePoints(plot);
            const std::size_t covered = Covered(place, points);
            for (const QPointF corner : {inner.topLeft(), QPointF(inner.right() - place.width(), inner.top()),
                                         QPointF(inner.left(), inner.bottom() - place.height()),
                                         QPointF(inner.right() - place.width(), inner.bottom() - place.height())}) {
                const QRectF other = QRectF(corner, place.size()).translated(
                    corner.x() == inner.left() ? 3 : -3, corner.y() == inner.top() ? 3 : -3);
                QVERIFY2(covered <= Covered(other, points),
                         qPrintable(QStringLiteral("%1 points covered, %2 at another corner").arg(covered).arg(Covered(other, points))));
            }
            // Forgotten, the legend goes.
            w.Choose(plot, Qt::Key_F);
            QVERIFY(plot->Legend().empty());
        });
    }

    // Every deme's curve under the mean on the plot of all demes, in ten
    // colours, named in the legend, read out, copied; off again, the plot
    // is as it was.
    void everyDemeShownAndHidden()
    {
        driver::Quorda w;
        QVERIFY(w.Show());
        w.LoadExample("2");
        w.Enter(diffusion::field::DiffusionRate, "0.002");
        w.ClickStart();
        forms::PictureBox* plot = w.Plot(1);
        const QImage before = plot->grab().toImage();
        const std::string description = plot->accessibleDescription().toStdString();
        QVERIFY(!contextmenu::RightClick(w.Plot(0), Qt::Key_Escape).join('|').contains("every deme"));

        QVERIFY(w.Choose(plot, Qt::Key_E).contains("Show &every deme"));
        QCOMPARE(plot->Layer().size(), std::size_t(10));
        std::set<forms::Colour> colours;
        for (const forms::LayerCurve& curve : plot->Layer()) {
            QCOMPARE(curve.kept, std::size_t(0));
            QCOMPARE(curve.points.size(), std::size_t(1001));
            QCOMPARE(plot->LayerColour(curve), curve.colour);
            colours.insert(curve.colour);
        }
        QCOMPARE(colours.size(), std::size_t(10));
        QVERIFY(!colours.count(0)); // black is the mean's
        QStringList demes;
        for (int d = 1; d <= 10; ++d)
            demes << QStringLiteral("deme %1").arg(d);
        QCOMPARE(Names(plot->Legend()), demes + QStringList{"mean"});
        QCOMPARE(plot->Record().size(), std::size_t(1000)); // the mean, drawn as ever
        // Deme 1 starts at 0.75, the mean at 0.075.
        QVERIFY(plot->Layer()[0].points[0].y() < plot->Layer()[1].points[0].y());
        const QStringList read = readout::At(plot, 40).split('\n');
        QCOMPARE(read.size(), 11);
        QVERIFY(read[1].startsWith("deme 1: C ") && read[10].startsWith("deme 10: C "));
        QVERIFY2(plot->accessibleDescription().contains("10 demes"), qPrintable(plot->accessibleDescription()));
        QVERIFY(QImage(plot->grab().toImage()) != before);
        w.Choose(plot, Qt::Key_D);
        const QStringList data = readout::ClipboardLines();
        QCOMPARE(data[1].split('\t').size(), 1 + 2 * 10 + 2);
        QVERIFY(data[1].startsWith("Generation\tDeme 1 C frequency\tDeme 1 C' frequency\tDeme 2 C frequency"));
        QVERIFY(data[1].endsWith("Deme 10 C' frequency\tMean C frequency\tMean C' frequency"));
        // Deme 1's columns are those of the deme-1 table.
        QCOMPARE(data[2].split('\t')[1], QString::fromStdString(w.TableLines(0)[1].substr(7, 12)));

        // A new run draws its own demes; off, the plot is the described one.
        w.Enter(diffusion::field::DiffusionRate, "0.003");
        QVERIFY(plot->Layer().empty());
        w.Enter(diffusion::field::DiffusionRate, "0.002");
        w.ClickStart();
        QCOMPARE(plot->Layer().size(), std::size_t(10));
        const QStringList items = w.Choose(plot, Qt::Key_E);
        QVERIFY(items.contains("Show &every deme"));
        QVERIFY(plot->Layer().empty());
        QVERIFY(plot->Legend().empty());
        QCOMPARE(plot->grab().toImage(), before);
        QCOMPARE(plot->accessibleDescription().toStdString(), description);

        // A run of one deme has no plot of all demes to draw them on.
        w.LoadExample("4");
        w.ClickStart();
        QVERIFY(contextmenu::RightClick(plot, Qt::Key_Escape).contains("Show &every deme (off)"));
    }

    // Saved as SVG and printed to PDF, the figure holds its titles, ticks,
    // legend and caption as text; the SVG's description is the caption.
    void figureHoldsItsTexts_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("field");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("texts");
        Row(kQuorda, "set 1, two kept") << "1" << int(diffusion::field::DiffusionRate)
                                        << QStringList{"0.001", "0.01", "0.1"}
                                        << QStringList{"In deme 1", "Generation", "Frequency of C", "0.25", "0.75",
                                                       "500", "now", "1 (f 0.001)", "2 (f 0.01)"};
        Row(kBrisel, "set 3, one kept") << "3" << 2 << QStringList{"0", "20"}
                                        << QStringList{"Survivor curves", "Survivors", "Wild", "Wild with t genes",
                                                       "1 (t genes 0)"};
    }
    void figureHoldsItsTexts()
    {
        QFETCH(QString, program);
        QFETCH(QString, set);
        QFETCH(int, field);
        QFETCH(QStringList, values);
        QFETCH(QStringList, texts);
        driver::ForProgram(program, [&]<class W>() {
            QTemporaryDir folder;
            W w;
            dialogseams::SaveDialog save;
            save.Install(*w.form);
            dialogseams::PrintDialog print;
            print.path = folder.filePath(QStringLiteral("printed.pdf"));
            print.Install(*w.form);
            QVERIFY(w.Show());
            w.LoadExample(set);
            RunAndKeep(w, std::int16_t(field), values);
            forms::PictureBox* plot = w.Plot(0);
            const forms::Figure figure = w.form->Presenter().Picture(0).figure;
            // The time axis is titled with the unit the window shows.
            QStringList expected = texts;
            expected << figure.timeTitle << figure.caption;
            QCOMPARE(figure.caption.size(), values.size() + (program == kBrisel ? 1 : 0));
            for (const int tick : forms::TimeTicks(figure.steps))
                expected << QString::number(tick);

            save.answer = folder.filePath(QStringLiteral("figure.svg"));
            w.Choose(plot, Qt::Key_S);
            const QByteArray svg = ReadAll(folder.filePath(QStringLiteral("figure.svg")));
            const SvgShapes shapes = ReadSvg(svg);
            for (const QString& text : expected)
                QVERIFY2(shapes.texts.contains(text), qPrintable(text + QStringLiteral(" in ") + shapes.texts.join('|')));
            QVERIFY(svg.contains(("<desc>" + figure.caption.join('\n').toHtmlEscaped() + "</desc>").toUtf8()));

            w.Choose(plot, Qt::Key_P);
            const auto text = ToolOutput(QStringLiteral("pdftotext"), {print.path, QStringLiteral("-")});
            if (!text)
                QSKIP("pdftotext (poppler-utils) is not installed: the printed text cannot be read");
            const QString words = text->simplified();
            for (const QString& line : expected)
                QVERIFY2(words.contains(line), qPrintable(line + QStringLiteral(" in ") + words));
        });
    }

    // The print dialog is offered the name the save dialog offers, as a PDF
    // file's, for each output.
    void printDialogIsOfferedTheFileName_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("output");
        QTest::addColumn<QString>("name");
        Row(kQuorda, "deme 1") << 0 << "quorda-deme-1.pdf";
        Row(kQuorda, "all demes") << 1 << "quorda-all-demes.pdf";
        Row(kBrisel, "plot") << 0 << "brisel.pdf";
    }
    void printDialogIsOfferedTheFileName()
    {
        QFETCH(QString, program);
        QFETCH(int, output);
        QFETCH(QString, name);
        driver::ForProgram(program, [&]<class W>() {
            W w;
            QString docName;
            w.form->SetPrintSeam([&](QPrinter& printer) {
                docName = printer.docName();
                return false;
            });
            QVERIFY(w.Show());
            w.LoadExample("1");
            w.ClickStart();
            w.Choose(w.Plot(std::int16_t(output)), Qt::Key_P);
            QCOMPARE(docName, name);
            QVERIFY(w.messages.empty());
        });
    }
};

QTEST_MAIN(FigureTest)
#include "figuretest.moc"
