// The menus of both programs' plots and tables on their real windows: every
// item but Help off once the outputs are cleared, and a field being edited
// left as it is by opening them and copying. Each row names its program.
#include "support/windowdriver.h"

#include "support/contextmenu.h"
#include "support/readout.h"

#include <QClipboard>

namespace {

using driver::kBrisel;
using driver::kQuorda;
using driver::Row;

const QStringList kPlotMenu = {"Copy &graph", "Copy &data", "&Keep this run", "&Forget kept runs (off)",
    "&Save graph as…", "Save data &as…", "&Print graph…", "&Zoom", "&Help"};
const QStringList kPlotMenuOff = {"Copy &graph (off)", "Copy &data (off)", "&Keep this run (off)",
    "&Forget kept runs (off)", "&Save graph as… (off)", "Save data &as… (off)", "&Print graph… (off)", "&Zoom", "&Help",
    "still open"};

// A plot's menu: the plot of all demes has its own item after the kept
// runs', off with the outputs.
QStringList PlotMenu(const QString& program, int output, bool off)
{
    QStringList menu = off ? kPlotMenuOff : kPlotMenu;
    if (program == kQuorda && output == 1)
        menu.insert(4, off ? QStringLiteral("Show &every deme (off)") : QStringLiteral("Show &every deme"));
    return menu;
}

} // namespace

class MenuTest : public QObject {
    Q_OBJECT

private slots:
    // Leaving a field clears the outputs: nothing is left to copy.
    void nothingToCopyOnceTheOutputsAreCleared_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("field"); // left after the run
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("keys"); // answering each plot's menu
        Row(kQuorda, "S'") << int(diffusion::field::SPrime) << "0.02" << QList<int>{Qt::Key_D, Qt::Key_G};
        Row(kBrisel, "mutation rate") << 3 << "0.00002" << QList<int>{Qt::Key_G};
    }
    void nothingToCopyOnceTheOutputsAreCleared()
    {
        QFETCH(QString, program);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QList<int>, keys);
        driver::ForProgram(program, [&]<class W>() {
            W w;
            QVERIFY(w.Show());
            w.LoadExample("1");
            w.ClickStart();
            w.Enter(std::int16_t(field), text);
            QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
            for (qsizetype k = 0; k < keys.size(); ++k)
                QCOMPARE(contextmenu::RightClick(w.Plot(std::int16_t(k)), Qt::Key(keys[k])), PlotMenu(program, int(k), true));
            QVERIFY(contextmenu::RightClick(w.Table(0), Qt::Key_D).contains("Copy &data (off)"));
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
            QCOMPARE(w.Plot(0)->accessibleDescription(), QStringLiteral("Empty"));
        });
    }

    // Opening the menus and copying leave the field being edited as it is:
    // no LostFocus, no range check, nothing cleared.
    void menusLeaveTheFieldBeingEdited_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed"); // out of its range
        QTest::addColumn<QString>("bounded");
        QTest::addColumn<int>("copied"); // the output whose data is copied
        QTest::addColumn<int>("copiedLines");
        QTest::addColumn<int>("tableLines");
        Row(kQuorda, "generations") << int(diffusion::field::GenerationCount) << "99999" << "5000" << 1 << 502 << 501;
        Row(kBrisel, "wild mortality") << 0 << "0.95" << "0.8" << 0 << 73 << 71;
    }
    void menusLeaveTheFieldBeingEdited()
    {
        QFETCH(QString, program);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, bounded);
        QFETCH(int, copied);
        QFETCH(int, copiedLines);
        QFETCH(int, tableLines);
        const auto i = std::int16_t(field);
        driver::ForProgram(program, [&]<class W>() {
            W w;
            QVERIFY(w.Show());
            w.LoadExample("1");
            w.ClickStart();
            w.Type(i, typed);
            forms::EntryField* typing = w.Field(i);
            QCOMPARE(contextmenu::RightClick(w.Plot(0), Qt::Key_Escape), kPlotMenu);
            QVERIFY(!contextmenu::RightClick(w.Table(0), Qt::Key_Escape).contains("no menu"));
            QCOMPARE(contextmenu::RightClick(w.Plot(std::int16_t(copied)), Qt::Key_D), PlotMenu(program, copied, false));
            QCOMPARE(readout::ClipboardLines().size(), copiedLines);
            // The window's focus stays in the field (the offscreen platform
            // does not make the window active again once a menu has closed).
            QCOMPARE(w.form->focusWidget(), static_cast<QWidget*>(typing));
            QCOMPARE(QString::fromStdString(w.Text(i)), typed);
            QCOMPARE(w.TableLines(0).size(), std::size_t(tableLines));
            QVERIFY(w.HoldsRun());
            QCOMPARE(QString::fromStdString(w.Text(w.form->Program().fields.example)), QStringLiteral("1"));
            w.form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
            QVERIFY(typing->hasFocus());
            // Leaving it now runs the range check as ever.
            w.Leave(i);
            QCOMPARE(QString::fromStdString(w.Text(i)), bounded);
            QVERIFY(!w.HoldsRun());
        });
    }
};

QTEST_MAIN(MenuTest)
#include "menutest.moc"
