// Getting a QUORDA run's results out of the real window: the menus of the
// plots and tables, the data and the graph they copy, the readout under the
// pointer, the plots' descriptions, and that none of it disturbs a field
// being edited.
#include "support/windowdriver.h"

#include "forms/figure.h"

#include "diffusion/generationreport.h"

#include "support/assistivetechnology.h"
#include "support/contextmenu.h"
#include "support/readout.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMimeData>

using namespace diffusion;

namespace {

const QStringList kPlotMenu = {"Copy &graph", "Copy &data", "&Keep this run", "&Forget kept runs (off)",
    "&Save graph as…", "Save data &as…", "&Print graph…", "&Zoom", "&Help"};

// A table line's values as a row of copied data.
QString RowOf(const std::string& tableLine)
{
    const QString line = QString::fromStdString(tableLine);
    return line.left(5).trimmed() + '\t' + line.mid(7, 12) + '\t' + line.mid(21, 12);
}

} // namespace

class ResultsTest : public QObject {
    Q_OBJECT

private slots:
    void copyDataOfBothPlotsAndTheTable()
    {
        driver::Quorda w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        for (std::int16_t k = 0; k < 2; ++k) {
            QGuiApplication::clipboard()->clear();
            QStringList menu = kPlotMenu;
            if (k == 1)
                menu.insert(4, QStringLiteral("Show &every deme")); // a run of two demes
            QCOMPARE(contextmenu::RightClick(w.form->Plot(k), Qt::Key_D), menu);
            const QStringList lines = readout::ClipboardLines();
            QCOMPARE(lines.size(), 502);
            QCOMPARE(lines[0], QStringLiteral("# QUORDA: demes 2, start 0.75, 0, f 0.01, S' 0.01, ML[C] 0.9, S 0.3, generations 500"));
            QCOMPARE(lines[1], QStringLiteral("Generation\tC frequency\tC' frequency"));
            const std::vector<std::string> table = w.TableLines(k);
            QCOMPARE(lines[2], RowOf(table[1]));
            QCOMPARE(lines[501], RowOf(table[500]));
        }
        QCOMPARE(readout::ClipboardLines()[2], QStringLiteral("1\t0.3763906057\t0.6236093943"));

        // The table's own menu keeps its items and gains the same copy.
        const QString plotData = QGuiApplication::clipboard()->text();
        QGuiApplication::clipboard()->clear();
        const QStringList items = contextmenu::RightClick(w.form->Table(1), Qt::Key_D);
        QVERIFY2(items.size() >= 3 && items.contains("Copy &data"), qPrintable(items.join('|')));
        QVERIFY2(items.filter("Copy").size() == 2 && items.filter("Select All").size() == 1, qPrintable(items.join('|')));
        QCOMPARE(QGuiApplication::clipboard()->text(), plotData);
        QVERIFY(w.messages.empty());
    }

    void copyGraphDrawsThePlotAndItsFrameSharply()
    {
        driver::Quorda w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        QGuiApplication::clipboard()->clear();
        // From the keyboard: the plot takes the focus from Start, no field is left.
        w.form->Plot(0)->setFocus(Qt::TabFocusReason);
        QCOMPARE(contextmenu::ShiftF10(w.form->Plot(0), Qt::Key_G), kPlotMenu);

        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasImage());
        QVERIFY(data->hasFormat("image/png"));
        const QImage image = qvariant_cast<QImage>(data->imageData());
        const qreal ratio = 2 * w.form->devicePixelRatioF();
        qInfo("screen ratio %g, copy ratio %g", w.form->devicePixelRatioF(), ratio);
        // The figure: the plot as the window shows it, with its titles,
        // ticks, legend and caption around it on white.
        const forms::Figure figure = w.form->Presenter().Picture(0).figure;
        const QSizeF size = forms::FigureSize(figure);
        QCOMPARE(image.size(), QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio)));
        QCOMPARE(QImage::fromData(data->data("image/png")).size(), image.size());
        QCOMPARE(figure.title, QStringLiteral("In deme 1"));
        QCOMPARE(figure.timeTitle, QStringLiteral("Generation"));
        QCOMPARE(figure.valueTitle, QStringLiteral("Frequency of C"));
        QCOMPARE(figure.steps, std::int16_t(500));
        QCOMPARE(figure.caption,
                 QStringList{"QUORDA: demes 2, start 0.75, 0, f 0.01, S' 0.01, ML[C] 0.9, S 0.3, generations 500"});

        // The curve is drawn at the copy's resolution: black pixels along it,
        // and the plot's pale green around.
        const QRectF place = forms::PlotPlace(figure);
        QCOMPARE(place.size(), QSizeF(w.form->Plot(0)->size()));
        const QRect plot(QPointF(place.topLeft() * ratio).toPoint(), w.form->Plot(0)->size() * ratio);
        int black = 0;
        for (int y = plot.top() + 4; y < plot.bottom() - 4; ++y)
            for (int x = plot.left() + 4; x < plot.right() - 4; ++x)
                black += image.pixel(x, y) == qRgb(0, 0, 0);
        QVERIFY2(black > plot.width() / 2, qPrintable(QString::number(black)));
        QCOMPARE(image.pixel(plot.left() + 10, plot.bottom() - 10), qRgb(224, 255, 224));
        QCOMPARE(image.pixel(2, 2), qRgb(255, 255, 255));
    }

    void readoutUnderThePointer()
    {
        driver::Quorda w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        forms::PictureBox* plot = w.form->Plot(0);
        const auto row = [&](int g) {
            return QString::fromStdString(w.TableLines(0)[static_cast<std::size_t>(g)]).mid(7, 12);
        };
        QCOMPARE(readout::At(plot, 0), "Generation 1: C " + row(1));
        // The last point lies on the right edge, the frame's pixel.
        QCOMPARE(readout::At(plot, int(plot->ScaleWidth())), "Generation 500: C " + row(500));
        // In the middle, the generation whose point is nearest the pixel.
        const int middle = int(plot->ScaleWidth()) / 2;
        int nearest = 1;
        for (std::int16_t g = 1; g <= 500; ++g) {
            if (std::abs(PlotX(g, plot->ScaleWidth(), 500) - middle) < std::abs(PlotX(nearest, plot->ScaleWidth(), 500) - middle))
                nearest = g;
        }
        QCOMPARE(readout::At(plot, middle), "Generation " + QString::number(nearest) + ": C " + row(nearest));
        QVERIFY(plot->GuideX());
        QCOMPARE(*plot->GuideX(), PlotX(static_cast<std::int16_t>(nearest), plot->ScaleWidth(), 500));
        // The guide is drawn over the plot, never into its record.
        QCOMPARE(plot->Record().size(), std::size_t(500));

        // One deme: the all-demes plot holds no run and reads nothing.
        w.LoadExample("4");
        w.ClickStart();
        QCOMPARE(readout::At(w.form->Plot(1), middle), QString());
        QVERIFY(!w.form->Plot(1)->GuideX());
    }

    void guideGoesWhenTheMenuClosesOffThePlot_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("an item") << int(Qt::Key_D);
    }
    // A menu opened near the plot's right edge covers the table; however it
    // closes with the pointer there, the guide goes with the pointer.
    void guideGoesWhenTheMenuClosesOffThePlot()
    {
        QFETCH(int, key);
        driver::Quorda w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        forms::PictureBox* plot = w.form->Plot(0);
        const int x = int(plot->ScaleWidth()) - 2;
        QVERIFY(!readout::At(plot, x).isEmpty());
        QVERIFY(plot->GuideX());
        forms::TextBox* table = w.form->Table(0);
        const QPoint overTable = table->mapToGlobal(table->rect().center());
        // The menu of a right-click there: the button's release has come
        // before the pointer moves on, as on screen.
        const QPoint at(1 + x, plot->height() / 2);
        const QStringList items = contextmenu::Answer(
            [&] {
                QContextMenuEvent click(QContextMenuEvent::Mouse, at, plot->mapToGlobal(at));
                QCoreApplication::sendEvent(plot, &click);
            },
            static_cast<Qt::Key>(key), [&] { QCursor::setPos(overTable); });
        QVERIFY(!items.contains(QStringLiteral("no menu")));
        QVERIFY(!plot->GuideX());
        // Back over the plot, the guide shows again.
        QVERIFY(!readout::At(plot, x).isEmpty());
        QVERIFY(plot->GuideX());
    }

    void descriptionsSummariseTheRun()
    {
        driver::Quorda w;
        QVERIFY(w.Show());
        QCOMPARE(w.form->Plot(0)->accessibleDescription(), QStringLiteral("Empty"));
        w.LoadExample("1");
        w.ClickStart();
        const QString deme1 = w.form->Plot(0)->accessibleDescription();
        QVERIFY2(deme1.startsWith("Frequency of C in deme 1 over 500 generations: 0.7500 at the start, 0.9993 at "
                                  "generation 500"),
                 qPrintable(deme1));
        QVERIFY(w.form->Plot(1)->accessibleDescription().startsWith("Mean frequency of C in all demes over 500"));
        QCOMPARE(w.form->Plot(0)->accessibleName(), QStringLiteral("In deme 1"));
    }

    // The # line names every input as the run used it, from the values read,
    // never from a field's raw text: a run can be repeated from it.
    void parameterLineRepeatsTheRun()
    {
        driver::Quorda w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.Enter(field::GenerationCount, "250.5");
        w.Enter(field::FirstDeme + 1, "0,25");
        // Written by an assistive technology, the field keeps a tab and more.
        w.form->StartButton()->setFocus(Qt::TabFocusReason);
        QVERIFY(WriteAsAssistiveTechnology(w.Field(field::SValue), QStringLiteral("0.3\tand more")));
        w.ClickStart();
        QCOMPARE(w.TableLines(0).size(), std::size_t(251));
        QCOMPARE(contextmenu::RightClick(w.form->Plot(0), Qt::Key_D).first(), QStringLiteral("Copy &graph"));
        const QString first = readout::ClipboardLines().first();
        QCOMPARE(first, QStringLiteral("# QUORDA: demes 2, start 0.75, 0.25, f 0.01, S' 0.01, ML[C] 0.9, S 0.3, generations 250"));
        for (const QChar c : first)
            QVERIFY(c.unicode() >= 32);
    }

};

QTEST_MAIN(ResultsTest)
#include "resultstest.moc"
