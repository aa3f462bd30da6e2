// A QUORDA table written from the command line against the real window after
// the same entries: the # line as the window's "Copy data" writes it, and
// every number of both of the window's tables.
#include "support/windowdriver.h"

#include "diffusion/runtexts.h"

#include "support/contextmenu.h"
#include "support/readout.h"

namespace {

using Entries = QList<QPair<QString, QString>>;

// The field that an option fills.
std::int16_t FieldOf(const QString& option)
{
    using namespace diffusion::field;
    // Option names to field numbers. "example" and "frequencies" are absent because Enter()
    // handles them itself; an unknown name gives -1.
    static const QMap<QString, std::int16_t> fields = {{"demes", DemeCount}, {"f", DiffusionRate},
                                                      {"s-prime", SPrime},   {"mlc", MLC},
                                                      {"s", SValue},         {"generations", GenerationCount}};
    return fields.value(option, -1);
}

// Types the entries into the window as a user would: the example number,
// then each field, the frequencies into the fields of demes 1, 2, ...
void Enter(driver::Quorda& w, const Entries& entries)
{
    // Order matters: the example comes first in the rows that use one, and the later entries then
    // change single values of it.
    for (const auto& [option, value] : entries) {
        if (option == "example") {
            w.LoadExample(value);
        } else if (option == "frequencies") {
            const QStringList items = value.split(',');
            for (int d = 0; d < items.size(); ++d)
                w.Enter(static_cast<std::int16_t>(diffusion::field::FirstDeme + d), items[d]);
        } else {
            w.Enter(FieldOf(option), value);
        }
    }
}

QStringList Words(const std::string& line)
{
    // Table columns are padded with runs of spaces, so empty parts are dropped to leave just the
    // numbers.
    return QString::fromStdString(line).split(' ', Qt::SkipEmptyParts);
}

} // namespace

// Each row's entries go two ways, through TableRun() and through a driven window, and the two
// results are compared as text, digit for digit.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void tableIsTheWindowsRun_data()
    {
        QTest::addColumn<Entries>("entries");
        // The number of demes the run ends up with, which can differ from the entry: "2.5" is
        // expected to run as 2.
        QTest::addColumn<int>("demes");
        QTest::newRow("set 1") << Entries{{"example", "1"}} << 2;
        QTest::newRow("set 2, ten demes") << Entries{{"example", "2"}} << 10;
        QTest::newRow("set 4, one deme") << Entries{{"example", "4"}} << 1;
        QTest::newRow("set 3 with fewer demes and other values")
            << Entries{{"example", "3"},        {"demes", "3"}, {"frequencies", "0.9,0.1,0.4"},
                       {"generations", "150"}, {"s", "0.45"}, {"f", "0.08"}}
            << 3;
        QTest::newRow("decimal commas") << Entries{{"example", "1"}, {"f", "0,05"}, {"mlc", "0,95"}} << 2;
        QTest::newRow("values beyond their bounds")
            << Entries{{"example", "5"}, {"s-prime", "0.5"}, {"generations", "99.5"}, {"demes", "2.5"},
                       {"frequencies", "1.5,-0.2"}, {"f", "0.02"}}
            << 2;
        QTest::newRow("every value given")
            << Entries{{"demes", "2"}, {"frequencies", "0.6,0.2"}, {"f", "0.02"}, {"s-prime", "0.01"},
                       {"mlc", "0.9"}, {"s", "0.3"}, {"generations", "100"}}
            << 2;
    }

    void tableIsTheWindowsRun()
    {
        QFETCH(Entries, entries);
        QFETCH(int, demes);
        OptionValues values;
        for (const auto& [option, value] : entries)
            values[option.toStdString()] = value.toStdString();
        const TableOutcome outcome = TableRun(diffusion::Commands(), values);
        QVERIFY2(outcome.error.empty(), outcome.error.c_str());
        // Skipping empty parts drops the one after the final line end, so the size counts real
        // lines.
        const QStringList table = QString::fromStdString(outcome.table).split('\n', Qt::SkipEmptyParts);

        driver::Quorda w;
        QVERIFY(w.Show());
        Enter(w, entries);
        w.ClickStart();
        QVERIFY(w.messages.empty());
        w.form->Table(0)->setFocus(Qt::TabFocusReason);
        contextmenu::ShiftF10(w.form->Table(0), Qt::Key_D);
        // value(0) gives an empty string for a missing line, so the comparison fails instead of
        // reading out of range.
        QCOMPARE(table.value(0), readout::ClipboardLines().value(0));

        const auto deme1 = w.TableLines(0);
        const auto mean = w.TableLines(1);
        // The written table has the # line on top, so line g of the window's table is line g + 1
        // here. For 100 generations that is 101 lines against 102.
        QCOMPARE(table.size(), static_cast<int>(deme1.size()) + 1);
        // Several demes give five columns, hence four tabs: the generation, two numbers for deme 1
        // and two from the second table. One deme has no second table and gives three columns.
        QCOMPARE(table.value(1).count('\t'), demes > 1 ? 4 : 2);
        QCOMPARE(mean.empty(), demes == 1);
        for (std::size_t g = 1; g < deme1.size(); ++g) {
            QStringList expected = Words(deme1[g]);
            // mid(1) drops the generation number, which the first table has already supplied.
            if (demes > 1)
                expected += Words(mean.at(g)).mid(1);
            QCOMPARE(table[static_cast<int>(g) + 1].split('\t'), expected);
        }
    }
};

QTEST_MAIN(CommandLineTest)
#include "commandlinetest.moc"
