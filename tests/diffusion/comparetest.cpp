// Comparing QUORDA runs on the real window: keeping a run, running again with
// other entries, and what the plots, the readout, the descriptions and the
// copied data then show of both; at most four kept, forgetting them.
#include "support/windowdriver.h"

#include "diffusion/generationreport.h"

#include "numbertext.h"

#include "forms/geometry.h"
#include "forms/palette.h"

#include "support/contextmenu.h"
#include "support/readout.h"

#include <QClipboard>

using namespace diffusion;

namespace {

// Keeps the run the window shows through the plot's menu.
void KeepRun(driver::Quorda& w, std::int16_t plot = 0)
{
    const QStringList items = contextmenu::RightClick(w.form->Plot(plot), Qt::Key_K);
    QVERIFY2(items.contains("&Keep this run"), qPrintable(items.join('|')));
    // The offscreen platform leaves the window inactive once a menu closes.
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
}

// A table line's C value, as the copied data and the readout show it.
QString CValue(const std::string& tableLine)
{
    return QString::fromStdString(tableLine.substr(7, 12));
}

int Near(QRgb pixel, forms::Colour colour)
{
    const QColor want = forms::ToQColor(colour);
    return std::abs(qRed(pixel) - want.red()) + std::abs(qGreen(pixel) - want.green())
        + std::abs(qBlue(pixel) - want.blue());
}

} // namespace

class CompareTest : public QObject {
    Q_OBJECT

private slots:
    void keptRunShowsUnderTheNextOne()
    {
        driver::Quorda w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        const std::vector<std::string> keptDeme1 = w.TableLines(0);
        const std::vector<std::string> keptAll = w.TableLines(1);
        KeepRun(w);
        // Kept: the item is off until the next run, and the run can be forgotten.
        QCOMPARE(contextmenu::RightClick(w.form->Plot(1), Qt::Key_Escape),
                 (QStringList{"Copy &graph", "Copy &data", "&Keep this run (off)", "&Forget kept runs",
                     "Show &every deme", "&Save graph as…", "Save data &as…", "&Print graph…", "&Zoom", "&Help"}));

        w.Enter(field::DiffusionRate, "0.1");
        w.ClickStart();
        QVERIFY(w.messages.empty());
        for (std::int16_t k = 0; k < 2; ++k) {
            forms::PictureBox* plot = w.form->Plot(k);
            QCOMPARE(plot->Record().size(), std::size_t(500)); // the current run, as ever
            QCOMPARE(plot->Layer().size(), std::size_t(1));
            const forms::LayerCurve& kept = plot->Layer()[0];
            QCOMPARE(kept.points.size(), std::size_t(501));
            QCOMPARE(kept.kept, std::size_t(1));
            QCOMPARE(plot->LayerColour(kept), forms::HalfwayColour(0, forms::palette::kInUse));
            // Its points are the kept run's, at the current run's scale.
            const std::vector<std::string>& lines = k == 0 ? keptDeme1 : keptAll;
            const float h = plot->ScaleHeight();
            QVERIFY(qAbs(kept.points[250].y() - PlotY(h, ParseNumber(lines[250].substr(7, 12)))) < 0.01);
            QCOMPARE(float(kept.points.back().x()), plot->ScaleWidth());
        }

        // The image: the kept curve in its paled colour, the current one black
        // over it.
        const QImage image = w.form->Plot(0)->grab().toImage();
        int paled = 0;
        int black = 0;
        for (int y = 2; y < image.height() - 2; ++y) {
            for (int x = 2; x < image.width() - 2; ++x) {
                const QRgb pixel = image.pixel(x, y);
                paled += Near(pixel, forms::HalfwayColour(0, forms::palette::kInUse)) < 40;
                black += qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
            }
        }
        QVERIFY2(paled > 50 && black > 50, qPrintable(QStringLiteral("%1 paled, %2 black").arg(paled).arg(black)));

        // The readout names the kept run by what differs.
        forms::PictureBox* plot = w.form->Plot(0);
        const QStringList readout = readout::At(plot, 0).split('\n');
        QCOMPARE(readout.size(), 2);
        QCOMPARE(readout[0], "Generation 1: C " + CValue(w.TableLines(0)[1]));
        QCOMPARE(readout[1], "1 (f 0.01): C " + CValue(keptDeme1[1]));

        // The description adds a sentence for it.
        QVERIFY2(plot->accessibleDescription().endsWith("Kept run 1 (f 0.01) ends at generation 500 at 0.9993."),
                 qPrintable(plot->accessibleDescription()));

        // Copy data: the current run's columns, then the kept run's.
        QCOMPARE(contextmenu::RightClick(plot, Qt::Key_D).first(), QStringLiteral("Copy &graph"));
        const QStringList data = readout::ClipboardLines();
        QCOMPARE(data.size(), 503);
        QCOMPARE(data[0], QStringLiteral("# QUORDA: demes 2, start 0.75, 0, f 0.1, S' 0.01, ML[C] 0.9, S 0.3, generations 500"));
        QCOMPARE(data[1], QStringLiteral("# 1: demes 2, start 0.75, 0, f 0.01, S' 0.01, ML[C] 0.9, S 0.3, generations 500"));
        QCOMPARE(data[2], QStringLiteral("Generation\tC frequency\tC' frequency\t1: C frequency\t1: C' frequency"));
        const std::string now = w.TableLines(0)[500];
        const QString expected = QStringLiteral("500\t%1\t%2\t%3\t%4")
                                     .arg(CValue(now), QString::fromStdString(now.substr(21, 12)), CValue(keptDeme1[500]),
                                          QString::fromStdString(keptDeme1[500].substr(21, 12)));
        QCOMPARE(data[502], expected);
    }

    // Kept runs outlast every clearing of the outputs; with no current run
    // the copies and the readout hold them alone.
    void keptRunsStayWhenTheOutputsAreCleared()
    {
        driver::Quorda w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        const std::vector<std::string> kept = w.TableLines(0);
        KeepRun(w);
        w.Enter(field::SValue, "0.2");
        QVERIFY(w.form->Plot(0)->Record().empty());
        QCOMPARE(w.form->Plot(0)->Layer().size(), std::size_t(1));
        QCOMPARE(contextmenu::RightClick(w.form->Plot(0), Qt::Key_D),
                 (QStringList{"Copy &graph", "Copy &data", "&Keep this run (off)", "&Forget kept runs",
                     "&Save graph as…", "Save data &as…", "&Print graph…", "&Zoom", "&Help"}));
        const QStringList data = readout::ClipboardLines();
        QCOMPARE(data[0], QStringLiteral("# QUORDA: kept runs"));
        QVERIFY(data[1].startsWith("# 1: demes 2, start 0.75, 0, f 0.01"));
        QCOMPARE(data[2], QStringLiteral("Generation\t1: C frequency\t1: C' frequency"));
        QCOMPARE(data.size(), 503);
        // Compared with itself, the most recent kept run differs in nothing.
        QCOMPARE(readout::At(w.form->Plot(0), int(w.form->Plot(0)->ScaleWidth())),
                 "Generation 500\n1: C " + CValue(kept[500]));

        // A shorter run: the kept run is drawn at its scale, cut at the edge.
        w.Enter(field::GenerationCount, "100");
        w.ClickStart();
        const forms::LayerCurve& curve = w.form->Plot(0)->Layer()[0];
        QCOMPARE(curve.points.size(), std::size_t(101));
        QCOMPARE(float(curve.points.back().x()), w.form->Plot(0)->ScaleWidth());
        QVERIFY(readout::At(w.form->Plot(0), 0).endsWith("1 (S 0.3, generations 500): C " + CValue(kept[1])));
    }

    void aOneDemeRunHasNothingOnThePlotOfAllDemes()
    {
        driver::Quorda w;
        QVERIFY(w.Show());
        w.LoadExample("4");
        w.ClickStart();
        KeepRun(w);
        w.LoadExample("1");
        w.ClickStart();
        QCOMPARE(w.form->Plot(0)->Layer().size(), std::size_t(1));
        QVERIFY(w.form->Plot(1)->Layer().empty());
        QVERIFY(!readout::ClipboardLines().isEmpty());
        QCOMPARE(contextmenu::RightClick(w.form->Plot(1), Qt::Key_D).first(), QStringLiteral("Copy &graph"));
        QVERIFY(!QGuiApplication::clipboard()->text().contains("# 1:"));
        QVERIFY(!readout::At(w.form->Plot(1), 10).contains('\n'));
    }

    // Up to four: a fifth forgets the oldest and the others are numbered
    // again from 1, each with its new number's line style.
    void aFifthKeptRunForgetsTheOldest()
    {
        driver::Quorda w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        for (const char* generations : {"100", "200", "300", "400", "500"}) {
            w.Enter(field::GenerationCount, QString::fromLatin1(generations));
            w.ClickStart();
            KeepRun(w);
        }
        const std::vector<forms::LayerCurve>& layer = w.form->Plot(0)->Layer();
        QCOMPARE(layer.size(), std::size_t(4));
        for (std::size_t i = 0; i < layer.size(); ++i) {
            QCOMPARE(layer[i].kept, i + 1);
            QCOMPARE(layer[i].points.size(), 200 + 100 * i + 1);
        }
        QStringList legend;
        for (const forms::LegendEntry& entry : w.form->Plot(0)->Legend())
            legend << QString::fromStdString(entry.name) + ' ' + QString::number(entry.kept);
        QCOMPARE(legend, (QStringList{"now 0", "1 (generations 200) 1", "2 (generations 300) 2",
                                      "3 (generations 400) 3", "4 4"}));
        QCOMPARE(contextmenu::RightClick(w.form->Plot(0), Qt::Key_D).size(), 9);
        const QStringList data = readout::ClipboardLines();
        QVERIFY(data[1].startsWith("# 1: ") && data[1].endsWith("generations 200"));
        QVERIFY(data[4].startsWith("# 4: ") && data[4].endsWith("generations 500"));
        QCOMPARE(data[5].count('\t'), 2 + 4 * 2);
    }

    // Forgetting from a table's menu: a cleared plot is then empty, as with
    // nothing ever kept.
    void forgottenRunsLeaveAClearedPlotEmpty()
    {
        driver::Quorda w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        KeepRun(w, 1);
        const QStringList items = contextmenu::RightClick(w.form->Table(0), Qt::Key_F);
        QVERIFY2(items.contains("&Forget kept runs"), qPrintable(items.join('|')));
        w.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        for (std::int16_t k = 0; k < 2; ++k)
            QVERIFY(w.form->Plot(k)->Layer().empty());
        w.Enter(field::SPrime, "0.02");
        for (std::int16_t k = 0; k < 2; ++k) {
            QVERIFY(w.form->Plot(k)->Record().empty());
            QCOMPARE(driver::PlotBackground(w.form->Plot(k)), driver::kGreen);
            QCOMPARE(w.form->Plot(k)->accessibleDescription(), QStringLiteral("Empty"));
        }
        const QImage image = w.form->Plot(0)->grab().toImage();
        for (int y = 2; y < image.height() - 2; y += 3)
            for (int x = 2; x < image.width() - 2; x += 3)
                QCOMPARE(image.pixel(x, y), qRgb(224, 255, 224));
        QCOMPARE(contextmenu::RightClick(w.form->Plot(0), Qt::Key_Escape),
                 (QStringList{"Copy &graph (off)", "Copy &data (off)", "&Keep this run (off)", "&Forget kept runs (off)",
                     "&Save graph as… (off)", "Save data &as… (off)", "&Print graph… (off)", "&Zoom", "&Help"}));
    }
};

QTEST_MAIN(CompareTest)
#include "comparetest.moc"
