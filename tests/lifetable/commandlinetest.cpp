// A BRISEL table written from the command line against the real window after
// the same entries: the whole text against the window's "Copy data", and
// every number against the window's table.
#include "support/windowdriver.h"

#include "lifetable/runtexts.h"

#include "support/contextmenu.h"
#include "support/readout.h"

namespace {

using Entries = QList<QPair<QString, QString>>;

// A name's position is the index of its field in the window, so "t-genes" fills field 2; the order
// must follow the window's.
const QStringList kParameterOptions = {"wild-mortality", "captive-mortality", "t-genes", "mutation-rate", "length"};
// Positions double as indexes of the unit's option buttons: "years" clicks the first, index 0.
const QStringList kUnits = {"years", "months", "days", "hours", "undefined"};

// Enters the options into the window as a user would: the example number,
// the fields, then clicks on the curves' boxes and the unit's option.
void Enter(driver::Brisel& w, const Entries& entries)
{
    // Entries apply in list order. A row that names an example puts it first, so the later entries
    // replace values the example has filled in.
    for (const auto& [option, value] : entries) {
        if (option == "example") {
            w.LoadExample(value);
        } else if (option == "curves") {
            const QStringList shown = value.split(',');
            for (std::int16_t i = 0; i < 4; ++i) {
                // A click toggles a box, so only boxes in the wrong state are clicked. Options
                // count curves from 1 and boxes from 0: "1,4" wants boxes 0 and 3 on, 1 and 2 off.
                if ((w.form->Check1(i)->Value() == 1) != shown.contains(QString::number(i + 1)))
                    QTest::mouseClick(w.form->Check1(i), Qt::LeftButton);
            }
        } else if (option == "unit") {
            QTest::mouseClick(w.form->Option1(static_cast<std::int16_t>(kUnits.indexOf(value))), Qt::LeftButton);
        } else {
            w.Enter(static_cast<std::int16_t>(kParameterOptions.indexOf(option)), value);
        }
    }
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void tableIsTheWindowsRun_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("notice");
        QTest::newRow("set 1") << Entries{{"example", "1"}} << QString();
        // The row sets no unit: the hours come with the example itself.
        QTest::newRow("set 3, in hours") << Entries{{"example", "3"}} << QString();
        QTest::newRow("set 6, without curve 3") << Entries{{"example", "6"}} << QString();
        // The length goes to both sides as the text "100.7", so both must round it alike for the
        // row counts to match.
        QTest::newRow("set 2 with other values, curves and unit")
            << Entries{{"example", "2"}, {"t-genes", "50"}, {"length", "100.7"}, {"curves", "1,4"}, {"unit", "years"}}
            << QString();
        // The bound is a notice on the command line but no message in the window, which is why the
        // message check below looks for "Warning".
        QTest::newRow("decimal commas and a bound")
            << Entries{{"example", "1"}, {"wild-mortality", "0,2"}, {"mutation-rate", "0,00002"}, {"t-genes", "600"}}
            << "--t-genes: \"600\" is above the range 0 to 500; 500 used";
        QTest::newRow("every value given, both mortalities alike")
            << Entries{{"wild-mortality", "0.1"}, {"captive-mortality", "0.1"}, {"t-genes", "5"},
                       {"mutation-rate", "0.00001"}, {"length", "30"}}
            << "Warning: mortality in the wild = mortality in captivity!";
    }

    void tableIsTheWindowsRun()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, notice);
        OptionValues values;
        for (const auto& [option, value] : entries)
            values[option.toStdString()] = value.toStdString();
        const TableOutcome outcome = TableRun(lifetable::Commands(), values);
        QVERIFY2(outcome.error.empty(), outcome.error.c_str());
        QCOMPARE(outcome.notices.size(), notice.isEmpty() ? 0U : 1U);
        if (!notice.isEmpty())
            QCOMPARE(QString::fromStdString(outcome.notices[0]), notice);

        driver::Brisel w;
        QVERIFY(w.Show());
        Enter(w, entries);
        w.ClickStart();
        QCOMPARE(w.messages.size(), notice.startsWith("Warning") ? 1U : 0U);
        // The table needs the focus first, because Shift+F10 is a key press that opens the focused
        // control's menu; D then picks "Copy data".
        w.form->DispTxt()->setFocus(Qt::TabFocusReason);
        contextmenu::ShiftF10(w.form->DispTxt(), Qt::Key_D);
        const QStringList table = QString::fromStdString(outcome.table).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(table, readout::ClipboardLines());

        const QStringList shown = QString::fromStdString(w.TableText()).split("\r\n", Qt::SkipEmptyParts);
        int firstRow = 0;
        // Skips the lines above the column header, whose number differs with the run.
        while (firstRow < table.size() && !table[firstRow].startsWith("Time\t"))
            ++firstRow;
        ++firstRow; // after the header
        // The window's table has one header line, hence the 1 taken off.
        QCOMPARE(table.size() - firstRow, shown.size() - 1);
        // A curve that is off leaves blanks in the window's line, which SkipEmptyParts drops. The
        // split at tabs keeps empty parts, so the written table must omit that column, not leave
        // it empty.
        for (int row = 1; row < shown.size(); ++row)
            QCOMPARE(table[firstRow + row - 1].split('\t'), shown[row].split(' ', Qt::SkipEmptyParts));
    }
};

QTEST_MAIN(CommandLineTest)
#include "commandlinetest.moc"
