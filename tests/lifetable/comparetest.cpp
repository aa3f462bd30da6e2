// Comparing BRISEL runs on the real window: a kept run's curves under the
// next run's, the readout and the copied data naming the kept run by what
// differs, at most four kept, and forgetting them.
#include "support/windowdriver.h"

#include "lifetable/lifetablereport.h"

#include "forms/geometry.h"
#include "forms/palette.h"

#include "support/contextmenu.h"
#include "support/readout.h"

#include <QClipboard>

using lifetable::kExampleNumberIndex;

namespace {

void KeepRun(driver::Brisel& w)
{
    // An item that can't be used is listed with " (off)" after its text, so finding the bare text
    // also shows that there is a run to keep.
    const QStringList items = contextmenu::RightClick(w.form->PictBox(), Qt::Key_K);
    QVERIFY2(items.contains("&Keep this run"), qPrintable(items.join('|')));
    // The offscreen platform leaves the window inactive once a menu closes.
    w.form->activateWindow();
    // Later typing and clicks need an active window. A failed check here returns from this helper
    // only; the test calling it runs on.
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
}

// A curve's cell (0 to 3) in the table line of a step.
QString Cell(const std::string& table, int step, int curve)
{
    const QStringList lines = QString::fromStdString(table).split(QStringLiteral("\r\n"));
    // Five characters hold the step, then each curve has two blanks and twelve characters: curve 0
    // starts at 7, curve 3 at 7 + 42 = 49.
    return lines.at(step).mid(7 + 14 * curve, 12);
}

} // namespace

class CompareTest : public QObject {
    Q_OBJECT

private slots:
    void keptCurvesShowUnderTheNextRun_data()
    {
        QTest::addColumn<QString>("set");
        // The number of curves the example switches on; set 6 leaves curve 3 off.
        QTest::addColumn<int>("curves");
        QTest::newRow("set 1, four curves") << "1" << 4;
        QTest::newRow("set 6, three curves") << "6" << 3;
    }
    void keptCurvesShowUnderTheNextRun()
    {
        QFETCH(QString, set);
        QFETCH(int, curves);
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample(set);
        w.ClickStart();
        // Taken now, because the next run replaces the table and the kept values are checked
        // against this text.
        const std::string kept = w.TableText();
        const int length = QString::fromStdString(w.Text(4)).toInt();
        KeepRun(w);

        // Only the t genes change, from 20 in set 1 or 100 in set 6, so they alone should name the
        // kept run.
        w.Enter(2, QStringLiteral("10"));
        w.ClickStart();
        QVERIFY(w.messages.empty());
        forms::PictureBox* plot = w.form->PictBox();
        const std::vector<forms::LayerCurve>& layer = plot->Layer();
        QCOMPARE(int(layer.size()), curves);
        std::vector<int> colours;
        for (const forms::LayerCurve& curve : layer) {
            // One point for the start and one for each step: 71 points for a length of 70.
            QCOMPARE(int(curve.points.size()), length + 1);
            // Kept runs are numbered from 1, the number the readout and the copied data show.
            QCOMPARE(curve.kept, std::size_t(1));
            colours.push_back(int(curve.colour));
            // Each curve's own colour, paled halfway to the background.
            QCOMPARE(plot->LayerColour(curve), forms::HalfwayColour(curve.colour, forms::palette::kInUse));
        }
        // First and last suit both sets: with curve 3 off, curve 4 is still the last of the layer.
        QCOMPARE(colours[0], int(lifetable::CurveColour(0)));
        QCOMPARE(colours.back(), int(lifetable::CurveColour(3)));

        // The readout: the current run's lines, then the kept run's values.
        const QStringList readout = readout::At(plot, 0).split('\n');
        // One line for the place, the current curves, one line naming the kept run, then its
        // curves: 10 lines with four curves, 8 with three.
        QCOMPARE(readout.size(), 1 + curves + 1 + curves);
        QCOMPARE(readout[1 + curves], "1 (t genes " + QString::number(set == "1" ? 20 : 100) + ")");
        // The left edge of the plot reads out step 1, not the start, hence the cell of step 1.
        QCOMPARE(readout[2 + curves], "  Wild: " + Cell(kept, 1, 0));
        QCOMPARE(readout.back(), "  Mortality rate due to t genes: " + Cell(kept, 1, 3));

        // Copy data: the kept run's # line and columns after the current run's.
        QCOMPARE(contextmenu::RightClick(plot, Qt::Key_D).first(), QStringLiteral("Copy &graph"));
        const QStringList data = readout::ClipboardLines();
        QVERIFY(data[0].startsWith("# BRISEL: ") && data[0].contains("t genes 10"));
        QVERIFY(data[1].startsWith("# wild survivors "));
        // The comma matters: set 6 gives "t genes 100,", which contains "t genes 10" but not "t
        // genes 10,".
        QVERIFY(data[2].startsWith("# 1: ") && !data[2].contains("t genes 10,"));
        const QStringList header = data[3].split('\t');
        // The time, then the current and the kept columns: 9 with four curves, 7 with three.
        QCOMPARE(header.size(), 1 + 2 * curves);
        QCOMPARE(header[1 + curves], QStringLiteral("1: Wild"));
        const QStringList last = data.back().split('\t');
        QCOMPARE(last[0], QString::number(length));
        QCOMPARE(last.back(), Cell(kept, length, 3));
        QVERIFY(plot->accessibleDescription().contains("Kept run 1 (t genes "));
    }

    // A longer kept run is cut at the plot's edge; with no current run the
    // kept runs stay, at the scale of the last run shown.
    void keptRunsAtTheCurrentScale()
    {
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample("3"); // 360 units of time
        w.ClickStart();
        KeepRun(w);
        w.LoadExample("1"); // 70
        w.ClickStart();
        forms::PictureBox* plot = w.form->PictBox();
        QCOMPARE(plot->Layer().size(), std::size_t(4));
        // Of the 361 points of the kept run, those for 0 to 70 remain, the last of them on the
        // right edge.
        QCOMPARE(plot->Layer()[0].points.size(), std::size_t(71));
        QCOMPARE(float(plot->Layer()[0].points.back().x()), plot->ScaleWidth());

        // Changing a parameter drops the current run, so from here the plot holds kept curves
        // only.
        w.Enter(0, QStringLiteral("0.2"));
        QVERIFY(plot->Record().empty());
        // Still 71 points: without a current run, the length of 70 last shown keeps setting the
        // scale.
        QCOMPARE(plot->Layer()[0].points.size(), std::size_t(71));
        // With no current run there is nothing to keep, so that item is off, while copying still
        // works on the kept runs.
        QCOMPARE(contextmenu::RightClick(plot, Qt::Key_D),
                 (QStringList{"Copy &graph", "Copy &data", "&Keep this run (off)", "&Forget kept runs",
                     "&Save graph as…", "Save data &as…", "&Print graph…", "&Zoom", "&Help"}));
        const QStringList data = readout::ClipboardLines();
        QCOMPARE(data[0], QStringLiteral("# BRISEL: kept runs"));
        QVERIFY(data[1].startsWith("# 1: wild mortality 0.03") && data[1].endsWith("length 360, unit hours"));
        // The title, the kept run's # line and the column header make 3, then come all 360 steps:
        // the cut at 70 applies to the plot, not to the copied data.
        QCOMPARE(data.size(), 3 + 360);
    }

    void aFifthKeptRunForgetsTheOldestAndForgettingEmptiesThePlot()
    {
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        // Five runs that differ in their t genes only, so that the number tells afterwards which
        // were kept.
        for (const char* genes : {"1", "2", "3", "4", "5"}) {
            w.Enter(2, QString::fromLatin1(genes));
            w.ClickStart();
            KeepRun(w);
        }
        forms::PictureBox* plot = w.form->PictBox();
        QCOMPARE(plot->Layer().size(), std::size_t(4 * 4));
        // The remaining runs move up: the one with 2 t genes is now number 1, the one with 5 is
        // number 4.
        QCOMPARE(plot->Layer().front().kept, std::size_t(1));
        QCOMPARE(plot->Layer().back().kept, std::size_t(4));
        QCOMPARE(contextmenu::RightClick(plot, Qt::Key_D).size(), 9);
        const QStringList data = readout::ClipboardLines();
        QVERIFY(data[2].startsWith("# 1: ") && data[2].contains("t genes 2,"));
        QVERIFY(data[5].startsWith("# 4: ") && data[5].contains("t genes 5,"));

        // The runs are forgotten through the table's menu this time, yet the plot's layer must
        // empty too.
        QVERIFY(contextmenu::RightClick(w.form->DispTxt(), Qt::Key_F).contains("&Forget kept runs"));
        w.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        QVERIFY(plot->Layer().empty());
        // Forgetting leaves the current run in place; a changed parameter removes it, and only
        // then is the plot really empty.
        w.Enter(0, QStringLiteral("0.2"));
        QVERIFY(plot->Record().empty());
        QCOMPARE(plot->accessibleDescription(), QStringLiteral("Empty"));
        const QImage image = plot->grab().toImage();
        // Samples every third pixel both ways, starting 2 pixels in to stay clear of the border;
        // each must have the plain background colour.
        for (int y = 2; y < image.height() - 2; y += 3)
            for (int x = 2; x < image.width() - 2; x += 3)
                QCOMPARE(image.pixel(x, y), qRgb(224, 255, 224));
    }
};

QTEST_MAIN(CompareTest)
#include "comparetest.moc"
