// The record of a QUORDA run and its texts, without a window: the copied
// data, the readout's generation and text, and the plots' descriptions.
#include "diffusion/generationreport.h"
#include "diffusion/runrecord.h"
#include "diffusion/runtexts.h"

#include "comparetexts.h"

#include <QtTest>

#include <string>
#include <variant>

using namespace diffusion;

namespace {

// The inputs that the window reads from DemeCount, f, S', ML[C], S and
// GenerationCount, every deme in use starting at 0.5.
RunInputs Inputs(const std::array<std::string, 6>& entries)
{
    // The entries are taken by position, so their order has to match these assignments; an empty
    // string leaves that field blank, as the one-deme tests do with f.
    FieldTexts texts;
    texts[field::DemeCount] = entries[0];
    // Deme d's starting value sits at index d, so "2" fills indexes 1 and 2 and leaves the other
    // demes' fields blank.
    for (std::int16_t d = 1; d <= DemesInUse(entries[0]); ++d)
        texts[static_cast<std::size_t>(d)] = "0.5";
    texts[field::DiffusionRate] = entries[1];
    texts[field::SPrime] = entries[2];
    texts[field::MLC] = entries[3];
    texts[field::SValue] = entries[4];
    texts[field::GenerationCount] = entries[5];
    // std::get throws if ReadInputs yields another alternative, so the entries must form a valid
    // run.
    return std::get<RunInputs>(ReadInputs(texts));
}

// Two generations of a two-deme run, as the window records them.
RunRecord TwoGenerations()
{
    RunRecord record;
    // The last two arguments are the starting frequencies of outputs 0 and 1. They differ from the
    // demes' 0.5, which tells the descriptions, quoting these, from the # line, quoting the
    // inputs.
    record.Start(Inputs({"2", "0.01", "0.01", "0.9", "0.3", "100"}), 0.75, 0.375);
    record.Add(0, 1, 0.7452533993, 0.2547466007);
    record.Add(1, 1, 0.37539, 1 - 0.37539);
    record.Add(0, 2, 0.25, 0.75);
    // Minus zero is stored on purpose in the last row: the copied data and the description must
    // both show it without a sign.
    record.Add(1, 2, -0.0, 1.0);
    return record;
}

} // namespace

// Qt Test runs each private slot as a test. The slots share no state: each builds the record or
// texts it needs, so their order doesn't matter.
class RecordTest : public QObject {
    Q_OBJECT

private slots:
    void dataTextOfEachOutput()
    {
        const RunRecord record = TwoGenerations();
        QCOMPARE(RunDataText(record, 0), std::string("# QUORDA: demes 2, start 0.5, 0.5, f 0.01, S' 0.01, ML[C] 0.9, S 0.3, generations 100\n"
                                                     "Generation\tC frequency\tC' frequency\n"
                                                     "1\t0.7452533993\t0.2547466007\n"
                                                     "2\t0.2500000000\t0.7500000000\n"));
        // The values exactly as the table writes them, minus zero included.
        const std::string line2 = TableLine(2, -0.0, 1.0, ',');
        // The last "2\t" begins generation 2's row, since no value here ends in 2. In the table
        // line the two values take 12 characters each, from columns 7 and 21: "0." and ten
        // decimals.
        QCOMPARE(RunDataText(record, 1).substr(RunDataText(record, 1).rfind("2\t")),
                 "2\t" + line2.substr(7, 12) + "\t" + line2.substr(21, 12) + "\n");
    }

    void oneDemeLeavesTheSecondOutputEmptyAndTheFOut()
    {
        RunRecord record;
        // With one deme an empty f is still a valid input, and the # line then leaves f out.
        record.Start(Inputs({"1", "", "0.01", "0.88", "0.15", "500"}), 0.5, 0.5);
        record.Add(0, 1, 0.5, 0.5);
        QVERIFY(record.Holds(0));
        QVERIFY(!record.Holds(1));
        QCOMPARE(RunDataText(record, 1), std::string());
        QCOMPARE(RunDataText(record, 0).substr(0, RunDataText(record, 0).find('\n')),
                 std::string("# QUORDA: demes 1, start 0.5, S' 0.01, ML[C] 0.88, S 0.15, generations 500"));
        QCOMPARE(PlotDescription(record, 1), std::string("Empty"));
    }

    // A field typed as -0 reads as minus zero: the # line writes 0, as
    // the tables do.
    void minusZeroIsWrittenZero()
    {
        // Filled by hand because Inputs would start every deme at 0.5.
        FieldTexts texts;
        using Entry = std::pair<std::int16_t, const char*>;
        for (const auto& [index, text] : {Entry{field::DemeCount, "2"}, Entry{1, "-0"}, Entry{2, "-0.0"},
                                          Entry{field::DiffusionRate, "-0"}, Entry{field::SPrime, "0.01"},
                                          Entry{field::MLC, "0.9"}, Entry{field::SValue, "0.3"},
                                          Entry{field::GenerationCount, "100"}})
            texts[static_cast<std::size_t>(index)] = text;
        QCOMPARE(JoinParameters(ParameterItems(std::get<RunInputs>(ReadInputs(texts)))),
                 std::string("demes 2, start 0, 0, f 0, S' 0.01, ML[C] 0.9, S 0.3, generations 100"));
    }

    void clearingForgetsTheRun()
    {
        RunRecord record = TwoGenerations();
        record.Clear();
        QVERIFY(!record.Holds(0) && !record.Holds(1));
        QCOMPARE(RunDataText(record, 0), std::string());
        // With no run held there is no index to return, even for an x inside the plot's width.
        QVERIFY(!NearestGeneration(record, 0, 10, 305));
        QCOMPARE(PlotDescription(record, 0), std::string("Empty"));
    }

    // The plot's x of generation g is g * w / G: the readout takes the
    // generation whose point is nearest.
    void nearestGeneration_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<int>("generation");
        // With 100 generations the points lie 3.05 apart, so an offset of 1.0 stays within half a
        // step: 50 is at 152.5, and 153.5 is still nearer to it than to 51 at 155.55.
        const float w = 305;
        // No point is recorded for generation 0, so the left edge reads the first one, at 3.05.
        QTest::newRow("left edge") << 0.0f << 1;
        QTest::newRow("just past generation 1") << PlotX(1, w, 100) + 0.1f << 1;
        QTest::newRow("nearer to 50 than 51") << PlotX(50, w, 100) + 1.0f << 50;
        QTest::newRow("nearer to 51") << PlotX(51, w, 100) - 1.0f << 51;
        QTest::newRow("right edge") << w << 100;
        QTest::newRow("beyond the edge") << w + 50 << 100;
    }
    void nearestGeneration()
    {
        QFETCH(float, x);
        QFETCH(int, generation);
        RunRecord record;
        record.Start(Inputs({"1", "", "0.01", "0.9", "0.3", "100"}), 0.5, 0.5);
        for (std::int16_t g = 1; g <= 100; ++g)
            record.Add(0, g, g / 1000.0, 1 - g / 1000.0);
        const auto index = NearestGeneration(record, 0, x, 305);
        // A failed check returns from the test here, before the next line dereferences the index.
        QVERIFY(index);
        // The index is a position in the output's list, not a generation number: generation 50 is
        // at position 49.
        QCOMPARE(int(record.Generations(0)[*index].generation), generation);
    }

    void readoutText()
    {
        QCOMPARE(ReadoutText({250, 0.91234567891, 0.1}), std::string("Generation 250: C 0.9123456789"));
        QCOMPARE(ReadoutText({1, -0.0, 1}), std::string("Generation 1: C 0.0000000000"));
    }

    void descriptions()
    {
        const RunRecord record = TwoGenerations();
        // The 100 is the generation count asked for, while "generation 2" is the last one
        // recorded.
        QCOMPARE(PlotDescription(record, 0),
                 std::string("Frequency of C in deme 1 over 100 generations: 0.7500 at the start, 0.2500 at generation 2."));
        QCOMPARE(PlotDescription(record, 1),
                 std::string("Mean frequency of C in all demes over 100 generations: 0.3750 at the start, 0.0000 at "
                             "generation 2."));
    }
};

// No application object is created, so what is tested here must work without one.
QTEST_APPLESS_MAIN(RecordTest)
#include "recordtest.moc"
