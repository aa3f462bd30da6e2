// The deme model and the report texts without a window: golden lines from an
// independent computation, the table format, and the plot coordinates.
#include "diffusion/demes.h"
#include "diffusion/generationreport.h"
#include "diffusion/modelrun.h"

#include <QtTest>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

using namespace diffusion;

namespace {

// Each string is one generation's complete line, ending in a carriage return and line feed, so
// generation g stands at index g - 1. A run of one deme leaves allDemes empty.
struct Lines {
    std::vector<std::string> deme1;
    std::vector<std::string> allDemes;
};

// What a run tells its observer, in order, and the table lines of both
// outputs as the window writes them.
class Watcher : public RunObserver {
public:
    // The separator goes unchanged to TableLine for every reported generation, so one Watcher
    // formats a whole run in one way.
    explicit Watcher(char separator = '.')
        : separator_(separator)
    {
    }
    void Started(double deme1, double mean) override
    {
        // std::to_string writes six decimals, so a start of 0.5 is recorded as "0.500000". The
        // expected event lists are written in that form.
        events.push_back("start " + std::to_string(deme1) + " " + std::to_string(mean));
    }
    void Generation(std::int16_t g) override { events.push_back("generation " + std::to_string(g)); }
    // Output 0 is deme 1 and any other output is the mean of the demes. The event keeps only the
    // output and the generation, because the order of calls is what it is for; the values go into
    // the table line.
    void Report(int output, std::int16_t g, double c, double cPrime) override
    {
        events.push_back("report " + std::to_string(output) + " " + std::to_string(g));
        (output == 0 ? run.deme1 : run.allDemes).push_back(TableLine(g, c, cPrime, separator_));
    }

    // All three kinds of call share this one list, so it also shows how they interleave, which the
    // separate line lists in run cannot.
    std::vector<std::string> events;
    Lines run;

private:
    char separator_;
};

// Fills the inputs directly, without ReadInputs, so no rounding, range or missing-value check
// applies and the entry texts stay at their defaults. The generation count is narrowed to 16 bits
// and must fit there.
RunInputs Inputs(std::int16_t n, const DemeValues& starting, double f, SelectionParameters selection,
                 int generations)
{
    RunInputs inputs;
    inputs.demes = n;
    inputs.starting = starting;
    inputs.f = f;
    inputs.selection = selection;
    inputs.generations = static_cast<std::int16_t>(generations);
    return inputs;
}

// A run of the model, with the deme-1 and all-demes lines of every
// generation.
Lines RunModel(std::int16_t n, const DemeValues& starting, double f, SelectionParameters selection, int generations,
             char separator = '.')
{
    Watcher watcher(separator);
    diffusion::Run(Inputs(n, starting, f, selection, generations), watcher);
    return watcher.run;
}

// Demes are counted from 1: the first value goes to index 1, index 0 stays 0, and so do the demes
// not listed. Starting({0.75, 0}) sets index 1 to 0.75 and index 2 to 0. The values are not
// counted against the array, so pass no more than ten.
DemeValues Starting(std::initializer_list<double> values)
{
    DemeValues starting{};
    std::size_t d = 1;
    for (double v : values)
        starting[d++] = v;
    return starting;
}

} // namespace

// Qt Test calls the private slots in the order declared. A slot with a partner ending in _data
// runs once for each row that the partner adds, and QFETCH takes the row's values by column name.
class ModelTest : public QObject {
    Q_OBJECT

private slots:
    void goldenLines_data();
    void goldenLines();
    void runTellsEachGenerationInOrder_data();
    void runTellsEachGenerationInOrder();
    void recordHoldsWhatTheObserverWasTold();
    void readInputs_data();
    void readInputs();
    void frequencyHeldAtItsEnds_data();
    void frequencyHeldAtItsEnds();
    void equalDemesFollowOneCourse();
    void demeCountAboveTenCountsTenDemes();
    void diffusionIsEachTransferInTurn_data();
    void diffusionIsEachTransferInTurn();
    void tableLine_data();
    void tableLine();
    void lastPointEndsAtTheRightEdge();
    void plotRows();
};

void ModelTest::goldenLines_data()
{
    // The values of a row are streamed in the order in which the columns are added here, and their
    // types must match exactly.
    QTest::addColumn<int>("set");
    QTest::addColumn<bool>("allDemes");
    QTest::addColumn<int>("generation");
    QTest::addColumn<QString>("line");
    QTest::newRow("set 1, deme 1, first") << 1 << false << 1 << "    1  0.7452533993  0.2547466007";
    QTest::newRow("set 1, deme 1, last") << 1 << false << 500 << "  500  0.9992632227  0.0007367773";
    // The two columns of a line add up to 1. With deme 1 at 0.7452533993 in the same generation, a
    // mean of 0.3763906057 puts deme 2 at about 0.0075278, up from 0 by diffusion alone, since
    // selection cannot bring C into a deme without it.
    QTest::newRow("set 1, all demes, first") << 1 << true << 1 << "    1  0.3763906057  0.6236093943";
    QTest::newRow("set 1, all demes, last") << 1 << true << 500 << "  500  0.9992628913  0.0007371087";
    QTest::newRow("set 4, last") << 4 << false << 500 << "  500  0.6270140555  0.3729859445";
}

void ModelTest::goldenLines()
{
    QFETCH(int, set);
    QFETCH(bool, allDemes);
    QFETCH(int, generation);
    QFETCH(QString, line);
    // The same values as example sets 1 and 4 that the panel loads. Set 4 has a single deme, so
    // its f of 0 has no part in the result.
    const Lines run = set == 1 ? RunModel(2, Starting({0.75, 0}), 0.01, {0.01, 0.9, 0.3}, 500)
                             : RunModel(1, Starting({0.5}), 0, {0.01, 0.88, 0.15}, 500);
    const std::vector<std::string>& lines = allDemes ? run.allDemes : run.deme1;
    QCOMPARE(lines.size(), std::size_t(500));
    // Generation 1 is at index 0. The rows leave out the line ending, so it is added here before
    // the comparison.
    QCOMPARE(QString::fromStdString(lines[static_cast<std::size_t>(generation - 1)]), line + "\r\n");
    // With one deme there is no second output, and the observer must not be told of one.
    if (set == 4)
        QVERIFY(run.allDemes.empty());
}

void ModelTest::runTellsEachGenerationInOrder_data()
{
    QTest::addColumn<int>("demes");
    QTest::addColumn<QStringList>("events");
    // With one deme only output 0 is reported, yet the start still gives two numbers: the mean of
    // one deme is that deme's own 0.5.
    QTest::newRow("one deme") << 1
                              << QStringList{"start 0.500000 0.500000", "generation 1", "report 0 1", "generation 2",
                                             "report 0 2"};
    QTest::newRow("two demes") << 2
                               << QStringList{"start 0.500000 0.500000", "generation 1", "report 0 1", "report 1 1",
                                              "generation 2", "report 0 2", "report 1 2"};
}

// Selection and diffusion come before a generation is told; deme 1 before
// the mean. The window draws in this order.
void ModelTest::runTellsEachGenerationInOrder()
{
    QFETCH(int, demes);
    QFETCH(QStringList, events);
    Watcher watcher;
    // Both rows pass two starting values. For the run of one deme the second must not count
    // towards the mean.
    diffusion::Run(Inputs(static_cast<std::int16_t>(demes), Starting({0.5, 0.5}), 0.01, {0.01, 0.9, 0.3}, 2),
                   watcher);
    QStringList told;
    for (const std::string& event : watcher.events)
        told << QString::fromStdString(event);
    QCOMPARE(told, events);
}

void ModelTest::recordHoldsWhatTheObserverWasTold()
{
    Watcher watcher;
    const RunInputs inputs = Inputs(3, Starting({0.75, 0.25, 0}), 0.05, {0.01, 0.7, 0.3}, 300);
    const RunRecord record = diffusion::Run(inputs, watcher);
    QCOMPARE(record.GenerationCount(), std::int16_t(300));
    // Index 0 is the start of deme 1 and index 1 the mean over the demes: (0.75 + 0.25 + 0) / 3 =
    // 1/3. QCOMPARE allows doubles a tiny relative difference, so the order of the sum does not
    // matter here.
    QCOMPARE(record.StartingFrequency(0), 0.75);
    QCOMPARE(record.StartingFrequency(1), 1.0 / 3);
    // The record keeps numbers and the watcher kept text, so each recorded generation is formatted
    // again and compared as a line. This checks the generation number and both frequencies
    // together, to ten decimals.
    for (int output = 0; output < 2; ++output) {
        const auto& lines = output == 0 ? watcher.run.deme1 : watcher.run.allDemes;
        const auto& values = record.Generations(output);
        QCOMPARE(values.size(), std::size_t(300));
        for (std::size_t i = 0; i < values.size(); ++i)
            QCOMPARE(TableLine(values[i].generation, values[i].c, values[i].cPrime, '.'), lines[i]);
    }
    // Without an observer the run is the same.
    QCOMPARE(diffusion::Run(inputs).Generations(1).back().c, record.Generations(1).back().c);
}

void ModelTest::readInputs_data()
{
    QTest::addColumn<QString>("demes");
    QTest::addColumn<int>("startingTexts"); // deme fields filled, from deme 1
    QTest::addColumn<QString>("f");
    QTest::addColumn<QString>("generations");
    QTest::addColumn<int>("demesRun");
    QTest::addColumn<int>("generationsRun");
    QTest::addColumn<QString>("message");
    // The two messages differ by a single letter, and that letter tells which check refused the
    // run: this one stands for a missing starting frequency, the next for any other missing value.
    const QString frequencies = QStringLiteral("One or more values are needed!");
    const QString others = QStringLiteral("One or more value are needed!");
    // In rows with a message the two run counts are not compared, and 0 only fills the column.
    QTest::newRow("two demes") << "2" << 2 << "0.01" << "500" << 2 << 500 << "";
    QTest::newRow("2.7 demes are three") << "2.7" << 3 << "0.01" << "500" << 3 << 500 << "";
    QTest::newRow("2.7 demes need the third") << "2.7" << 2 << "0.01" << "500" << 0 << 0 << frequencies;
    // A half goes to the even neighbour: 2.5 gives 2 here, while 1.5 in the next row gives 2 and
    // so needs f. The generation count follows the same rule, 250.5 giving 250.
    QTest::newRow("2.5 demes are two") << "2.5" << 2 << "0.01" << "500" << 2 << 500 << "";
    QTest::newRow("1.5 demes are two, with f") << "1.5" << 2 << "" << "500" << 0 << 0 << others;
    QTest::newRow("one deme needs no f") << "1" << 1 << "" << "500" << 1 << 500 << "";
    QTest::newRow("1.2 demes need no f") << "1.2" << 1 << "" << "500" << 1 << 500 << "";
    // 10.7 rounds to 11, which is then held to the ten demes that the model has.
    QTest::newRow("10.7 demes are ten") << "10.7" << 10 << "0.01" << "100" << 10 << 100 << "";
    QTest::newRow("no deme count") << "" << 0 << "" << "500" << 0 << 0 << others;
    QTest::newRow("generations rounded") << "1" << 1 << "" << "250.5" << 1 << 250 << "";
    // Blanks alone count as no entry.
    QTest::newRow("no generation count") << "1" << 1 << "" << " " << 0 << 0 << others;
}

void ModelTest::readInputs()
{
    QFETCH(QString, demes);
    QFETCH(int, startingTexts);
    QFETCH(QString, f);
    QFETCH(QString, generations);
    QFETCH(int, demesRun);
    QFETCH(int, generationsRun);
    QFETCH(QString, message);
    FieldTexts texts;
    texts[field::DemeCount] = demes.toStdString();
    // Sixteenths need at most four decimals, so the six that std::to_string writes lose nothing:
    // deme 1 gets "0.062500" and reads back as exactly 1/16. Each deme has a different value, so a
    // shifted index would show.
    for (int d = 1; d <= startingTexts; ++d)
        texts[static_cast<std::size_t>(d)] = std::to_string(d / 16.0);
    texts[field::DiffusionRate] = f.toStdString();
    texts[field::SPrime] = "0.01";
    texts[field::MLC] = "0.9";
    texts[field::SValue] = "0.3";
    texts[field::GenerationCount] = generations.toStdString();
    const auto read = ReadInputs(texts);
    if (!message.isEmpty()) {
        // ReadInputs gives either the inputs or a message, never both, so a refused run leaves
        // nothing more to check.
        QVERIFY(std::holds_alternative<std::string>(read));
        QCOMPARE(QString::fromStdString(std::get<std::string>(read)), message);
        return;
    }
    QVERIFY(std::holds_alternative<RunInputs>(read));
    const RunInputs& inputs = std::get<RunInputs>(read);
    QCOMPARE(int(inputs.demes), demesRun);
    QCOMPARE(int(inputs.generations), generationsRun);
    // The window uses DemesInUse and FieldInUse to enable its fields. They must agree with the
    // count the run takes, or a field could be needed while it is closed to the user.
    QCOMPARE(DemesInUse(texts[field::DemeCount]), inputs.demes);
    for (std::int16_t d = 1; d <= 10; ++d) {
        QCOMPARE(FieldInUse(d, inputs.demes), d <= demesRun);
        // Demes beyond the count hold 0 and not a leftover value.
        QCOMPARE(inputs.starting[static_cast<std::size_t>(d)], d <= demesRun ? d / 16.0 : 0.0);
    }
    QCOMPARE(inputs.selection.MLC, 0.9);
    // The texts are kept as typed: a deme count of "2.7" stays "2.7" beside the 3 demes that are
    // run.
    QCOMPARE(inputs.texts, texts);
}

void ModelTest::frequencyHeldAtItsEnds_data()
{
    QTest::addColumn<double>("start");
    QTest::newRow("no C") << 0.0;
    QTest::newRow("only C") << 1.0;
}

// Selection alone keeps a deme without C (or without C') as it is; only
// diffusion brings the other gene in.
void ModelTest::frequencyHeldAtItsEnds()
{
    QFETCH(double, start);
    // With one deme there is no other deme to exchange with, so even an f of 0.05 must leave the
    // frequency alone.
    for (double f : {0.0, 0.05}) {
        DemeState state;
        StartDemes(state, 1, Starting({start}));
        // 5000 is the highest generation count the entry panel lets through, so a drift too small
        // to see in one generation has the longest run in which to build up.
        for (int g = 0; g < 5000; ++g) {
            ApplySelection(state, 1, {0.2, 0.7, 0.5});
            ApplyDiffusion(state, 1, f);
        }
        // The tolerance of QCOMPARE is relative, so a frequency expected to be 0 must be exactly
        // 0.
        QCOMPARE(state.CFrequency[1], start);
        QCOMPARE(state.CPrimeFrequency[1], 1 - start);
    }
    DemeState two;
    // One deme has only C and the other only C', so selection changes neither. With f = 0.1 one
    // diffusion is enough: a deme starting at 1 gives away 0.1 of C, receives 0.1 of C' and ends
    // near 0.9.
    StartDemes(two, 2, Starting({start, 1 - start}));
    ApplySelection(two, 2, {0.01, 0.9, 0.3});
    ApplyDiffusion(two, 2, 0.1);
    QVERIFY(two.CFrequency[1] > 0 && two.CFrequency[1] < 1);
}

void ModelTest::equalDemesFollowOneCourse()
{
    DemeState state;
    // Among equal demes, what each gives away it also receives, so diffusion must cancel out and
    // every deme follow the lone deme, to which no diffusion is applied.
    const double mean = StartDemes(state, 10, Starting({0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3}));
    QCOMPARE(mean, 0.3);
    DemeState alone;
    StartDemes(alone, 1, Starting({0.3}));
    for (int g = 0; g < 1000; ++g) {
        ApplySelection(state, 10, {0.01, 0.7, 0.3});
        ApplyDiffusion(state, 10, 0.1);
        ApplySelection(alone, 1, {0.01, 0.7, 0.3});
        for (int d = 1; d <= 10; ++d) {
            // The transfers are added one by one and cancel only up to rounding, hence a tolerance
            // instead of equality.
            QVERIFY(qAbs(state.CFrequency[d] - alone.CFrequency[1]) < 1e-12);
            QVERIFY(qAbs(state.CFrequency[d] + state.CPrimeFrequency[d] - 1) < 1e-12);
        }
    }
    QVERIFY(qAbs(GenerationMean(state, 10) - alone.CFrequency[1]) < 1e-12);
}

// 10.6 demes round to 11; the model has ten and must neither index past them
// nor divide the mean by eleven.
void ModelTest::demeCountAboveTenCountsTenDemes()
{
    QCOMPARE(DemesInRun(11), std::int16_t(10));
    // The largest 16-bit count must be held to ten as well.
    QCOMPARE(DemesInRun(32767), std::int16_t(10));
    const DemeValues starting = Starting({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    DemeState eleven;
    DemeState ten;
    // Ten demes at 1 have the mean 1. Dividing their sum by eleven would give about 0.909.
    QCOMPARE(StartDemes(eleven, 11, starting), 1.0);
    StartDemes(ten, 10, starting);
    ApplySelection(eleven, 11, {0.01, 0.9, 0.3});
    ApplyDiffusion(eleven, 11, 0.1);
    ApplySelection(ten, 10, {0.01, 0.9, 0.3});
    ApplyDiffusion(ten, 10, 0.1);
    QCOMPARE(GenerationMean(eleven, 11), GenerationMean(ten, 10));
    QCOMPARE(eleven.CFrequency, ten.CFrequency);
    // No demes gives a mean of 0 and no division by zero.
    QCOMPARE(GenerationMean(eleven, 0), 0.0);
}

void ModelTest::diffusionIsEachTransferInTurn_data()
{
    QTest::addColumn<int>("demes");
    QTest::addColumn<double>("f");
    // 0.1 is the largest f the entry panel accepts. The deme counts vary because the number of
    // transfers, and with it the rounding, grows with them.
    QTest::newRow("2 demes") << 2 << 0.1;
    QTest::newRow("3 demes") << 3 << 0.05;
    QTest::newRow("7 demes") << 7 << 0.013;
    QTest::newRow("10 demes") << 10 << 0.1;
    QTest::newRow("10 demes, small f") << 10 << 0.001;
}

// The model moves f x each deme's frequency to every other deme, one
// transfer after another, and its numbers are those of that order of sums:
// a faster form must give the same bits, generation after generation.
void ModelTest::diffusionIsEachTransferInTurn()
{
    QFETCH(int, demes);
    QFETCH(double, f);
    const auto n = static_cast<std::int16_t>(demes);
    DemeState model;
    StartDemes(model, n, Starting({0.75, 0, 0.31, 0.9, 0.02, 1, 0.5, 0.123, 0.66, 0.4}));
    // Copied after StartDemes, so both states begin with the same bits and any later difference
    // comes from diffusion.
    DemeState turns = model;
    for (int g = 0; g < 200; ++g) {
        ApplySelection(model, n, {0.01, 0.7, 0.3});
        ApplyDiffusion(model, n, f);
        // Selection is the model's own on both sides, which leaves diffusion as the only thing
        // compared.
        ApplySelection(turns, n, {0.01, 0.7, 0.3});
        // Net changes of this generation, starting from zero each time. The frequencies themselves
        // stay untouched until all transfers are summed, so a later deme still gives from its
        // frequency before diffusion.
        DemeValues c{};
        DemeValues cPrime{};
        for (int i = 1; i <= n; ++i) {
            const double out = f * turns.CFrequency[i];
            const double outPrime = f * turns.CPrimeFrequency[i];
            for (int j = 1; j <= n; ++j) {
                if (j == i)
                    continue;
                // With ten demes this subtracts the same amount nine times. Subtracting nine times
                // the amount at once is equal on paper but can round differently in the last bits.
                c[i] = c[i] - out;
                c[j] = out + c[j];
                cPrime[i] = cPrime[i] - outPrime;
                cPrime[j] = outPrime + cPrime[j];
            }
        }
        for (int d = 1; d <= n; ++d) {
            // Dividing by the total makes the two frequencies of a deme add up to 1 again. The
            // brackets fix the order of the additions, and another order could change the last
            // bit, so they are part of what is compared.
            const double total = ((c[d] + turns.CFrequency[d]) + turns.CPrimeFrequency[d]) + cPrime[d];
            turns.CFrequency[d] = (c[d] + turns.CFrequency[d]) / total;
            turns.CPrimeFrequency[d] = (cPrime[d] + turns.CPrimeFrequency[d]) / total;
        }
        QCOMPARE(model.CDiffusion, c);
        QCOMPARE(model.CPrimeDiffusion, cPrime);
        // Compared with == because the whole arrays must match exactly. The message names the
        // first generation that differs, which a mismatch at the end of the run would hide.
        QVERIFY2(model.CFrequency == turns.CFrequency, qPrintable(QStringLiteral("generation %1").arg(g + 1)));
        QVERIFY(model.CPrimeFrequency == turns.CPrimeFrequency);
    }
}

void ModelTest::tableLine_data()
{
    // A line is the generation right-aligned in five places, then each frequency after two blanks
    // with ten decimals.
    QTest::addColumn<int>("generation");
    QTest::addColumn<double>("c");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("line");
    QTest::newRow("first") << 1 << 0.25 << '.' << "    1  0.2500000000  0.7500000000";
    QTest::newRow("hundredth") << 100 << 0.25 << '.' << "  100  0.2500000000  0.7500000000";
    QTest::newRow("last possible") << 5000 << 0.25 << '.' << " 5000  0.2500000000  0.7500000000";
    // The separator of the locale does not reach the table: the expected text still has points.
    QTest::newRow("decimal comma") << 7 << 0.25 << ',' << "    7  0.2500000000  0.7500000000";
    QTest::newRow("only C") << 3 << 1.0 << '.' << "    3  1.0000000000  0.0000000000";
    QTest::newRow("no C") << 3 << 0.0 << ',' << "    3  0.0000000000  1.0000000000";
}

void ModelTest::tableLine()
{
    QFETCH(int, generation);
    QFETCH(double, c);
    QFETCH(char, separator);
    QFETCH(QString, line);
    const std::string text = TableLine(static_cast<std::int16_t>(generation), c, 1 - c, separator);
    QCOMPARE(QString::fromStdString(text), line + "\r\n");
    // The header has no line ending and is as wide as a line: 5 + 2 + 12 + 2 + 12 = 33 characters,
    // with 2 more for the line ending.
    QCOMPARE(text.size(), kTableHeader.size() + 2);
}

// Every run's curve must end on the right edge and start one step in from
// the left, whatever the count and the plot's width.
void ModelTest::lastPointEndsAtTheRightEdge()
{
    for (float w : {305.0f, 306.0f, 573.0f, 301.0f}) {
        // 100 to 5000 are the generation counts the range check allows.
        for (int count = 100; count <= 5000; ++count) {
            const auto generations = static_cast<std::int16_t>(count);
            QCOMPARE(PlotX(generations, w, generations), w);
            QVERIFY(PlotX(1, w, generations) > 0);
            // With at least 100 generations the first step is at most a hundredth of the width,
            // for example 3.05 for a width of 305.
            QVERIFY(PlotX(1, w, generations) <= w / 100);
        }
    }
    // A count of zero gives the right edge and no division by zero.
    QCOMPARE(PlotX(1, 305.0f, 0), 305.0f);
}

void ModelTest::plotRows()
{
    const float h = 251.0f;
    // Curve points run from row 0 for a frequency of 1 to row h - 1 for 0, so that the lowest
    // point is still inside the plot: with h = 251 a frequency of 0 lands on 250 and 0.5 on 125.
    QCOMPARE(PlotY(h, 1.0), 0.0f);
    QCOMPARE(PlotY(h, 0.0), 250.0f);
    QCOMPARE(PlotY(h, 0.5), 125.0f);
    // The starting point is scaled by the full height instead: 0 gives 251, and 0.75 gives 0.25 x
    // 251 = 62.75.
    QCOMPARE(StartY(h, 0.0), 251.0f);
    QCOMPARE(StartY(h, 0.75), static_cast<float>(0.25 * 251.0));
    QCOMPARE(StartY(h, 1.0), 0.0f);
    // A value far outside 0 to 1 (none passes the range check) still gives a
    // coordinate, not an infinity from an out-of-range conversion.
    QVERIFY(std::isfinite(PlotY(h, -1e300)));
    QVERIFY(std::isfinite(StartY(h, 1e300)));
}

// No application object is created, so nothing in these tests may use a widget.
QTEST_APPLESS_MAIN(ModelTest)
#include "modeltest.moc"
