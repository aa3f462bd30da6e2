// The life-table model and its table texts, without a window: the recurrences
// against an independent computation, the golden values of example set 1,
// the zero wild share of long runs, the line format and the 1% mark.
#include "lifetable/lifetablemodel.h"
#include "lifetable/lifetablereport.h"
#include "lifetable/modelrun.h"

#include "celltext.h"

#include <QtTest>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

using namespace lifetable;

namespace {

// Filled by position: the order must stay that of the members of Parameters, since swapped
// mortalities would still compile.
Parameters Set(double wild, double captive, std::int16_t genes, double mutation, std::int16_t length)
{
    return Parameters{wild, captive, genes, mutation, length};
}

// Names the four values of a step in curve order, so that the checks below need no indexes.
struct Row {
    double wild, wildWithTGenes, captiveWithTGenes, rate;
};

// Everything a run tells its observer, in order, and each step's row.
class Watcher : public RunObserver {
public:
    void Step(std::int16_t j) override { events.push_back("step " + std::to_string(j)); }
    // Curves arrive numbered from 0 and are logged from 1. The value is also held in last until
    // the step ends, for comparison with the finished step.
    void Value(int curve, std::int16_t j, double value) override
    {
        events.push_back("curve " + std::to_string(curve + 1) + " " + std::to_string(j));
        last[static_cast<std::size_t>(curve)] = value;
    }
    void StepDone(const StepValues& step) override
    {
        events.push_back("done " + std::to_string(step.step));
        // Each value was told as it is now in the step.
        if (step.values != last)
            events.push_back("told other values");
        // One row for each step from step 1 on, so rows[k] belongs to step k + 1.
        rows.push_back({step.values[0], step.values[1], step.values[2], step.values[3]});
    }

    std::vector<std::string> events;
    std::vector<Row> rows;
    std::array<double, kCurveCount> last{};
};

// All four curves are on, so that every value is told; the entry texts and the time unit keep
// their defaults.
RunInputs InputsOf(const Parameters& p)
{
    RunInputs inputs;
    inputs.values = p;
    inputs.curves = {true, true, true, true};
    return inputs;
}

// The record that the run returns is dropped here: the rows come from what the observer was told.
std::vector<Row> Rows(const Parameters& p)
{
    Watcher watcher;
    lifetable::Run(InputsOf(p), watcher);
    return watcher.rows;
}

// The point is passed explicitly, so the expected texts hold whatever decimal sign the system
// uses.
std::string Columns(const Row& row)
{
    return CellText(row.wild, '.') + " " + CellText(row.wildWithTGenes, '.') + " "
        + CellText(row.captiveWithTGenes, '.') + " " + CellText(row.rate, '.');
}

} // namespace

class ModelTest : public QObject {
    Q_OBJECT

private slots:
    void goldenValuesOfExampleSet1_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("columns");
        // By hand: 20 · 0.00001 = 0.0002, divided by the wild share 0.9 gives the rate 0.0002222.
        // Curve 2 is then 0.9 − 0.0002222 = 0.8997778, and curve 3 is 0.99 − 0.0002222 =
        // 0.9897778.
        QTest::newRow("step 1") << 1 << "0.9000000000 0.8997777778 0.9897777778 0.0002222222";
        QTest::newRow("step 2") << 2 << "0.8100000000 0.8095778326 0.9796356104 0.0002469136";
        QTest::newRow("step 70") << 70 << "0.0006265787 0.0000121193 0.0142562457 0.3191937176";
    }
    void goldenValuesOfExampleSet1()
    {
        QFETCH(int, step);
        QFETCH(QString, columns);
        const auto rows = Rows(Set(0.1, 0.01, 20, 0.00001, 70));
        QCOMPARE(QString::fromStdString(Columns(rows[static_cast<std::size_t>(step - 1)])), columns);
    }

    // Written from the recurrences as stated, in their order of operations;
    // the model must agree to the last bit while the wild share is positive.
    void matchesAnIndependentComputationBitForBit_data()
    {
        QTest::addColumn<double>("wild");
        QTest::addColumn<double>("captive");
        QTest::addColumn<int>("genes");
        QTest::addColumn<double>("mutation");
        QTest::newRow("set 1") << 0.1 << 0.01 << 20 << 0.00001;
        QTest::newRow("set 2") << 0.1 << 0.0 << 20 << 0.00005;
        QTest::newRow("set 3") << 0.03 << 0.0 << 3 << 0.00001;
        QTest::newRow("set 6") << 0.076 << 0.0 << 100 << 0.00001;
        QTest::newRow("odd values") << 0.0137 << 0.4999 << 7 << 0.0000033;
        // 500 · 0.0001 = 0.05 is by far the largest load among these rows, so the limits at 0 and
        // 1 come into play early.
        QTest::newRow("most t genes") << 0.01 << 0.5 << 500 << 0.0001;
    }
    void matchesAnIndependentComputationBitForBit()
    {
        QFETCH(double, wild);
        QFETCH(double, captive);
        QFETCH(int, genes);
        QFETCH(double, mutation);
        const auto rows = Rows(Set(wild, captive, static_cast<std::int16_t>(genes), mutation, 1000));
        // Everyone is alive at the start; rows begin at step 1, after the first update.
        double w = 1.0, wt = 1.0, ct = 1.0;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            // Has to come first: the lines below divide by the share of this step, not of the one
            // before. At step 1 of set 1 that is 0.9, not 1.
            w = (1 - wild) * w;
            // A share of 0 would make the divisions below meaningless. The highest wild mortality
            // in the rows is 0.1, and 0.9 to the power 1000 is about 1.7e-46, well within a
            // double's reach.
            QVERIFY(w > 0);
            // The order of the subtractions and the division is part of the test: an algebraically
            // equal form may round differently in the last bit.
            wt = ((1 - wild) - (double(genes) * mutation) / w) * wt;
            // Once the load exceeds 1 − wild the factor is negative. Without the limit the share
            // would turn negative and, at the next step, positive again.
            if (wt < 0)
                wt = 0;
            ct = ((1 - captive) - (double(genes) * mutation) / w) * ct;
            if (ct < 0)
                ct = 0;
            // The rate is set to 1 outright once the wild share is 0.0000001 or less, even with no
            // t genes, where the quotient would be 0.
            double rate = w <= 0.0000001 ? 1.0 : (double(genes) * mutation) / w;
            if (rate > 1)
                rate = 1;
            // == rather than QCOMPARE, which forgives a few units in the
            // last place. The literal recurrence turns a zero share into -0
            // at the next step; the model keeps +0, which == also accepts.
            QVERIFY(rows[k].wild == w);
            QVERIFY(rows[k].wildWithTGenes == wt);
            QVERIFY(rows[k].captiveWithTGenes == ct);
            QVERIFY(rows[k].rate == rate);
            // The comparisons above can't tell -0 from +0, so the sign is checked separately.
            QVERIFY(!std::signbit(rows[k].wildWithTGenes) && !std::signbit(rows[k].captiveWithTGenes));
        }
    }

    void withoutTGenesCurve2IsCurve1AndTheRateTurnsOneAtItsThreshold_data()
    {
        QTest::addColumn<double>("wild");
        QTest::addColumn<int>("firstStepOfRateOne");
        // 0.5 to the power 23 is 1.19e-7, still above the threshold of 1e-7; to the power 24 it is
        // 5.96e-8, below it.
        QTest::newRow("0.5") << 0.5 << 24;
        // ln(0.0000001) ÷ ln(0.9) is about 152.98, so step 153 is the first at or below the
        // threshold.
        QTest::newRow("0.1") << 0.1 << 153;
    }
    void withoutTGenesCurve2IsCurve1AndTheRateTurnsOneAtItsThreshold()
    {
        QFETCH(double, wild);
        QFETCH(int, firstStepOfRateOne);
        const auto rows = Rows(Set(wild, 0.2, 0, 0.0001, 300));
        double captive = 1.0;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            captive = 0.8 * captive;
            // With no t genes the added loss is 0, so curve 2 must repeat curve 1 exactly, not
            // just closely.
            QVERIFY(rows[k].wildWithTGenes == rows[k].wild);
            QVERIFY(rows[k].captiveWithTGenes == captive);
            const int step = static_cast<int>(k) + 1;
            QCOMPARE(rows[k].rate, step >= firstStepOfRateOne ? 1.0 : 0.0);
        }
    }

    void tGeneSharesReachZeroAndStayThere()
    {
        // In set 1 the load 0.0002 ÷ w passes 0.9 at step 80, where w is about 0.000218, and 0.99
        // at step 81. A length of 200 leaves many steps after both zeros.
        const auto rows = Rows(Set(0.1, 0.01, 20, 0.00001, 200));
        // Returns the index of the first zero. It gives -1 if the share rises again later and -2
        // if it never reaches zero, so a result of 0 or more proves both halves of the test's
        // name.
        const auto firstZero = [&](auto share) {
            for (std::size_t k = 0; k < rows.size(); ++k) {
                if (share(rows[k]) == 0) {
                    for (std::size_t m = k; m < rows.size(); ++m)
                        if (share(rows[m]) != 0)
                            return -1;
                    return static_cast<int>(k);
                }
            }
            return -2;
        };
        QVERIFY(firstZero([](const Row& r) { return r.wildWithTGenes; }) >= 0);
        QVERIFY(firstZero([](const Row& r) { return r.captiveWithTGenes; }) >= 0);
    }

    // The wild share underflows to exactly 0 at step 463 for 0.8: without t
    // genes there is no added mortality, with them no survivor.
    void aWildShareOfZeroLeavesNoNaN_data()
    {
        QTest::addColumn<int>("genes");
        QTest::newRow("no t genes") << 0;
        QTest::newRow("500 t genes") << 500;
    }
    void aWildShareOfZeroLeavesNoNaN()
    {
        QFETCH(int, genes);
        const auto rows = Rows(Set(0.8, 0.3, static_cast<std::int16_t>(genes), 0.0001, 1000));
        // Index 461 is step 462, the last with a positive share; the next row must be exactly 0.
        QCOMPARE(rows[461].wild > 0, true);
        QCOMPARE(rows[462].wild, 0.0);
        double captive = 1.0;
        for (const Row& row : rows) {
            captive = 0.7 * captive;
            for (const double v : {row.wild, row.wildWithTGenes, row.captiveWithTGenes, row.rate}) {
                // Plain division by the zero share would give NaN with no t genes (0 ÷ 0) and
                // infinity with 500, for every step from 463 on.
                QVERIFY(std::isfinite(v));
                QVERIFY(v >= 0 && v <= 1);
                QVERIFY(!std::signbit(v));
            }
            if (genes == 0) {
                // Even once the wild share is 0, no t genes must mean no added loss: curve 2 stays
                // equal to curve 1 and curve 3 shrinks by its own mortality alone.
                QVERIFY(row.wildWithTGenes == row.wild);
                QVERIFY(row.captiveWithTGenes == captive);
            }
        }
        // Holds for both rows: the rate is 1 below the threshold, whatever the number of t genes.
        QCOMPARE(rows.back().rate, 1.0);
        if (genes != 0) {
            QCOMPARE(rows.back().wildWithTGenes, 0.0);
            QCOMPARE(rows.back().captiveWithTGenes, 0.0);
        } else {
            // 0.7 to the power 1000 is about 1e-155, small but far from underflowing, so a zero
            // here would mean that t genes had been counted.
            QVERIFY(rows.back().captiveWithTGenes > 0);
        }
        QCOMPARE(QString::fromStdString(CellText(0.0, '.')), QStringLiteral("0.0000000000"));
    }

    void tableLines_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("line");
        const QString values = QStringLiteral("  0.9000000000  0.8997777778  0.9897777778  0.0002222222\r\n");
        QTest::newRow("step 1") << 1 << true << QStringLiteral("    1") + values;
        QTest::newRow("step 5") << 5 << true << QStringLiteral("    5") + values;
        QTest::newRow("step 1000") << 1000 << true << QStringLiteral(" 1000") + values;
        // A curve that is off still takes its 14 characters, 56 blanks for all four, so the other
        // columns keep their places.
        QTest::newRow("no curve") << 70 << false << QStringLiteral("   70") + QString(56, QLatin1Char(' ')) + "\r\n";
    }
    void tableLines()
    {
        QFETCH(int, step);
        QFETCH(bool, shown);
        QFETCH(QString, line);
        std::array<std::string, kCurveCount> columns;
        const std::array<double, 4> values = {0.9, 0.8997777778, 0.9897777778, 0.0002222222};
        // The cells are made with ',' while the expected lines hold points: the separator passed
        // in must not show in the table.
        for (std::size_t i = 0; i < columns.size(); ++i)
            columns[i] = shown ? CellText(values[i], ',') : BlankColumn();
        const std::string text = TableLine(static_cast<std::int16_t>(step), columns);
        // 5 characters for the step, 4 · 14 for the curves and 2 for the line end make 63.
        QCOMPARE(text.size(), std::size_t(63));
        QCOMPARE(QString::fromStdString(text), line);
    }

    // The window draws each curve's segment right after its value, and the
    // table line once the step has all four.
    void runTellsEachValueInOrder()
    {
        // Two steps are enough to show that a step is finished before the next one starts.
        Watcher watcher;
        const RunRecord record = lifetable::Run(InputsOf(Set(0.1, 0.01, 20, 0.00001, 2)), watcher);
        const std::vector<std::string> expected = {"step 1", "curve 1 1", "curve 2 1", "curve 3 1", "curve 4 1",
                                                   "done 1", "step 2", "curve 1 2", "curve 2 2", "curve 3 2",
                                                   "curve 4 2", "done 2"};
        QCOMPARE(watcher.events, expected);
        QCOMPARE(record.Steps().size(), std::size_t(2));
        // The returned record must hold what the observer was told: index 1 is step 2, and value 2
        // is curve 3.
        QCOMPARE(record.Steps()[1].values[2], watcher.rows[1].captiveWithTGenes);
    }

    void readInputs_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        // The counts in rows with a message are only fillers; the test returns before comparing
        // them.
        QTest::addColumn<int>("genes");
        QTest::addColumn<int>("length");
        QTest::newRow("set 1") << QStringList{"0.1", "0.01", "20", "0.00001", "70"} << "" << 20 << 70;
        // Both halves go to the even neighbour, 20.5 to 20 and 70.5 to 70; rounding halves up
        // would give 21 and 71.
        QTest::newRow("counts rounded to even") << QStringList{"0.1", "0.01", "20.5", "0.00001", "70.5"} << "" << 20
                                                << 70;
        QTest::newRow("length missing") << QStringList{"0.1", "0.01", "20", "0.00001", ""}
                                        << "One or more values are needed!" << 0 << 0;
        QTest::newRow("blanks are missing") << QStringList{"  ", "0.01", "20", "0.00001", "70"}
                                            << "One or more values are needed!" << 0 << 0;
    }
    void readInputs()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        QFETCH(int, genes);
        QFETCH(int, length);
        ParameterTexts entries;
        for (int i = 0; i < kParameterCount; ++i)
            entries[static_cast<std::size_t>(i)] = texts[i].toStdString();
        // Alternating switches and the unit 2 make it visible if a switch is moved or a default is
        // left in place.
        const auto read = ReadInputs(entries, {true, false, true, false}, 2);
        // The result holds either a message or the inputs. Asking for the wrong one throws, so the
        // failing rows must leave here.
        if (!message.isEmpty()) {
            QCOMPARE(QString::fromStdString(std::get<std::string>(read)), message);
            return;
        }
        const RunInputs& inputs = std::get<RunInputs>(read);
        QCOMPARE(int(inputs.values.tGeneCount), genes);
        QCOMPARE(int(inputs.values.simulationLength), length);
        QCOMPARE(inputs.values.wildMortality, 0.1);
        // The entries are kept as typed: in the rounded row the text stays "20.5" although the
        // value is 20.
        QCOMPARE(inputs.texts, entries);
        QCOMPARE(inputs.curves, (CurveSwitches{true, false, true, false}));
        QCOMPARE(inputs.timeUnit, std::int16_t(2));
    }

    void equalMortalityWarning()
    {
        const std::string warning = "Warning: mortality in the wild = mortality in captivity!";
        QCOMPARE(EqualMortalityWarning({"0.1", "0.1", "", "", ""}), std::optional<std::string>(warning));
        // The texts are compared, not the numbers: "0.10" equals 0.1 in value but brings no
        // warning. Two blank entries bring none either.
        QCOMPARE(EqualMortalityWarning({"0.1", "0.10", "", "", ""}), std::optional<std::string>());
        QCOMPARE(EqualMortalityWarning({" ", " ", "", "", ""}), std::optional<std::string>());
    }

    void tableHeader()
    {
        QCOMPARE(QString::fromStdString(TableHeader()),
                 QStringLiteral(" Time     Curve 1       Curve 2       Curve 3       Curve 4\r\n"));
        // Two characters shorter than a table line, 61 against 63, because the last heading has no
        // padding after it.
        QCOMPARE(TableHeader().size(), std::size_t(61));
    }

    void plotCoordinates()
    {
        // Step 35 of 70 is half the width: 529 ÷ 2 = 264.5, with no rounding to whole pixels.
        QCOMPARE(StepX(35, 70, 529.0f), 264.5);
        QCOMPARE(ValueY(1.0, 251.0f), 0.0);
        // The share 1 lies at the top. The share 0 lies at the height less 1, so that the line
        // along the bottom is still inside the plot.
        QCOMPARE(ValueY(0.0, 251.0f), 250.0);
        QCOMPARE(CurveColour(0), 0u);
        // Red is in the lowest byte, so 0x0000FF is red and 0x004080 is brown. The help names
        // these colours in words and has to change with them.
        QCOMPARE(CurveColour(1), 0x0000FFu);
        QCOMPARE(CurveColour(2), 0x008000u);
        QCOMPARE(CurveColour(3), 0x004080u);
    }

    void onePercentMark_data()
    {
        QTest::addColumn<double>("wild");
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("share");
        // ln(0.01) ÷ ln(1 − 0.1) = 43.7087 units of time, or 0.6244 of a length of 70.
        QTest::newRow("set 1") << 0.1 << 70 << 43.7087 / 70;
        // ln(0.01) ÷ ln(0.99) is about 458.21, more than four times the length: the mark is not
        // pulled back to the edge.
        QTest::newRow("beyond the edge") << 0.01 << 100 << 4.5821;
    }
    void onePercentMark()
    {
        QFETCH(double, wild);
        QFETCH(int, length);
        QFETCH(double, share);
        // With a width of 1000, the position divided by 1000 is the share of the width.
        const double x = OnePercentMarkX(wild, static_cast<std::int16_t>(length), 1000.0f);
        QVERIFY2(std::abs(x / 1000 - share) < 0.0001, qPrintable(QString::number(x)));
        if (wild == 0.1)
            QCOMPARE(QString::number(x / 1000, 'f', 4), QStringLiteral("0.6244"));
    }

    // Such values never pass the range check; the mark must still not be a
    // NaN or an infinity handed to the plot.
    void noMarkWhereNoTimeExists_data()
    {
        QTest::addColumn<double>("wild");
        QTest::addColumn<int>("length");
        // ln(1 − 0) is 0, so the formula would divide by zero: without deaths the share never
        // falls to 1%.
        QTest::newRow("no mortality") << 0.0 << 70;
        QTest::newRow("certain death") << 1.0 << 70;
        // 1 − 1.5 is negative and has no logarithm.
        QTest::newRow("beyond certain") << 1.5 << 70;
        QTest::newRow("no length") << 0.1 << 0;
    }
    void noMarkWhereNoTimeExists()
    {
        QFETCH(double, wild);
        QFETCH(int, length);
        // A result that is not finite stands for "no mark", so a caller has to test for it before
        // drawing.
        const double x = OnePercentMarkX(wild, static_cast<std::int16_t>(length), 529.0f);
        // Certain death gives the time 0, which is a place to mark.
        if (wild == 1.0)
            QCOMPARE(x, 0.0);
        else
            QVERIFY(!std::isfinite(x));
    }
};

// No application object is created, which is enough here because the tests use no widget.
QTEST_APPLESS_MAIN(ModelTest)
#include "modeltest.moc"
