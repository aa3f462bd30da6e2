// Each program's table as its command line writes it, against its real
// window after the same entries: the # lines as the window's "Copy data"
// writes them, the notices and messages, and every number of the window's
// tables. Each row names its program.
#include "support/windowdriver.h"

#include "diffusion/runtexts.h"
#include "lifetable/runtexts.h"

#include "support/contextmenu.h"
#include "support/readout.h"

namespace {

using Entries = QList<QPair<QString, QString>>;

using driver::kBrisel;
using driver::kQuorda;
using driver::Row;

// The field that an option fills: the first of a row for a list.
std::int16_t FieldOf(const QString& program, const QString& option)
{
    using namespace diffusion::field;
    // A list's option maps to the first field of its row, and Enter adds each item's index to it:
    // "0.9,0.1,0.4" goes to FirstDeme, FirstDeme + 1 and FirstDeme + 2.
    static const QMap<QString, std::int16_t> quorda = {
        {"demes", DemeCount}, {"frequencies", FirstDeme}, {"f", DiffusionRate},          {"s-prime", SPrime},
        {"mlc", MLC},         {"s", SValue},              {"generations", GenerationCount}};
    // "curves" and "unit" are absent because Click takes them before Enter asks for a field.
    static const QMap<QString, std::int16_t> brisel = {
        {"wild-mortality", 0}, {"captive-mortality", 1}, {"t-genes", 2}, {"mutation-rate", 3}, {"length", 4}};
    // An option in neither map gives -1, which Enter turns into a test failure naming the option.
    return (program == kQuorda ? quorda : brisel).value(option, -1);
}

// The options that fill a row of fields, an item a field.
bool IsList(const QString& option)
{
    return option == QLatin1String("frequencies");
}

// The options given by a click rather than a field: BRISEL's curves, by the
// boxes ticked, and its unit, by the option chosen.
bool Click(driver::Quorda&, const QString&, const QString&)
{
    // Present so that the Enter template compiles for both windows: false sends the option on to
    // FieldOf.
    return false;
}

bool Click(driver::Brisel& w, const QString& option, const QString& value)
{
    if (option == QLatin1String("curves")) {
        const QStringList shown = value.split(',');
        for (std::int16_t i = 0; i < 4; ++i) {
            // The option counts curves from 1, the boxes from 0. A click toggles, so only a box
            // whose state differs from the wanted one is clicked: with "1,4", boxes 0 and 3 end
            // ticked, and box 1 is clicked only if it was ticked before.
            if ((w.form->Check1(i)->Value() == 1) != shown.contains(QString::number(i + 1)))
                QTest::mouseClick(w.form->Check1(i), Qt::LeftButton);
        }
        return true;
    }
    if (option == QLatin1String("unit")) {
        // The order must be that of the Option1 buttons, since a unit's position is the button's
        // index: "years" is 0, "undefined" is 4.
        static const QStringList units = {"years", "months", "days", "hours", "undefined"};
        QTest::mouseClick(w.form->Option1(static_cast<std::int16_t>(units.indexOf(value))), Qt::LeftButton);
        return true;
    }
    return false;
}

// Enters the options into the window as a user would: the example number,
// each field (a list's items into the fields of its row), the clicks.
template <class W>
void Enter(W& w, const QString& program, const Entries& entries)
{
    // Entries are applied in the order given, so "example" has to come first in its row: the
    // entries after it then replace single values of the loaded set.
    for (const auto& [option, value] : entries) {
        if (option == QLatin1String("example")) {
            w.LoadExample(value);
        } else if (!Click(w, option, value)) {
            const std::int16_t field = FieldOf(program, option);
            // On failure this returns from Enter alone, so the caller has to ask whether the test
            // has failed before it goes on.
            QVERIFY2(field >= 0, qPrintable(option));
            // Only a list is split at commas. Any other value stays whole, so a decimal comma such
            // as "0,05" reaches its field as typed.
            const QStringList items = IsList(option) ? value.split(',') : QStringList{value};
            for (qsizetype d = 0; d < items.size(); ++d)
                w.Enter(static_cast<std::int16_t>(field + d), items[d]);
        }
    }
}

// Dropping empty parts makes runs of padding spaces between the window's columns count as one
// separator.
QStringList Words(const std::string& line)
{
    return QString::fromStdString(line).split(' ', Qt::SkipEmptyParts);
}

} // namespace

// Runs the same entries through TableRun and through a real window, then compares the two as text.
// A new case needs only a row in the _data function, which Qt Test calls before the test itself.
class TableTest : public QObject {
    Q_OBJECT

private slots:
    void tableIsTheWindowsRun_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<QStringList>("messages"); // of the window's run
        // Also the index of the header among the table's lines, as those are counted from 0.
        QTest::addColumn<int>("heads");            // the # lines before the header
        // Includes the step's column. For QUORDA each filled output adds two: 1 + 2 + 2 = 5 with
        // both, 3 with deme 1 only. For BRISEL the number follows the curves shown: 4 without
        // curve 3, 3 with curves 1 and 4 alone.
        QTest::addColumn<int>("columns");
        // Its length also sets how many of the window's tables are read; a false entry demands
        // that the table be empty.
        QTest::addColumn<QList<bool>>("filled");   // each of the window's tables
        // Whether "Copy data" of the first output gives the whole table, or
        // only the same # line.
        QTest::addColumn<bool>("whole");
        const QList<bool> bothOutputs{true, true};
        const QList<bool> deme1Only{true, false};
        Row(kQuorda, "set 1") << Entries{{"example", "1"}} << QStringList{} << QStringList{} << 1 << 5 << bothOutputs
                              << false;
        Row(kQuorda, "set 2, ten demes") << Entries{{"example", "2"}} << QStringList{} << QStringList{} << 1 << 5
                                         << bothOutputs << false;
        Row(kQuorda, "set 4, one deme") << Entries{{"example", "4"}} << QStringList{} << QStringList{} << 1 << 3
                                        << deme1Only << false;
        Row(kQuorda, "set 3 with fewer demes and other values")
            << Entries{{"example", "3"},        {"demes", "3"}, {"frequencies", "0.9,0.1,0.4"},
                       {"generations", "150"}, {"s", "0.45"}, {"f", "0.08"}}
            << QStringList{} << QStringList{} << 1 << 5 << bothOutputs << false;
        Row(kQuorda, "decimal commas") << Entries{{"example", "1"}, {"f", "0,05"}, {"mlc", "0,95"}} << QStringList{}
                                       << QStringList{} << 1 << 5 << bothOutputs << false;
        // The command line reports each value it moves to a bound, one notice per list item, while
        // the window is expected to show no message. The tables must still agree, so both sides
        // have to run with the same bounded values.
        Row(kQuorda, "values beyond their bounds")
            << Entries{{"example", "5"}, {"s-prime", "0.5"}, {"generations", "99.5"}, {"demes", "2.5"},
                       {"frequencies", "1.5,-0.2"}, {"f", "0.02"}}
            << QStringList{"--s-prime: \"0.5\" is above the range 0.01 to 0.2; 0.2 used",
                           "--generations: \"99.5\" is below the range 100 to 5000; 100 used",
                           "--frequencies: \"1.5\" is above the range 0 to 1; 1 used",
                           "--frequencies: \"-0.2\" is below the range 0 to 1; 0 used"}
            << QStringList{} << 1 << 5 << bothOutputs << false;
        Row(kQuorda, "every value given")
            << Entries{{"demes", "2"}, {"frequencies", "0.6,0.2"}, {"f", "0.02"}, {"s-prime", "0.01"},
                       {"mlc", "0.9"}, {"s", "0.3"}, {"generations", "100"}}
            << QStringList{} << QStringList{} << 1 << 5 << bothOutputs << false;
        // The # line of the parameters and the one of the 1% mark.
        const QList<bool> one{true};
        Row(kBrisel, "set 1") << Entries{{"example", "1"}} << QStringList{} << QStringList{} << 2 << 5 << one << true;
        Row(kBrisel, "set 3, in hours") << Entries{{"example", "3"}} << QStringList{} << QStringList{} << 2 << 5 << one
                                        << true;
        Row(kBrisel, "set 6, without curve 3") << Entries{{"example", "6"}} << QStringList{} << QStringList{} << 2 << 4
                                               << one << true;
        Row(kBrisel, "set 2 with other values, curves and unit")
            << Entries{{"example", "2"}, {"t-genes", "50"}, {"length", "100.7"}, {"curves", "1,4"}, {"unit", "years"}}
            << QStringList{} << QStringList{} << 2 << 3 << one << true;
        Row(kBrisel, "decimal commas and a bound")
            << Entries{{"example", "1"}, {"wild-mortality", "0,2"}, {"mutation-rate", "0,00002"}, {"t-genes", "600"}}
            << QStringList{"--t-genes: \"600\" is above the range 0 to 500; 500 used"} << QStringList{} << 2 << 5 << one
            << true;
        const QString warning = QStringLiteral("Warning: mortality in the wild = mortality in captivity!");
        // Unlike a value out of bounds, this warning is expected on both sides: as a notice of the
        // command line and as a message of the window.
        Row(kBrisel, "every value given, both mortalities alike")
            << Entries{{"wild-mortality", "0.1"}, {"captive-mortality", "0.1"}, {"t-genes", "5"},
                       {"mutation-rate", "0.00001"}, {"length", "30"}}
            << QStringList{warning} << QStringList{warning} << 2 << 5 << one << true;
    }

    void tableIsTheWindowsRun()
    {
        QFETCH(QString, program);
        QFETCH(Entries, entries);
        QFETCH(QStringList, notices);
        QFETCH(QStringList, messages);
        QFETCH(int, heads);
        QFETCH(int, columns);
        QFETCH(QList<bool>, filled);
        QFETCH(bool, whole);
        OptionValues values;
        for (const auto& [option, value] : entries)
            values[option.toStdString()] = value.toStdString();
        const TableOutcome outcome =
            TableRun(program == kQuorda ? diffusion::Commands() : lifetable::Commands(), values);
        QVERIFY2(outcome.error.empty(), outcome.error.c_str());
        QStringList given;
        for (const std::string& notice : outcome.notices)
            given << QString::fromStdString(notice);
        QCOMPARE(given, notices);
        // Skipping empty parts drops the piece after a final line break, so that the size is the
        // number of written lines.
        const QStringList table = QString::fromStdString(outcome.table).split('\n', Qt::SkipEmptyParts);

        driver::ForProgram(program, [&]<class W>() {
            W w;
            QVERIFY(w.Show());
            Enter(w, program, entries);
            // A failed check inside Enter has only left that function; without this the run would
            // start on half-filled fields.
            if (QTest::currentTestFailed())
                return;
            w.ClickStart();
            QStringList shown;
            for (const std::string& message : w.messages)
                shown << QString::fromStdString(message);
            QCOMPARE(shown, messages);
            // ShiftF10 sends its key to the focused control, so the table needs the focus first; D
            // then answers the menu.
            w.Table(0)->setFocus(Qt::TabFocusReason);
            contextmenu::ShiftF10(w.Table(0), Qt::Key_D);
            const QStringList copied = readout::ClipboardLines();
            QCOMPARE(table.value(0), copied.value(0));
            if (whole)
                QCOMPARE(table, copied);

            // The header, with the step's column, then a row per step with
            // the numbers of every table in use, side by side.
            std::vector<std::vector<std::string>> lines;
            for (qsizetype k = 0; k < filled.size(); ++k) {
                lines.push_back(w.TableLines(static_cast<std::int16_t>(k)));
                QCOMPARE(lines.back().empty(), !filled[k]);
            }
            QCOMPARE(table.value(heads).count('\t') + 1, columns);
            const QString header = program == kQuorda ? QStringLiteral("Generation\t") : QStringLiteral("Time\t");
            QVERIFY2(table.value(heads).startsWith(header), qPrintable(table.value(heads)));
            // lines[0] counts its own header, so the sum covers the # lines, the header and the
            // steps: 1 # line and 101 entries make 102. Passing this check also keeps the index
            // into table below within range.
            QCOMPARE(table.size(), heads + static_cast<int>(lines[0].size()));
            // Entry 0 is the window's header, which is not compared word by word.
            for (std::size_t step = 1; step < lines[0].size(); ++step) {
                QStringList expected = Words(lines[0][step]);
                for (std::size_t k = 1; k < lines.size(); ++k) {
                    // Each further table repeats the step in its first word, so mid(1) drops it:
                    // three words from the first table and two from the second make the five
                    // columns.
                    if (filled[qsizetype(k)])
                        expected += Words(lines[k].at(step)).mid(1);
                }
                // Step 1 follows the header, at index 2 with one # line. The comparison is of
                // text, so the digits written must match, not just the values.
                QCOMPARE(table[heads + static_cast<int>(step)].split('\t'), expected);
            }
        });
    }
};

// Supplies main with the application object that the real windows need.
QTEST_MAIN(TableTest)
#include "tabletest.moc"
