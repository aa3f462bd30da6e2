// The deme model and the report texts without a window: golden lines from an
// independent computation, the table format, and the plot coordinates.
#include "demes.h"
#include "generationreport.h"

#include <QtTest>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Run {
    std::vector<std::string> deme1;
    std::vector<std::string> allDemes;
};

// A run of the model as the window does it, with the deme-1 and all-demes
// lines of every generation.
Run RunModel(std::int16_t n, const DemeValues& starting, double f, SelectionParameters selection, int generations,
             char separator = '.')
{
    DemeState state;
    StartDemes(state, n, starting);
    Run run;
    for (int g = 1; g <= generations; ++g) {
        ApplySelection(state, n, selection);
        ApplyDiffusion(state, n, f);
        const auto number = static_cast<std::int16_t>(g);
        run.deme1.push_back(TableLine(number, state.CFrequency[1], state.CPrimeFrequency[1], separator));
        if (n > 1) {
            const double mean = GenerationMean(state, n);
            run.allDemes.push_back(TableLine(number, mean, 1 - mean, separator));
        }
    }
    return run;
}

DemeValues Starting(std::initializer_list<double> values)
{
    DemeValues starting{};
    std::size_t d = 1;
    for (double v : values)
        starting[d++] = v;
    return starting;
}

} // namespace

class ModelTest : public QObject {
    Q_OBJECT

private slots:
    void goldenLines_data();
    void goldenLines();
    void frequencyHeldAtItsEnds_data();
    void frequencyHeldAtItsEnds();
    void equalDemesFollowOneCourse();
    void demeCountAboveTenCountsTenDemes();
    void tableLine_data();
    void tableLine();
    void lastPointEndsAtTheRightEdge();
    void plotRows();
};

void ModelTest::goldenLines_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<bool>("allDemes");
    QTest::addColumn<int>("generation");
    QTest::addColumn<QString>("line");
    QTest::newRow("set 1, deme 1, first") << 1 << false << 1 << "    1  0.7452533993  0.2547466007";
    QTest::newRow("set 1, deme 1, last") << 1 << false << 500 << "  500  0.9992632227  0.0007367773";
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
    const Run run = set == 1 ? RunModel(2, Starting({0.75, 0}), 0.01, {0.01, 0.9, 0.3}, 500)
                             : RunModel(1, Starting({0.5}), 0, {0.01, 0.88, 0.15}, 500);
    const std::vector<std::string>& lines = allDemes ? run.allDemes : run.deme1;
    QCOMPARE(lines.size(), std::size_t(500));
    QCOMPARE(QString::fromStdString(lines[static_cast<std::size_t>(generation - 1)]), line + "\r\n");
    if (set == 4)
        QVERIFY(run.allDemes.empty());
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
    for (double f : {0.0, 0.05}) {
        DemeState state;
        StartDemes(state, 1, Starting({start}));
        for (int g = 0; g < 5000; ++g) {
            ApplySelection(state, 1, {0.2, 0.7, 0.5});
            ApplyDiffusion(state, 1, f);
        }
        QCOMPARE(state.CFrequency[1], start);
        QCOMPARE(state.CPrimeFrequency[1], 1 - start);
    }
    DemeState two;
    StartDemes(two, 2, Starting({start, 1 - start}));
    ApplySelection(two, 2, {0.01, 0.9, 0.3});
    ApplyDiffusion(two, 2, 0.1);
    QVERIFY(two.CFrequency[1] > 0 && two.CFrequency[1] < 1);
}

void ModelTest::equalDemesFollowOneCourse()
{
    DemeState state;
    const double mean = StartDemes(state, 10, Starting({0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3}));
    QCOMPARE(mean, 0.3);
    DemeState alone;
    StartDemes(alone, 1, Starting({0.3}));
    for (int g = 0; g < 1000; ++g) {
        ApplySelection(state, 10, {0.01, 0.7, 0.3});
        ApplyDiffusion(state, 10, 0.1);
        ApplySelection(alone, 1, {0.01, 0.7, 0.3});
        for (int d = 1; d <= 10; ++d) {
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
    QCOMPARE(DemesInRun(32767), std::int16_t(10));
    const DemeValues starting = Starting({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    DemeState eleven;
    DemeState ten;
    QCOMPARE(StartDemes(eleven, 11, starting), 1.0);
    StartDemes(ten, 10, starting);
    ApplySelection(eleven, 11, {0.01, 0.9, 0.3});
    ApplyDiffusion(eleven, 11, 0.1);
    ApplySelection(ten, 10, {0.01, 0.9, 0.3});
    ApplyDiffusion(ten, 10, 0.1);
    QCOMPARE(GenerationMean(eleven, 11), GenerationMean(ten, 10));
    QCOMPARE(eleven.CFrequency, ten.CFrequency);
    QCOMPARE(GenerationMean(eleven, 0), 0.0);
}

void ModelTest::tableLine_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<double>("c");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("line");
    QTest::newRow("first") << 1 << 0.25 << '.' << "    1  0.2500000000  0.7500000000";
    QTest::newRow("hundredth") << 100 << 0.25 << '.' << "  100  0.2500000000  0.7500000000";
    QTest::newRow("last possible") << 5000 << 0.25 << '.' << " 5000  0.2500000000  0.7500000000";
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
    QCOMPARE(text.size(), kTableHeader.size() + 2);
}

// Every run's curve must end on the right edge and start one step in from
// the left, whatever the count and the plot's width.
void ModelTest::lastPointEndsAtTheRightEdge()
{
    for (float w : {305.0f, 306.0f, 573.0f, 301.0f}) {
        for (int count = 100; count <= 5000; ++count) {
            const auto generations = static_cast<std::int16_t>(count);
            QCOMPARE(PlotX(generations, w, generations), w);
            QVERIFY(PlotX(1, w, generations) > 0);
            QVERIFY(PlotX(1, w, generations) <= w / 100);
        }
    }
    QCOMPARE(PlotX(1, 305.0f, 0), 305.0f);
}

void ModelTest::plotRows()
{
    const float h = 251.0f;
    QCOMPARE(PlotY(h, 1.0), 0.0f);
    QCOMPARE(PlotY(h, 0.0), 250.0f);
    QCOMPARE(PlotY(h, 0.5), 125.0f);
    QCOMPARE(StartY(h, 0.0), 251.0f);
    QCOMPARE(StartY(h, 0.75), static_cast<float>(0.25 * 251.0));
    QCOMPARE(StartY(h, 1.0), 0.0f);
    // A value far outside 0 to 1 (none passes the range check) still gives a
    // coordinate, not an infinity from an out-of-range conversion.
    QVERIFY(std::isfinite(PlotY(h, -1e300)));
    QVERIFY(std::isfinite(StartY(h, 1e300)));
}

QTEST_APPLESS_MAIN(ModelTest)
#include "modeltest.moc"
