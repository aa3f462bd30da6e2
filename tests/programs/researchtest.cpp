// Research output of both programs, without a window and from a command
// line into the window: every deme's columns against a computation of the
// model written here, the one-line summaries against the window's tables,
// sweeps (decimal values, grids, threads, shares), the errors, the files as
// data tools read them, and the window opened with the entries typed in.
#include "support/windowdriver.h"

#include "diffusion/runtexts.h"
#include "lifetable/runtexts.h"

#include "scriptedrun.h"
#include "sweep.h"

#include "support/contextmenu.h"
#include "support/dialogseams.h"
#include "support/readout.h"
#include "support/savedfiles.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

using driver::kBrisel;
using driver::kQuorda;
using driver::Row;
using namespace savedfiles;

namespace {

using Options = QList<QPair<QString, QString>>;

// Chooses the set of commands that Scripted and the window test work with. Any name but kQuorda
// gives those of the life table program.
ProgramCommands CommandsOf(const QString& program)
{
    return program == kQuorda ? diffusion::Commands() : lifetable::Commands();
}

// What a run without a window writes: the output, or the error.
struct Written {
    QString out;
    QStringList notices;
    // Empty after a run that worked. The tests look at it before the output, so that a refused run
    // is reported by its own message and not by a missing table.
    QString error;
};

// Does in this process what a command line without a window does: fills a request from the
// arguments, runs it and collects text, notices and error. Options are pairs of a name without its
// dashes and a value as typed, so the programs' own reading of numbers is part of what is tested.
Written Scripted(const QString& program, const Options& options, bool summary = false,
                 const QStringList& sweeps = {}, const QStringList& switches = {}, const QString& jobs = {},
                 const QString& part = {})
{
    ScriptedRequest request;
    // Values are stored by option name, so of two pairs with the same name the later one counts.
    for (const auto& [option, value] : options)
        request.values[option.toStdString()] = value.toStdString();
    for (const QString& sweep : sweeps)
        request.sweeps.push_back(sweep.toStdString());
    for (const QString& own : switches)
        request.choice.switches.push_back(own.toStdString());
    request.summary = summary;
    // Left unset when empty, so that the run uses its own default and an empty text is not taken
    // for a value that was given. The share below is treated the same way.
    if (!jobs.isEmpty())
        request.jobs = jobs.toStdString();
    if (!part.isEmpty())
        request.part = part.toStdString();
    const ProgramCommands commands = CommandsOf(program);
    const ScriptedRun run(commands, request);
    Written written;
    written.error = QString::fromStdString(run.Error());
    for (const std::string& notice : run.Notices())
        written.notices << QString::fromStdString(notice);
    std::string out;
    // The output may come in any number of pieces; they are joined in the order of arrival. This
    // is called after an error too, which lets sweepErrors check that nothing is written then.
    run.Write([&out](const std::string& text) {
        out += text;
        return true;
    });
    written.out = QString::fromStdString(out);
    return written;
}

// Empty lines are skipped but empty cells are kept: "1\t\t2" gives three cells. Columns stay in
// place in rows where a value does not apply, which the sweep and summary tests rely on.
QList<QStringList> Records(const QString& text)
{
    QList<QStringList> records;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
        records << line.split('\t');
    return records;
}

// The lines of a table without the # lines.
QList<QStringList> DataRecords(const QString& text)
{
    // Only # lines at the top are removed; the loop stops at the header, so a # line further down
    // would stay and show up as a wrong record. Splitting a line gives at least one cell, so
    // front() has something to return.
    QList<QStringList> records = Records(text);
    while (!records.isEmpty() && records.front().front().startsWith('#'))
        records.removeFirst();
    return records;
}

// Ten decimals, as the tables write their frequencies: 0.5 becomes 0.5000000000. Comparing the
// texts then checks the rounding and the format along with the value.
QString Fixed(double value)
{
    return QString::number(value, 'f', 10);
}

// The deme model as the program's help gives it, for every deme, written
// here without the program's code: C and C' of each deme after each
// generation.
std::vector<std::vector<std::pair<double, double>>> ModelOfEveryDeme(int n, std::vector<double> c, double f,
                                                                     double sPrime, double mlc, double s,
                                                                     int generations)
{
    // C' starts as the rest to 1, so the two frequencies of a deme add up to 1 before the first
    // generation.
    std::vector<double> cPrime(c.size());
    for (std::size_t d = 0; d < c.size(); ++d)
        cPrime[d] = 1 - c[d];
    std::vector<std::vector<std::pair<double, double>>> out;
    // The starting frequencies are not part of the result: the first entry holds generation 1, so
    // generation g is found at g - 1.
    for (int g = 1; g <= generations; ++g) {
        for (int d = 0; d < n; ++d) {
            // Selection within the deme. For set 1's first deme with C 0.75, S' 0.01, ML[C] 0.9
            // and S 0.3, the factor is 0.0333 * 0.75 + 0.99 = 1.015, and C becomes 0.76125 before
            // it is scaled.
            c[d] = ((((1 / mlc) - 1) * s) * c[d] + (1 - sPrime)) * c[d];
            // C' must still hold the value from before selection here, as the sum is what C is
            // scaled by: 0.76125 / (0.25 + 0.76125) gives 0.75278. Updating C' first would change
            // the result.
            c[d] = c[d] / (cPrime[d] + c[d]);
            cPrime[d] = 1 - c[d];
        }
        // A single deme has no partner to exchange with, so f has no effect on it.
        if (n > 1) {
            // Gains and losses are gathered apart and applied after the loops. Changing c at once
            // would let the demes handled later send out frequencies that already contain this
            // generation's arrivals.
            std::vector<double> dc(n, 0.0);
            std::vector<double> dcp(n, 0.0);
            for (int i = 0; i < n; ++i) {
                const double outC = f * c[i];
                const double outCp = f * cPrime[i];
                for (int j = 0; j < n; ++j) {
                    if (j == i)
                        continue;
                    // A deme loses this amount once for every other deme, not once in all: with
                    // ten demes and f 0.01 it gives away nine times 0.01, or 9 percent, of its C.
                    dc[i] = dc[i] - outC;
                    dc[j] = outC + dc[j];
                    dcp[i] = dcp[i] - outCp;
                    dcp[j] = outCp + dcp[j];
                }
            }
            for (int d = 0; d < n; ++d) {
                // What a deme loses in C and C' together equals what it gains, as each pair adds
                // up to 1, so t is 1 apart from rounding. Dividing by it keeps small errors from
                // building up over hundreds of generations. Floating-point sums depend on their
                // grouping, so the brackets should stay as they are.
                const double t = ((dc[d] + c[d]) + cPrime[d]) + dcp[d];
                c[d] = (dc[d] + c[d]) / t;
                cPrime[d] = (dcp[d] + cPrime[d]) / t;
            }
        }
        std::vector<std::pair<double, double>> row;
        for (int d = 0; d < n; ++d)
            row.emplace_back(c[d], cPrime[d]);
        out.push_back(std::move(row));
    }
    return out;
}

// A window's table lines as numbers: step, then its columns.
QList<QStringList> WindowRows(const std::vector<std::string>& lines)
{
    QList<QStringList> rows;
    // Starts at 1 to leave out the header, so row 0 is the first step. Runs of spaces count as one
    // separator, which drops the padding; an empty column would vanish and move those after it to
    // the left.
    for (std::size_t i = 1; i < lines.size(); ++i)
        rows << QString::fromStdString(lines[i]).split(' ', Qt::SkipEmptyParts);
    return rows;
}

// A tool's answer to a script on its standard input; none if it is not
// installed or fails.
std::optional<QString> RunTool(const QString& tool, const QStringList& arguments, const QByteArray& script)
{
    // Looked up before starting, so a tool that is not there gives no answer and no warning.
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(tool, arguments);
    process.write(script);
    // Closing the channel marks the end of the script. The tools are started to read it from
    // standard input and would otherwise wait for more.
    process.closeWriteChannel();
    // A tool that is present but cannot do the work, for instance Python without pandas, also
    // counts as no answer. Its error output goes into the test log to tell the two cases apart.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(tool), process.readAllStandardError().constData());
        return std::nullopt;
    }
    // Trimmed because the R script's cat puts a space before its line end, so both tools' answers
    // can be compared with the same text.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

// Checks each kind of output against a second source: the model written above, the window driven
// by simulated clicks, another run of the same sweep, or outside tools. Most slots take their
// cases from the _data slot before them.
class ResearchTest : public QObject {
    Q_OBJECT

private slots:
    // --every-deme: every deme's C and C' as the model computes them, deme
    // 1's and the mean's as the window's tables show them.
    void everyDemeColumns_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("demes");
        QTest::addColumn<QList<double>>("starting");
        QTest::addColumn<QList<double>>("parameters"); // f, S', ML[C], S, generations
        QTest::newRow("set 1, two demes") << "1" << 2 << QList<double>{0.75, 0} << QList<double>{0.01, 0.01, 0.9, 0.3, 500};
        QTest::newRow("set 3, ten demes")
            << "3" << 10 << QList<double>{0.5, 0.75, 0.75, 0.75, 0.75, 0.75, 0.75, 0.75, 0.75, 0.75}
            << QList<double>{0.01, 0.01, 0.9, 0.3, 500};
    }
    // Three sources meet here: the columns of --every-deme, ModelOfEveryDeme for all the demes,
    // and the window for the two tables it shows. Agreement with the window alone would leave
    // demes 2 and up unchecked.
    void everyDemeColumns()
    {
        QFETCH(QString, set);
        QFETCH(int, demes);
        QFETCH(QList<double>, starting);
        QFETCH(QList<double>, parameters);
        const Written written = Scripted(kQuorda, {{"example", set}}, false, {}, {"every-deme"});
        QVERIFY2(written.error.isEmpty(), qPrintable(written.error));
        const QList<QStringList> records = DataRecords(written.out);
        // Built in the order the columns are expected: the generation, a pair for every deme, then
        // the mean's pair, which makes 7 columns for two demes and 23 for ten.
        QStringList header{"Generation"};
        for (int d = 1; d <= demes; ++d)
            header << QStringLiteral("Deme %1 C frequency").arg(d) << QStringLiteral("Deme %1 C' frequency").arg(d);
        header << "Mean C frequency" << "Mean C' frequency";
        QCOMPARE(records.front(), header);
        const int generations = int(parameters[4]);
        QCOMPARE(records.size(), 1 + generations);
        const auto model = ModelOfEveryDeme(demes, {starting.begin(), starting.end()}, parameters[0], parameters[1],
                                            parameters[2], parameters[3], generations);
        driver::Quorda w;
        QVERIFY(w.Show());
        w.LoadExample(set);
        w.ClickStart();
        // Table 0 of the window is deme 1's and table 1 the mean's. Both rows have more than one
        // deme, so the mean is there.
        const QList<QStringList> deme1 = WindowRows(w.TableLines(0));
        const QList<QStringList> mean = WindowRows(w.TableLines(1));
        for (int g = 1; g <= generations; ++g) {
            const QStringList& record = records[g];
            QCOMPARE(record.size(), header.size());
            QCOMPARE(record[0], QString::number(g));
            for (int d = 0; d < demes; ++d) {
                // Deme d, counted from 0, has its pair at columns 1 + 2d and 2 + 2d: the second
                // deme's C is in column 3, its C' in column 4. The model's row g - 1 is generation
                // g.
                QCOMPARE(record[1 + 2 * d], Fixed(model[g - 1][d].first));
                QCOMPARE(record[2 + 2 * d], Fixed(model[g - 1][d].second));
            }
            QCOMPARE(record.mid(1, 2), deme1[g - 1].mid(1));
            // The mean follows the last deme's pair, at column 5 for two demes and column 21 for
            // ten. mid(1) drops the window's generation number, which is compared above.
            QCOMPARE(record.mid(1 + 2 * demes), mean[g - 1].mid(1));
        }
    }

    // --summary against the window's table after the same set: the inputs
    // as the # line writes them, and the results read off the table.
    void quordaSummary_data()
    {
        QTest::addColumn<QString>("set");
        QTest::newRow("set 1, two demes") << "1";
        QTest::newRow("set 2, ten demes") << "2";
        QTest::newRow("set 5, one deme, C recedes and never reaches 0.5") << "5";
        QTest::newRow("set 4, one deme, never at 0.99") << "4";
    }
    void quordaSummary()
    {
        QFETCH(QString, set);
        const Written written = Scripted(kQuorda, {{"example", set}}, true);
        QVERIFY2(written.error.isEmpty(), qPrintable(written.error));
        const QList<QStringList> records = Records(written.out);
        QCOMPARE(records.size(), 2);
        const QStringList& names = records[0];
        QCOMPARE(names.mid(0, 2), (QStringList{"demes", "start 1"}));
        // The columns "start 1" to "start 10" fill places 1 to 10 whatever the number of demes, so
        // f is at 11 and the results begin at 16. This fixed width lets summaries of different
        // deme counts share one header.
        QCOMPARE(names.mid(11, 5), (QStringList{"f", "S'", "ML[C]", "S", "generations"}));
        QCOMPARE(names.mid(16), (QStringList{"final deme 1 C", "final mean C", "first generation C >= 0.5",
                                             "first generation C >= 0.99", "lowest deme 1 C", "generation of lowest",
                                             "highest deme 1 C", "generation of highest"}));
        const QStringList& cells = records[1];
        QCOMPARE(cells.size(), names.size());
        // Finds a cell by its column's name. A name that is not in the header gives an empty text,
        // not a crash, so a misspelt name would look like an empty cell.
        const auto cell = [&](const QString& name) { return cells.value(names.indexOf(name)); };

        driver::Quorda w;
        QVERIFY(w.Show());
        w.LoadExample(set);
        w.ClickStart();
        // The inputs as the # line of Copy data names them.
        const QString line = QString::fromStdString(diffusion::RunDataText(w.form->Record(), 0)).section('\n', 0, 0);
        const int demes = int(w.form->Record().Inputs().demes);
        QCOMPARE(cell("demes"), QString::number(demes));
        QVERIFY2(line.contains(QStringLiteral("generations ") + cell("generations")), qPrintable(line));
        // Starting frequencies past the number of demes must be empty, not 0, which is a valid
        // frequency: with one deme, "start 2" to "start 10" are blank.
        for (int d = 1; d <= 10; ++d)
            QCOMPARE(cell(QStringLiteral("start %1").arg(d)).isEmpty(), d > demes);
        QCOMPARE(cell("f").isEmpty(), demes == 1);

        // The generations are found by the values the model computed (a C
        // shown as 1.0000000000 may still grow); the cells are the tables'.
        const QList<QStringList> deme1 = WindowRows(w.TableLines(0));
        const QList<QStringList> mean = WindowRows(w.TableLines(1));
        const auto& record = w.form->Record();
        // Index 1 is the mean and index 0 deme 1. The thresholds are judged on the mean when there
        // is one, and on deme 1 when it is alone.
        const auto& followed = record.Generations(demes > 1 ? 1 : 0);
        QCOMPARE(cell("final deme 1 C"), deme1.back()[1]);
        QCOMPARE(cell("final mean C"), demes > 1 ? mean.back()[1] : QString());
        for (const auto& [name, threshold] : {std::pair{QStringLiteral("first generation C >= 0.5"), 0.5},
                                              std::pair{QStringLiteral("first generation C >= 0.99"), 0.99}}) {
            // Stays empty if the threshold is not reached in the run, and the cell must then be
            // empty too, as in set 5, where C does not get to 0.5.
            QString first;
            for (const auto& values : followed) {
                if (values.c >= threshold) {
                    first = QString::number(values.generation);
                    break;
                }
            }
            QCOMPARE(cell(name), first);
        }
        std::size_t lowest = 0;
        std::size_t highest = 0;
        const auto& values = record.Generations(0);
        // Strict comparisons keep the earliest generation when a value occurs more than once, so
        // the summary has to name the first one as well. Both searches start from index 0, the
        // first generation.
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (values[i].c < values[lowest].c)
                lowest = i;
            if (values[i].c > values[highest].c)
                highest = i;
        }
        // The record and the window's table list the generations in the same order, so an index
        // found in one serves for the other, and column 0 of the row is the generation.
        QCOMPARE(cell("lowest deme 1 C"), deme1[qsizetype(lowest)][1]);
        QCOMPARE(cell("generation of lowest"), deme1[qsizetype(lowest)][0]);
        QCOMPARE(cell("highest deme 1 C"), deme1[qsizetype(highest)][1]);
        QCOMPARE(cell("generation of highest"), deme1[qsizetype(highest)][0]);
    }

    void briselSummary_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("within"); // whether the 1% time lies within the run
        QTest::newRow("set 1") << "1" << "yes";
        QTest::newRow("set 3, in hours, both t-gene curves reach 0") << "3" << "yes";
        QTest::newRow("set 6, the 1% time past the run, curve 3 not ticked") << "6" << "no";
    }
    // Reads each result of the summary a second time, from the table or the record of a window
    // that ran the same set.
    void briselSummary()
    {
        QFETCH(QString, set);
        QFETCH(QString, within);
        const Written written = Scripted(kBrisel, {{"example", set}}, true);
        QVERIFY2(written.error.isEmpty(), qPrintable(written.error));
        const QList<QStringList> records = Records(written.out);
        QCOMPARE(records.size(), 2);
        const QStringList& names = records[0];
        QCOMPARE(names, (QStringList{"wild mortality", "captive mortality", "t genes", "mutation rate", "length", "unit",
                                     "final wild", "final wild with t genes", "final captive with t genes",
                                     "final mortality rate due to t genes", "wild 1% time", "1% within the run",
                                     "wild with t genes at 0.01", "captive with t genes at 0.01",
                                     "wild with t genes at 0", "captive with t genes at 0",
                                     "highest mortality rate due to t genes", "time of highest"}));
        const QStringList& cells = records[1];
        QCOMPARE(cells.size(), names.size());
        const auto cell = [&](const QString& name) { return cells.value(names.indexOf(name)); };
        QCOMPARE(cell("1% within the run"), within);

        // The window, with every curve ticked so that its table shows all four.
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample(set);
        for (std::int16_t c = 0; c < 4; ++c) {
            // A click switches the box over, so the ones that are already ticked must be left
            // alone or they would lose their curve.
            if (w.form->Check1(c)->Value() != 1)
                QTest::mouseClick(w.form->Check1(c), Qt::LeftButton);
        }
        w.ClickStart();
        const QList<QStringList> rows = WindowRows(w.TableLines());
        const QStringList finals{"final wild", "final wild with t genes", "final captive with t genes",
                                 "final mortality rate due to t genes"};
        // The names in finals are in the order of the table's curves, whose columns follow the
        // time in column 0; hence the 1 +.
        for (int c = 0; c < 4; ++c)
            QCOMPARE(cell(finals[c]), rows.back()[1 + c]);
        const auto& values = w.form->Record().Values();
        QCOMPARE(cell("wild mortality"), QString::number(values.wildMortality));
        QCOMPARE(cell("length"), QString::number(values.simulationLength));
        QCOMPARE(cell("unit"), w.form->Lab(lifetable::label::TimeUnit)->text());
        // Solves (1 - m)^t = 0.01 for t, the time when one percent of the wild population is left.
        // With set 1's mortality of 0.1 that is 43.7087. It comes from the formula and not from
        // the steps, so it can lie past the end of the run, as in set 6.
        QCOMPARE(cell("wild 1% time"), QString::number(std::log(0.01) / std::log(1 - values.wildMortality), 'f', 4));
        // Steps are found by the values the model computed (a share shown as
        // 0.0000000000 may not be 0 yet); the cells are the table's.
        const auto& steps = w.form->Record().Steps();
        // Takes the column as the table counts it, with the time in column 0, so column 2 is
        // values[1]. Gives the first step at or below the value, or an empty text if there is
        // none, which is what the summary leaves in the cell.
        const auto firstAtMost = [&](int column, double value) {
            for (const auto& step : steps) {
                if (step.values[static_cast<std::size_t>(column - 1)] <= value)
                    return QString::number(step.step);
            }
            return QString();
        };
        QCOMPARE(cell("wild with t genes at 0.01"), firstAtMost(2, 0.01));
        QCOMPARE(cell("captive with t genes at 0.01"), firstAtMost(3, 0.01));
        QCOMPARE(cell("wild with t genes at 0"), firstAtMost(2, 0));
        QCOMPARE(cell("captive with t genes at 0"), firstAtMost(3, 0));
        std::size_t highest = 0;
        // As with the demes, the earliest step wins among equal values. values[3] is the fourth
        // curve, so the same number is in column 4 of the window's row.
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].values[3] > steps[highest].values[3])
                highest = i;
        }
        QCOMPARE(cell("highest mortality rate due to t genes"), rows[qsizetype(highest)][4]);
        QCOMPARE(cell("time of highest"), rows[qsizetype(highest)][0]);
    }

    // A range is counted in decimal on the digits given: repeated binary
    // addition of 0.1 would give 0.30000000000000004 and 0.9999999999999999.
    void sweepValues_data()
    {
        QTest::addColumn<QString>("sweep");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("tenths") << "f=0:0.3:0.1" << QStringList{"0", "0.1", "0.2", "0.3"};
        QTest::newRow("to the end exactly") << "s=0.1:0.5:0.1" << QStringList{"0.1", "0.2", "0.3", "0.4", "0.5"};
        // Counting stops at the last value not above TO: 400 would pass 350, so 300 is the last,
        // and 350 itself is not added.
        QTest::newRow("a step that does not reach TO") << "generations=100:350:100" << QStringList{"100", "200", "300"};
        // "0,7" and "7e-1" are the same number, so the range holds one value although a step is
        // given. It is written as a plain decimal, 0.7.
        QTest::newRow("exponents and a decimal comma") << "mlc=0,7:7e-1:1e-2" << QStringList{"0.7"};
        // With semicolons between the values the commas belong to the numbers. Listed values keep
        // their text as typed, unlike those counted from a range.
        QTest::newRow("a list with semicolons") << "f=0,01;0,05" << QStringList{"0,01", "0,05"};
        // The blank after the comma is dropped and the order given is kept, here from high to low.
        QTest::newRow("a list") << "s-prime=0.2, 0.01" << QStringList{"0.2", "0.01"};
    }
    void sweepValues()
    {
        QFETCH(QString, sweep);
        QFETCH(QStringList, values);
        const auto parsed = ParseSweep(sweep.toStdString(), 100000);
        // Checked first because std::get throws if the result holds an error and not a sweep.
        QVERIFY(std::holds_alternative<Sweep>(parsed));
        QStringList given;
        for (const std::string& value : std::get<Sweep>(parsed).values)
            given << QString::fromStdString(value);
        QCOMPARE(given, values);
    }

    // A sweep's table: the swept value first in every row, the # line of
    // what the runs share, the widest run's header; the values each run
    // read, which a whole tenth would not be in binary.
    void sweepTable()
    {
        // Six values of f and two of generations give twelve runs. The swept names leave the #
        // line's list of shared inputs and are named at its end, as their values differ from run
        // to run.
        const Written written = Scripted(kQuorda, {{"example", "1"}}, false, {"f=0:0.1:0.02", "generations=100,200"});
        QVERIFY2(written.error.isEmpty(), qPrintable(written.error));
        const QList<QStringList> records = Records(written.out);
        QCOMPARE(records[0], (QStringList{"# QUORDA: demes 2, start 0.75, 0, S' 0.01, ML[C] 0.9, S 0.3, sweep "
                                          "f=0:0.1:0.02, sweep generations=100,200"}));
        QCOMPARE(records[1], (QStringList{"f", "generations", "Generation", "Deme 1 C frequency",
                                          "Deme 1 C' frequency", "Mean C frequency", "Mean C' frequency"}));
        // The # line and the header, then for each of the six f values one run of 100 rows and one
        // of 200, or 1802 lines.
        QCOMPARE(records.size(), 2 + 6 * (100 + 200));
        // The first varies slowest.
        QStringList order;
        // Neighbouring rows with the same pair of values are counted as one run. Were the rows of
        // two runs mixed, a pair would turn up more than once in the list and the comparison would
        // fail.
        for (const QStringList& record : records.mid(2)) {
            const QString run = record[0] + ' ' + record[1];
            if (order.isEmpty() || order.back() != run)
                order << run;
        }
        QCOMPARE(order, (QStringList{"0 100", "0 200", "0.02 100", "0.02 200", "0.04 100", "0.04 200", "0.06 100",
                                     "0.06 200", "0.08 100", "0.08 200", "0.1 100", "0.1 200"}));
        // Each run's rows are its own table's.
        const Written single = Scripted(kQuorda, {{"example", "1"}, {"f", "0.06"}, {"generations", "200"}});
        // Without the header, to match the sweep's rows once their two leading swept columns are
        // cut off.
        const QList<QStringList> rows = DataRecords(single.out).mid(1);
        QList<QStringList> swept;
        for (const QStringList& record : records.mid(2)) {
            if (record[0] == "0.06" && record[1] == "200")
                swept << record.mid(2);
        }
        QCOMPARE(swept, rows);
    }

    // A run without a column of the widest run has empty cells there: one
    // deme has no mean. The demes' frequencies are the largest count's.
    void sweepOfTheDemes()
    {
        // Three frequencies are given for the largest count; the runs with one and two demes use
        // the first ones. Semicolons part the values, so that "0,5" is one number.
        const Written written = Scripted(kQuorda, {{"example", "1"}, {"frequencies", "0.75;0;0,5"}}, false,
                                         {"demes=1:3:1"}, {"every-deme"});
        QVERIFY2(written.error.isEmpty(), qPrintable(written.error));
        const QList<QStringList> records = Records(written.out);
        QCOMPARE(records[1].size(), 2 + 2 * 3 + 2);
        for (const QStringList& record : records.mid(2)) {
            QCOMPARE(record.size(), records[1].size());
            const int demes = record[0].toInt();
            // Cells of the demes a run does not have: with one deme, columns 4 to 7. The swept
            // value and the generation take columns 0 and 1, and three pairs follow up to column
            // 7.
            for (int column = 2 + 2 * demes; column < 2 + 6; ++column)
                QVERIFY(record[column].isEmpty());
            // Column 8 is the mean's C, empty for one deme and filled for two or three.
            QCOMPARE(record[8].isEmpty(), demes == 1);
        }
        // f comes from the set, not an option: no notice for the one-deme run.
        QVERIFY(written.notices.isEmpty());
    }

    // The output is the same byte for byte at every number of threads, and
    // the shares of a sweep, each with the whole sweep's head, make it whole.
    void threadsAndShares_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("summary");
        QTest::addColumn<QStringList>("sweeps");
        // The grids hold 33, 20, 42 and 20 runs. Of these only 42 divides evenly by 3 besides 33,
        // so shares of unequal size are covered too.
        Row(kQuorda, "summary of a grid") << true << QStringList{"f=0:0.1:0.01", "s=0.1,0.3,0.5"};
        Row(kQuorda, "table") << false << QStringList{"s-prime=0.01:0.2:0.01"};
        Row(kBrisel, "summary") << true << QStringList{"t-genes=0:500:25", "unit=years,hours"};
        Row(kBrisel, "table") << false << QStringList{"length=5:100:5"};
    }
    void threadsAndShares()
    {
        QFETCH(QString, program);
        QFETCH(bool, summary);
        QFETCH(QStringList, sweeps);
        const Options set{{"example", "1"}};
        // The output of a single thread is the standard that the other thread counts and the
        // joined shares are held against.
        const Written one = Scripted(program, set, summary, sweeps, {}, "1");
        QVERIFY2(one.error.isEmpty(), qPrintable(one.error));
        // The empty text leaves --jobs out, so the default number of threads is tested as well.
        // Seven does not divide the number of runs evenly in most rows.
        for (const QString& jobs : {QStringLiteral("2"), QStringLiteral("7"), QString()})
            QCOMPARE(Scripted(program, set, summary, sweeps, {}, jobs).out, one.out);
        // A summary has just its header above the rows; a table has the # line and the header.
        const int headLines = summary ? 1 : 2;
        QStringList joined = one.out.split('\n').mid(0, headLines);
        for (int k = 1; k <= 3; ++k) {
            const Written part = Scripted(program, set, summary, sweeps, {}, "3", QStringLiteral("%1/3").arg(k));
            QVERIFY2(part.error.isEmpty(), qPrintable(part.error));
            const QStringList lines = part.out.split('\n');
            QCOMPARE(lines.mid(0, headLines), joined.mid(0, headLines));
            // Splitting leaves an empty piece after the last line end, which the - 1 leaves out;
            // with it, every share would add a blank line in the middle. The last line end is put
            // back in the final comparison.
            joined << lines.mid(headLines, lines.size() - headLines - 1);
        }
        QCOMPARE(joined.join('\n') + '\n', one.out);
    }

    // Every error of a sweep stops the run before any output, as one line
    // that names its option.
    void sweepErrors_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("sweeps");
        QTest::addColumn<QString>("jobs");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("error");
        Row(kQuorda, "unknown name") << QStringList{"speed=1:2:1"} << "" << ""
                                     << "--sweep: \"speed\" is not an option of QUORDA that can be swept";
        Row(kQuorda, "a name twice") << QStringList{"f=0,0.1", "f=0.05"} << "" << "" << "--sweep: \"f\" is swept twice";
        Row(kQuorda, "a name also given") << QStringList{"generations=100,200"} << "" << ""
                                          << "--sweep: \"generations\" is also given as --generations";
        Row(kQuorda, "frequencies") << QStringList{"frequencies=0.1:0.2:0.1"} << "" << ""
                                    << "--sweep: \"frequencies\" cannot be swept; it takes a list of values";
        Row(kBrisel, "curves") << QStringList{"curves=1,2"} << "" << ""
                               << "--sweep: \"curves\" cannot be swept; it takes a list of values";
        Row(kQuorda, "a step of zero") << QStringList{"f=0:0.1:0"} << "" << ""
                                       << "--sweep: f: the step \"0\" is not above 0";
        Row(kQuorda, "TO below FROM") << QStringList{"f=0.1:0:0.01"} << "" << ""
                                      << "--sweep: f: \"0\" is below \"0.1\"";
        Row(kQuorda, "not a number") << QStringList{"f=0:x:0.01"} << "" << "" << "--sweep: f: \"x\" is not a number";
        // Listed values are read as if given to the option itself, so the error names --f, while a
        // fault in a range, as in the row before, is reported under --sweep.
        Row(kQuorda, "a listed value not a number") << QStringList{"f=0.01,x"} << "" << ""
                                                    << "--f: \"x\" is not a number";
        Row(kQuorda, "no name") << QStringList{"0:1:0.1"} << "" << ""
                                << "--sweep: \"0:1:0.1\" is not NAME=FROM:TO:STEP or NAME=A,B,C";
        // This range would have 1000001 values, and is refused by its count alone.
        Row(kQuorda, "too many values") << QStringList{"f=0:0.1:0.0000001"} << "" << ""
                                        << "--sweep: f: more than 100000 values";
        // Neither range is too long by itself, but 1901 values times 291 make 553191 runs, so the
        // limit has to hold for the product too.
        Row(kQuorda, "too many runs in all") << QStringList{"s-prime=0.01:0.2:0.0001", "mlc=0.7:0.99:0.001"} << ""
                                             << "" << "--sweep: more than 100000 runs in all";
        Row(kBrisel, "a share outside 1 to N") << QStringList{"length=5:10:1"} << "" << "4/3"
                                               << "--part: \"4/3\" is not a share: give K/N, K from 1 to N";
        Row(kBrisel, "a share of nothing") << QStringList{} << "" << "0/2"
                                           << "--part: \"0/2\" is not a share: give K/N, K from 1 to N";
        Row(kBrisel, "no threads") << QStringList{} << "0" << ""
                                   << "--jobs: \"0\" is not a number of threads: give 1 to 4096";
    }
    void sweepErrors()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, sweeps);
        QFETCH(QString, jobs);
        QFETCH(QString, part);
        QFETCH(QString, error);
        // The generations are given so that the row that sweeps them meets a conflict. brisel gets
        // the set alone, as it has no such option.
        const Options set{{"example", "1"}, {"generations", "500"}};
        const Written written = Scripted(program, program == kQuorda ? set : Options{{"example", "1"}}, true, sweeps,
                                         {}, jobs, part);
        QCOMPARE(written.error, error);
        QCOMPARE(written.out, QString());
    }

    // The files as pandas and R read them (comment='#', comment.char='#'):
    // the header is the first line without #, and every column comes back.
    void dataToolsReadTheFiles_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        Row(kQuorda, "CSV") << "data.csv";
        Row(kQuorda, "tab-separated") << "data.tsv";
        Row(kBrisel, "CSV") << "data.csv";
        Row(kBrisel, "tab-separated") << "data.tsv";
    }
    void dataToolsReadTheFiles()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        // Calls the lambda with the driver class of the program as its template argument, so the
        // same steps serve both windows.
        driver::ForProgram(program, [&]<class W>() {
            W w;
            dialogseams::SaveDialog save;
            save.Install(*w.form);
            QVERIFY(w.Show());
            w.LoadExample("1");
            w.ClickStart();
            w.Choose(w.Plot(0), Qt::Key_K);
            w.ClickStart();
            save.answer = path;
            w.Choose(w.Table(0), Qt::Key_A);
        });
        const QByteArray bytes = ReadAll(path);
        // As the tools read it: # lines skipped, the first other line the
        // header, a record per line after it.
        const bool csv = name.endsWith(QStringLiteral(".csv"));
        const auto records = csv ? ReadCsv(QString::fromUtf8(bytes)) : ReadTsv(bytes);
        QVERIFY(records);
        QList<QStringList> table;
        for (const QStringList& record : *records) {
            if (!record.front().startsWith('#'))
                table << record;
        }
        // The header is in the list too, hence the - 1: the tools count just the rows below it.
        const int rows = int(table.size()) - 1;
        const qsizetype columns = table.front().size();
        // Rows of uneven length would make the tools fail or fill in missing values, so the width
        // is checked here first, where the failing record is easier to see.
        for (const QStringList& record : table)
            QCOMPARE(record.size(), columns);
        // For tabs this is a backslash and a t, not a tab: the text goes into a quoted string of
        // the Python and R scripts, which turn it into a tab themselves.
        const QString separator = csv ? QStringLiteral(",") : QStringLiteral("\\t");
        // Debian's pandas is for Debian's Python, which another one on PATH
        // may hide.
        const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                      : QStringLiteral("python3");
        // The script prints the number of rows, the number of columns, the first column's name and
        // its first value. Both replacements go into one arg call, so a percent sign in the path
        // is not taken for a place to fill.
        const auto pandas = RunTool(python, {QStringLiteral("-")},
                                    QStringLiteral("import pandas\nt = pandas.read_csv(%1, sep='%2', comment='#')\n"
                                                   "print(t.shape[0], t.shape[1], t.columns[0], t.iloc[0, 0])\n")
                                        .arg(QStringLiteral("'") + path + QStringLiteral("'"), separator)
                                        .toUtf8());
        const auto r = RunTool(QStringLiteral("Rscript"), {QStringLiteral("-")},
                               QStringLiteral("t <- read.csv('%1', sep='%2', comment.char='#')\n"
                                              "cat(nrow(t), ncol(t), names(t)[1], t[1, 1], '\\n')\n")
                                   .arg(path, separator)
                                   .toUtf8());
        // The closing 1 is the first cell below the header, as the first step written is 1. It
        // shows that the tools took the right line for the header.
        const QString expected = QStringLiteral("%1 %2 %3 1").arg(rows).arg(columns).arg(table.front().front());
        // One tool is enough for the test to count; it is skipped if neither gave an answer.
        if (!pandas && !r)
            QSKIP("neither pandas (python3-pandas) nor R (r-base-core) is installed: read as they read only");
        if (pandas)
            QCOMPARE(*pandas, expected);
        if (r)
            QCOMPARE(*r, expected);
    }

    // The window from a command line: the entries typed in the window's
    // order and left, as a user leaves them; the window then holds what a
    // user's typing leaves, the focus where a fresh window has it, and with
    // Start the run that the table of the same options gives.
    void windowFromTheCommandLine_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<Options>("options");
        QTest::addColumn<QStringList>("notices");
        Row(kQuorda, "a set and a field") << Options{{"example", "1"}, {"f", "0.05"}} << QStringList{};
        Row(kQuorda, "the demes and their frequencies")
            << Options{{"example", "4"}, {"demes", "3"}, {"frequencies", "0.9;0,1;0.5"}, {"f", "0.5"}}
            << QStringList{"--f: \"0.5\" is above the range 0 to 0.1; 0.1 used"};
        // Set 5 has one deme, so f is reported as not used and the field is left alone, as a user
        // could not type into it.
        Row(kQuorda, "f with one deme, not typed") << Options{{"example", "5"}, {"f", "0.05"}}
                                                   << QStringList{"--f: not used with one deme"};
        Row(kBrisel, "a set, curves and unit")
            << Options{{"example", "4"}, {"length", "60"}, {"curves", "1,3"}, {"unit", "days"}} << QStringList{};
    }
    // Compares two windows: w filled from the options, and one filled by typing the same entries.
    // The table made from the same options is then held against the run that w starts.
    void windowFromTheCommandLine()
    {
        QFETCH(QString, program);
        QFETCH(Options, options);
        QFETCH(QStringList, notices);
        OptionValues values;
        for (const auto& [option, value] : options)
            values[option.toStdString()] = value.toStdString();
        const ProgramCommands commands = CommandsOf(program);
        OptionReader reader(values);
        QVERIFY(TableEntries(*commands.entries, reader, false, false));
        const TableOutcome checked = reader.Finish({});
        QVERIFY(checked.error.empty());
        QStringList given;
        for (const std::string& notice : checked.notices)
            given << QString::fromStdString(notice);
        QCOMPARE(given, notices);
        const TableOutcome table = TableRun(commands, values);
        driver::ForProgram(program, [&]<class W>() {
            W w;
            // Remembered before the entries are typed, because typing moves the focus from field
            // to field; it has to be back here once the window is shown.
            QWidget* fresh = w.form->focusWidget();
            w.form->TypeEntries(WindowTyping(*commands.entries, values));
            QVERIFY(w.Show());
            QCOMPARE(w.form->focusWidget(), fresh);
            // What a user's typing of the same entries leaves.
            W user;
            QVERIFY(user.Show());
            for (const Typing& entry : WindowTyping(*commands.entries, values)) {
                // A field may be disabled by what was entered before it, so it is asked at its
                // turn and passed over if it takes no typing.
                if (entry.kind != Typing::Kind::Choice && user.Field(entry.field)->isEnabled())
                    user.Enter(entry.field, QString::fromStdString(entry.text));
                else if (entry.kind == Typing::Kind::Choice)
                    w.form->setFocus(); // choices: compared by the run's table below
            }
            for (std::int16_t i = 0; i < commands.entries->fields.count; ++i) {
                // Some field numbers have no field in the window; these are skipped.
                if (!w.Field(i))
                    continue;
                QCOMPARE(w.Text(i), user.Text(i));
                QCOMPARE(w.Field(i)->isEnabled(), user.Field(i)->isEnabled());
            }
            w.form->StartClick();
            // Starting must not bring up a message, since the values were already checked and
            // bounded when they were read.
            QVERIFY(w.messages.empty());
            // Shift+F10 opens the context menu of the widget with the focus, so the table has to
            // have it first.
            w.Table(0)->setFocus(Qt::TabFocusReason);
            contextmenu::ShiftF10(w.Table(0), Qt::Key_D);
            const QStringList copied = readout::ClipboardLines();
            const QStringList lines = QString::fromStdString(table.table).split('\n', Qt::SkipEmptyParts);
            QCOMPARE(copied.value(0), lines.value(0));
            // quorda shows deme 1 and the mean in two tables, while its text output sets them side
            // by side, so for quorda the # line alone is compared. brisel has one table, which
            // must match line for line.
            if (program == kBrisel)
                QCOMPARE(copied, lines);
        });
    }
};

// Unlike the test of the binaries, this one opens windows in its own process, so it needs the full
// application object that this macro creates.
QTEST_MAIN(ResearchTest)
#include "researchtest.moc"
