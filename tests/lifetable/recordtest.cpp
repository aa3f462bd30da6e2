// The record of a BRISEL run and its texts, without a window: the copied
// data of the curves shown, the readout, and the plot's description.
#include "lifetable/lifetablemodel.h"
#include "lifetable/modelrun.h"
#include "lifetable/runrecord.h"
#include "lifetable/runtexts.h"

#include <QtTest>

#include <string>
#include <variant>

using namespace lifetable;

namespace {

// The std::get throws if ReadInputs returns anything but RunInputs, so a test can only pass texts
// that ReadInputs accepts.
RunInputs Inputs(const ParameterTexts& texts, const CurveSwitches& curves)
{
    return std::get<RunInputs>(ReadInputs(texts, curves, kUndefinedTimeUnit));
}

// Example set 1 run for its 70 steps, curves as given.
RunRecord ExampleSet1(const CurveSwitches& curves)
{
    return Run(Inputs({"0.1", "0.01", "20", "0.00001", "70"}, curves));
}

// Only text ended by a newline becomes a line; a rest without one is dropped. The line counts
// below therefore also check that the last line is ended: without its newline, 73 lines would
// count as 72.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

} // namespace

class RecordTest : public QObject {
    Q_OBJECT

private slots:
    void dataTextOfAllFourCurves()
    {
        const std::vector<std::string> lines = Lines(RunDataText(ExampleSet1({true, true, true, true}), "years"));
        // Two # lines, the heading and 70 steps make 73, so step n stands at index n + 2.
        QCOMPARE(lines.size(), std::size_t(73));
        QCOMPARE(lines[0], std::string("# BRISEL: wild mortality 0.1, captive mortality 0.01, t genes 20, mutation rate "
                                       "0.00001, length 70, unit years"));
        QCOMPARE(lines[1], std::string("# wild survivors reach 1% at 43.7087 years"));
        QCOMPARE(lines[2], std::string("Time\tWild\tWild with t genes\tCaptive with t genes\tMortality rate due to t genes"));
        // Worked for step 1: the wild share is 1 - 0.1 = 0.9, the rate due to t genes is 20 *
        // 0.00001 / 0.9 = 0.0002222222, and the two shares with t genes are 0.9 and 0.99 less that
        // rate.
        QCOMPARE(lines[3], std::string("1\t0.9000000000\t0.8997777778\t0.9897777778\t0.0002222222"));
        QCOMPARE(lines[72], std::string("70\t0.0006265787\t0.0000121193\t0.0142562457\t0.3191937176"));
    }

    void unshownCurvesHaveNoColumn()
    {
        const std::vector<std::string> lines = Lines(RunDataText(ExampleSet1({false, true, false, true}), "undefined"));
        QVERIFY(lines[0].ends_with(", unit undefined"));
        // No 1% line without Curve 1.
        QCOMPARE(lines[1], std::string("Time\tWild with t genes\tMortality rate due to t genes"));
        QCOMPARE(lines[2], std::string("1\t0.8997777778\t0.0002222222"));
    }

    // A field typed as -0 reads as minus zero: the # line writes 0, as the
    // tables do.
    void minusZeroIsWrittenZero()
    {
        // Minus zero compares equal to 0, so it passes a lower limit of 0 and keeps its sign until
        // it is written.
        const RunInputs inputs = Inputs({"0.1", "-0", "20", "0.00001", "70"}, {true, true, true, true});
        QCOMPARE(ParameterItems(inputs).at(1), std::string("captive mortality 0"));
    }

    void readoutText_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("first");
        QTest::newRow("years") << "years" << "Time 35 years";
        QTest::newRow("undefined: no unit") << "undefined" << "Time 35";
    }
    void readoutText()
    {
        QFETCH(QString, unit);
        QFETCH(QString, first);
        const RunRecord record = ExampleSet1({true, false, true, false});
        // Step 35 lies at 264.5 in a plot 529 wide, and steps are 529 / 70, about 7.6, apart. Two
        // units to the right is less than half that distance, so 35 is still the nearest.
        const auto index = NearestStep(record, 35.0f / 70.0f * 529.0f + 2.0f, 529.0f);
        QVERIFY(index);
        // The index is a place in Steps(), not a step number.
        QCOMPARE(int(record.Steps()[*index].step), 35);
        const QStringList lines = QString::fromStdString(ReadoutText(record, *index, unit.toStdString())).split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], first);
        QVERIFY2(lines[1].startsWith("Wild: 0.02"), qPrintable(lines[1]));
        QVERIFY2(lines[2].startsWith("Captive with t genes: "), qPrintable(lines[2]));
    }

    void nearestStepAtTheEnds()
    {
        const RunRecord record = ExampleSet1({true, true, true, true});
        // The left edge answers with step 1, although that step is drawn one spacing further
        // right.
        QCOMPARE(int(record.Steps()[*NearestStep(record, 0, 529)].step), 1);
        QCOMPARE(int(record.Steps()[*NearestStep(record, 528, 529)].step), 70);
        QVERIFY(!NearestStep(RunRecord(), 10, 529));
    }

    void descriptions()
    {
        QCOMPARE(PlotDescription(RunRecord(), "years"), std::string("Empty"));
        // Each curve is described from its start point, 1 for survivors and 0 for the mortality
        // rate, not from its value at step 1. The end values are those of step 70 to four
        // decimals: 0.0142562457 becomes 0.0143.
        QCOMPARE(PlotDescription(ExampleSet1({true, true, true, true}), "undefined"),
                 std::string("Survivor curves over 70 units of time. Wild from 1.0000 to 0.0006; wild with t genes from "
                             "1.0000 to 0.0000; captive with t genes from 1.0000 to 0.0143; mortality rate due to t "
                             "genes from 0.0000 to 0.3192. The wild survivors reach 1% at time 43.7."));
        QVERIFY(PlotDescription(ExampleSet1({true, false, false, false}), "years").ends_with("reach 1% at 43.7 years."));
        QCOMPARE(PlotDescription(ExampleSet1({false, false, false, false}), "days"),
                 std::string("Survivor curves over 70 days: no curve shown."));

        // Example set 6 runs 8 steps: the wild survivors stay above 1%.
        RunRecord shortRun;
        shortRun.Start(Inputs({"0.076", "0", "100", "0.00001", "8"}, {true, true, false, true}));
        // One step is enough, as only the closing sentence is compared. At 0.924 per step, 1%
        // would take about 58.3 steps, far more than 8.
        shortRun.Add({1, {0.924, 0.9, 1, 0.001}});
        QVERIFY(PlotDescription(shortRun, "undefined").ends_with("do not fall to 1% within the run."));
    }
};

// No application object is made, so nothing tested here may need a window.
QTEST_APPLESS_MAIN(RecordTest)
#include "recordtest.moc"
