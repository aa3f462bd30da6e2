// Getting a BRISEL run's results out of the real window: the menus of the
// plot and the table, the data and the graph they copy, the readout under the
// pointer, the plot's description, and that none of it disturbs a field
// being edited.
#include "support/windowdriver.h"

#include "forms/figure.h"

#include "lifetable/lifetablereport.h"

#include "support/contextmenu.h"
#include "support/readout.h"

#include <QMimeData>

#include <cmath>

namespace {

// Compared whole and in order, so adding, renaming or moving an entry of the plot's menu means
// changing this list. The letter after each & is the key the tests press to pick the entry, as D
// for the data and G for the graph.
const QStringList kPlotMenu = {"Copy &graph", "Copy &data", "&Keep this run", "&Forget kept runs (off)",
    "&Save graph as…", "Save data &as…", "&Print graph…", "&Zoom", "&Help"};

// Whether the image holds a pixel close to the colour (curves are
// antialiased, so their middles are the colour itself or nearly).
bool HasPixelLike(const QImage& image, QRgb colour)
{
    // The differences of the three channels are added up and may reach 24 in all: a pixel off by 8
    // in each channel still counts, one off by 25 in a single channel does not. Transparency is
    // not looked at.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) + std::abs(qGreen(p) - qGreen(colour)) +
                    std::abs(qBlue(p) - qBlue(colour)) <= 24)
                return true;
        }
    }
    return false;
}

} // namespace

// Each test opens a window of its own, so ticks, units and runs do not carry over from one test to
// the next. The clipboard is shared by them all, which is why tests clear it before a copy whose
// result could be mistaken for an earlier one.
class ResultsTest : public QObject {
    Q_OBJECT

private slots:
    void copyDataOfAllFourCurves()
    {
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        QGuiApplication::clipboard()->clear();
        // The table's menu, opened from the keyboard.
        w.form->DispTxt()->setFocus(Qt::TabFocusReason);
        const QStringList items = contextmenu::ShiftF10(w.form->DispTxt(), Qt::Key_D);
        // The filter matches part of an entry, so Select All is found whatever mnemonic or
        // shortcut its text carries. Exactly one match shows that the table's usual entries are
        // still there beside the added one, and not doubled.
        QVERIFY2(items.contains("Copy &data") && items.filter("Select All").size() == 1, qPrintable(items.join('|')));
        const QStringList lines = readout::ClipboardLines();
        // Two # lines, the heading and one line for each of the 70 steps.
        QCOMPARE(lines.size(), 73);
        QCOMPARE(lines[0], QStringLiteral("# BRISEL: wild mortality 0.1, captive mortality 0.01, t genes 20, mutation "
                                          "rate 0.00001, length 70, unit undefined"));
        // With the unit undefined the text says "at time 43.7087". The number is ln 0.01 / ln 0.9,
        // the time at which 0.9 to the power t falls to 0.01.
        QCOMPARE(lines[1], QStringLiteral("# wild survivors reach 1% at time 43.7087"));
        QCOMPARE(lines[2], QStringLiteral("Time\tWild\tWild with t genes\tCaptive with t genes\tMortality rate due to t genes"));
        QCOMPARE(lines[3], QStringLiteral("1\t0.9000000000\t0.8997777778\t0.9897777778\t0.0002222222"));
        QCOMPARE(lines[72], QStringLiteral("70\t0.0006265787\t0.0000121193\t0.0142562457\t0.3191937176"));

        // The plot's menu copies the same.
        const QString tableData = QGuiApplication::clipboard()->text();
        // Without this clearing, the table's copy would still be there and the comparison below
        // would pass even if the plot's menu copied nothing.
        QGuiApplication::clipboard()->clear();
        QCOMPARE(contextmenu::RightClick(w.form->PictBox(), Qt::Key_D), kPlotMenu);
        QCOMPARE(QGuiApplication::clipboard()->text(), tableData);
    }

    // Set 6 leaves Curve 3 unticked: its column is blank in the table and
    // absent from the data.
    void copyDataOfExampleSet6()
    {
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample("6");
        w.ClickStart();
        QCOMPARE(contextmenu::RightClick(w.form->PictBox(), Qt::Key_D), kPlotMenu);
        const QStringList lines = readout::ClipboardLines();
        // Two # lines, the heading and 8 steps.
        QCOMPARE(lines.size(), 11);
        QVERIFY(lines[0].startsWith("# BRISEL: wild mortality 0.076, captive mortality 0, t genes 100"));
        // After 8 steps the wild share is 0.924 to the power 8, about 0.53.
        QCOMPARE(lines[1], QStringLiteral("# wild survivors do not reach 1% within the run"));
        QCOMPARE(lines[2], QStringLiteral("Time\tWild\tWild with t genes\tMortality rate due to t genes"));
        const std::string table = w.TableText();
        // The search runs from the end, since the last line is the one wanted. A step's line is 61
        // characters without its line end: five for the step, then four cells of 12, each after
        // two blanks. The cells start at 7, 21, 35 and 49; the one at 35 is the blank Curve 3 and
        // is left out below.
        const std::string line8 = table.substr(table.rfind("    8  "), 61);
        QCOMPARE(lines[10], QStringLiteral("8\t%1\t%2\t%3")
                               .arg(QString::fromStdString(line8.substr(7, 12)), QString::fromStdString(line8.substr(21, 12)),
                                    QString::fromStdString(line8.substr(49, 12))));
    }

    void copyGraphDrawsTheCurvesAndTheirFrame()
    {
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        QGuiApplication::clipboard()->clear();
        QCOMPARE(contextmenu::RightClick(w.form->PictBox(), Qt::Key_G), kPlotMenu);
        // The clipboard owns this data, and the pointer may become invalid once the clipboard
        // changes, so the image is taken out before anything else is copied.
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasImage() && data->hasFormat("image/png"));
        const QImage image = qvariant_cast<QImage>(data->imageData());
        // The image has twice the pixels of the screen in each direction. Sizes are rounded up, so
        // a figure 100.3 wide at ratio 2 needs 201 pixels and no edge is cut off.
        const qreal ratio = 2 * w.form->devicePixelRatioF();
        const forms::Figure figure = w.form->Presenter().Picture(0).figure;
        const QSizeF size = forms::FigureSize(figure);
        QCOMPARE(image.size(), QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio)));
        QCOMPARE(figure.title, QStringLiteral("Survivor curves"));
        QCOMPARE(figure.timeTitle, QStringLiteral("Time"));
        QCOMPARE(figure.valueTitle, QStringLiteral("Survivors"));
        QCOMPARE(figure.steps, std::int16_t(70));
        // Each curve by the name its data column has; the 1% line in the caption.
        QStringList names;
        for (const forms::LegendEntry& entry : figure.legend)
            names << QString::fromStdString(entry.name);
        QCOMPARE(names, (QStringList{"Wild", "Wild with t genes", "Captive with t genes",
                                     "Mortality rate due to t genes"}));
        QCOMPARE(figure.caption.size(), 2);
        QVERIFY2(figure.caption[1].contains("43.7087"), qPrintable(figure.caption[1]));
        // Looks for the colours in the copied pixels themselves; the checks above only cover what
        // the figure was asked to hold.
        for (int curve = 0; curve < lifetable::kCurveCount; ++curve) {
            const QColor colour = forms::ToQColor(lifetable::CurveColour(curve));
            QVERIFY2(HasPixelLike(image, colour.rgb()), qPrintable(colour.name()));
        }
    }

    void readoutUnderThePointer()
    {
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        forms::PictureBox* plot = w.form->PictBox();
        const QString first = readout::At(plot, 0);
        QCOMPARE(first, QStringLiteral("Time 1\nWild: 0.9000000000\nWild with t genes: 0.8997777778\n"
                                       "Captive with t genes: 0.9897777778\nMortality rate due to t genes: 0.0002222222"));
        QVERIFY(readout::At(plot, int(plot->ScaleWidth())).startsWith("Time 70\nWild: 0.0006265787\n"));
        // Rounding to a whole pixel moves the pointer by half a pixel at most, which stays nearest
        // to step 35 as long as steps are more than a pixel apart.
        const int middle = int(std::lround(lifetable::StepX(35, 70, plot->ScaleWidth())));
        QVERIFY(readout::At(plot, middle).startsWith("Time 35\n"));

        // The unit as the label under the plot shows it; only the curves shown.
        QTest::mouseClick(w.form->Option1(0), Qt::LeftButton);
        QTest::mouseClick(w.form->Check1(1), Qt::LeftButton); // takes effect at the next run
        // The unit changes in the readout at once, without a new run, while the unticked curve
        // needs the run that follows.
        QVERIFY(readout::At(plot, middle).startsWith("Time 35 years\n"));
        w.ClickStart();
        const QStringList lines = readout::At(plot, middle).split('\n');
        // The time and the three curves still shown.
        QCOMPARE(lines.size(), 4);
        QVERIFY(!lines.join('|').contains("Wild with t genes"));
        // Three curves of 70 segments, then the 1% mark and its text: 212 items.
        QCOMPARE(plot->Record().size(), std::size_t(3 * 70 + 2)); // the guide is not drawn into it
    }

    void descriptionSummarisesTheRun()
    {
        driver::Brisel w;
        QVERIFY(w.Show());
        QCOMPARE(w.form->PictBox()->accessibleDescription(), QStringLiteral("Empty"));
        w.LoadExample("1");
        w.ClickStart();
        const QString description = w.form->PictBox()->accessibleDescription();
        QVERIFY2(description.startsWith("Survivor curves over 70 units of time. Wild from 1.0000 to 0.0006;"),
                 qPrintable(description));
        QVERIFY2(description.endsWith("The wild survivors reach 1% at time 43.7."), qPrintable(description));
        // The description must follow the unit without a new run, and the wording changes with it,
        // from "at time 43.7" to "at 43.7 years".
        QTest::mouseClick(w.form->Option1(0), Qt::LeftButton);
        QVERIFY(w.form->PictBox()->accessibleDescription().endsWith("reach 1% at 43.7 years."));
        QCOMPARE(w.form->PictBox()->accessibleName(), QStringLiteral("Survivor curves"));
    }

};

QTEST_MAIN(ResultsTest)
#include "resultstest.moc"
