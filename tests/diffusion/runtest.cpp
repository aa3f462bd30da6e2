// The run on the real window: the presence check, the tables and plots of
// the example sets against golden values, deme counts that are not whole,
// the plot's segments, and a click on Start while a field is being edited.
#include "support/windowdriver.h"

#include "diffusion/demes.h"
#include "diffusion/generationreport.h"
#include "numbertext.h"

#include "support/assistivetechnology.h"

using namespace diffusion;


namespace {

// (field, text) pairs entered in order before Start is clicked.
using Entries = QList<QPair<int, QString>>;

} // namespace

// Drives the real window through driver::Quorda. Each test builds its own window, so no fields,
// tables or plots carry over from one test to another. QtTest runs a slot named with _data first
// and then calls its partner once per row, so the two names must stay paired and the columns
// fetched must match the columns added.
class RunTest : public QObject {
    Q_OBJECT

private slots:
    void presenceMessages_data();
    void presenceMessages();
    void goldenLines_data();
    void goldenLines();
    void tableLengths_data();
    void tableLengths();
    void decimalCommaLocaleShowsPoints();
    void oneDemeLeavesTheSecondOutputsEmpty();
    void fractionalDemeCounts_data();
    void fractionalDemeCounts();
    void plotSegmentsOfAShortRun();
    void startWhileEditingRunsWithTheBoundedValue();
    void runReadsOnlyValuesWithinTheirRanges();
    void minusZeroShowsAsZero_data();
    void minusZeroShowsAsZero();
    void secondRunStartsAfresh();
};

void RunTest::presenceMessages_data()
{
    // The entries name fields by index: 0 is the deme count, 1 to 10 the demes' starting values,
    // 11 f, 12 S', 13 ML[C], 14 S and 15 the generations. Renumbering the fields would silently
    // change what these rows test.
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing typed") << Entries{} << "One or more value are needed!";
    QTest::newRow("demes and generations empty") << Entries{{12, "0.01"}, {13, "0.9"}, {14, "0.3"}}
                                                 << "One or more value are needed!";
    // Both deme 2 (field 2) and S' (field 12) are missing. The two messages differ only in
    // "values" against "value", so expecting the demes' wording pins down that the starting values
    // are checked before the parameters.
    QTest::newRow("deme 2 before S'")
        << Entries{{0, "3"}, {1, "0.5"}, {3, "0.5"}, {11, "0.01"}, {13, "0.9"}, {14, "0.3"}, {15, "100"}}
        << "One or more values are needed!";
    // 2.6 rounds to 3, so field 3 is required although fields 1 and 2 are filled.
    QTest::newRow("2.6 demes need deme 3")
        << Entries{{0, "2.6"}, {1, "0.5"}, {2, "0.5"}, {11, "0.01"}, {12, "0.01"}, {13, "0.9"}, {14, "0.3"}, {15, "100"}}
        << "One or more values are needed!";
    // Everything but field 11 is filled, and with more than one deme that alone must stop the run.
    QTest::newRow("f needed with two demes")
        << Entries{{0, "2"}, {1, "0.5"}, {2, "0.5"}, {12, "0.01"}, {13, "0.9"}, {14, "0.3"}, {15, "100"}}
        << "One or more value are needed!";
    QTest::newRow("blanks count as missing")
        << Entries{{0, "1"}, {1, "0.5"}, {12, "0.01"}, {13, "0.9"}, {14, "  "}, {15, "100"}}
        << "One or more value are needed!";
    QTest::newRow("generations missing, f not needed")
        << Entries{{0, "1"}, {1, "0.5"}, {12, "0.01"}, {13, "0.9"}, {14, "0.3"}} << "One or more value are needed!";
}

void RunTest::presenceMessages()
{
    QFETCH(Entries, entries);
    QFETCH(QString, message);
    driver::Quorda w;
    QVERIFY(w.Show());
    for (const auto& [index, text] : entries)
        w.Enter(static_cast<std::int16_t>(index), text);
    // Taken after all entries are made, so it holds the texts as the fields left them. The loop
    // covers the indices below StepCounter, which are the input fields; the counter itself is an
    // output and is checked separately.
    std::vector<std::string> before;
    for (std::int16_t i = 0; i < field::StepCounter; ++i)
        before.push_back(w.Text(i));
    w.ClickStart();
    QCOMPARE(w.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(w.messages[0]), message);
    // A refused Start must leave no partial output: both tables and plots and the step counter
    // stay empty, and the inputs keep their texts.
    for (std::int16_t k = 0; k < 2; ++k) {
        QCOMPARE(w.form->Table(k)->Text(), std::string());
        QVERIFY(w.form->Plot(k)->Record().empty());
    }
    QCOMPARE(w.Text(field::StepCounter), std::string());
    for (std::int16_t i = 0; i < field::StepCounter; ++i)
        QCOMPARE(w.Text(i), before[static_cast<std::size_t>(i)]);
}

void RunTest::goldenLines_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("generation");
    QTest::addColumn<QString>("line");
    // Table 0 is deme 1 and table 1 the mean of all demes. The spacing is part of the golden
    // value: the generation right-aligned in 5 characters, then twice two blanks and a
    // 12-character number.
    QTest::newRow("set 1, deme 1, first") << "1" << 0 << 1 << "    1  0.7452533993  0.2547466007";
    QTest::newRow("set 1, deme 1, last") << "1" << 0 << 500 << "  500  0.9992632227  0.0007367773";
    QTest::newRow("set 1, all demes, first") << "1" << 1 << 1 << "    1  0.3763906057  0.6236093943";
    QTest::newRow("set 1, all demes, last") << "1" << 1 << 500 << "  500  0.9992628913  0.0007371087";
    QTest::newRow("set 4, last") << "4" << 0 << 500 << "  500  0.6270140555  0.3729859445";
}

void RunTest::goldenLines()
{
    QFETCH(QString, set);
    QFETCH(int, table);
    QFETCH(int, generation);
    QFETCH(QString, line);
    driver::Quorda w;
    QVERIFY(w.Show());
    w.LoadExample(set);
    w.ClickStart();
    QVERIFY(w.messages.empty());
    const std::vector<std::string> lines = w.TableLines(static_cast<std::int16_t>(table));
    QCOMPARE(lines.front(), std::string(kTableHeader));
    QCOMPARE(QString::fromStdString(lines.at(static_cast<std::size_t>(generation))), line);
    QCOMPARE(w.Text(field::StepCounter), std::string("500"));
    // Once the window waits for input again, the counter shows the last
    // generation and each table its last line.
    QCoreApplication::processEvents();
    QCOMPARE(w.Field(field::StepCounter)->text(), QStringLiteral("500"));
    const std::string lastLine = lines.back();
    QVERIFY(w.form->Table(static_cast<std::int16_t>(table))->toPlainText().endsWith(QString::fromStdString(lastLine + "\n")));
}

void RunTest::tableLengths_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("generations");
    QTest::addColumn<bool>("allDemes");
    // The last column tells whether the set fills the all-demes outputs; sets 4 to 6 leave them
    // empty.
    QTest::newRow("1") << "1" << 500 << true;
    QTest::newRow("2") << "2" << 1000 << true;
    QTest::newRow("3") << "3" << 500 << true;
    QTest::newRow("4") << "4" << 500 << false;
    QTest::newRow("5") << "5" << 500 << false;
    QTest::newRow("6") << "6" << 500 << false;
}

// Every example set: a header and one 33-character line per generation, with
// values from 0 to 1 that sum to one, and one plot segment per line.
void RunTest::tableLengths()
{
    QFETCH(QString, set);
    QFETCH(int, generations);
    QFETCH(bool, allDemes);
    driver::Quorda w;
    QVERIFY(w.Show());
    w.LoadExample(set);
    w.ClickStart();
    // A line is 33 characters plus CR and LF, 35 in all, and the header counts as one more line:
    // 500 generations give 35 * 501 = 17535.
    const std::size_t length = 35 * static_cast<std::size_t>(generations + 1);
    for (std::int16_t k = 0; k < 2; ++k) {
        const bool used = k == 0 || allDemes;
        QCOMPARE(w.form->Table(k)->Text().size(), used ? length : 0);
        QCOMPARE(w.form->Plot(k)->Record().size(), used ? static_cast<std::size_t>(generations) : 0);
        if (!used)
            continue;
        const std::vector<std::string> lines = w.TableLines(k);
        for (std::size_t g = 1; g < lines.size(); ++g) {
            const std::string& row = lines[g];
            QCOMPARE(row.size(), std::size_t(33));
            // Fixed columns: the generation in characters 0 to 4, C in 7 to 18 and C' in 21 to 32.
            // A change to the table's layout must be followed here and in the other tests that cut
            // lines at 7.
            QCOMPARE(std::stoi(row.substr(0, 5)), static_cast<int>(g));
            const double c = std::stod(row.substr(7, 12));
            const double cPrime = std::stod(row.substr(21, 12));
            QVERIFY(c >= 0 && c <= 1);
            // Each value is rounded to ten decimals and can be off by 0.5e-10, so the printed pair
            // can miss one by 1e-10; the rest of the tolerance covers floating-point error.
            QVERIFY(qAbs(c + cPrime - 1) <= 1.5e-10);
        }
    }
    if (set == "1")
        QCOMPARE(w.form->Table(0)->Text().size(), std::size_t(17535));
}

void RunTest::decimalCommaLocaleShowsPoints()
{
    // The run with a decimal point is the reference. The second window must give the same text
    // byte for byte, which shows both that its inputs were read as the same numbers and that its
    // tables still print points.
    driver::Quorda pointWindow;
    QVERIFY(pointWindow.Show());
    pointWindow.LoadExample("1");
    pointWindow.ClickStart();
    pointWindow.form->hide();

    driver::Quorda w;
    // Set before the example is loaded, so that loading, reading and printing all happen under the
    // comma.
    w.form->SetDecimalSeparator(',');
    QVERIFY(w.Show());
    w.LoadExample("1");
    w.ClickStart();
    QCOMPARE(w.form->Table(0)->Text(), pointWindow.form->Table(0)->Text());
    QCOMPARE(w.form->Table(1)->Text(), pointWindow.form->Table(1)->Text());
    QCOMPARE(w.form->Table(0)->Text().find(','), std::string::npos);
}

void RunTest::oneDemeLeavesTheSecondOutputsEmpty()
{
    driver::Quorda w;
    QVERIFY(w.Show());
    // f is never entered: a single deme has nothing to exchange with, and the run must start
    // without it.
    w.Enter(field::DemeCount, "1");
    w.Enter(field::FirstDeme, "1");
    w.Enter(field::SPrime, "0.2");
    w.Enter(field::MLC, "0.7");
    w.Enter(field::SValue, "0.5");
    w.Enter(field::GenerationCount, "100");
    w.ClickStart();
    QVERIFY(w.messages.empty());
    QCOMPARE(w.form->Table(1)->Text(), std::string());
    QVERIFY(w.form->Plot(1)->Record().empty());
    const std::vector<std::string> lines = w.TableLines(0);
    QCOMPARE(lines.size(), std::size_t(101));
    // Only C: the frequency stays 1, on the plot's top row.
    QCOMPARE(lines.back(), std::string("  100  1.0000000000  0.0000000000"));
    for (const forms::DrawItem& item : w.form->Plot(0)->Record())
        QCOMPARE(item.y2, 0.0f);
}

void RunTest::fractionalDemeCounts_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("demes");
    QTest::addColumn<int>("demesRun");
    QTest::newRow("2.6 runs three demes") << "1" << "2.6" << 3;
    QTest::newRow("1.5 runs two demes") << "4" << "1.5" << 2;
    // A half goes to the even neighbour: 2.5 gives 2, where rounding halves up would give 3. 1.5
    // gives 2 under either rule.
    QTest::newRow("2.5 runs two demes") << "1" << "2.5" << 2;
    // 10.6 would round to 11, but there are only ten deme fields, so the count stops at 10.
    QTest::newRow("10.6 runs ten demes") << "3" << "10.6" << 10;
}

// The run and the entry panel both count N by rounding: every deme of the
// run has its field in use, and no deme starts from a field out of use.
void RunTest::fractionalDemeCounts()
{
    QFETCH(QString, set);
    QFETCH(QString, demes);
    QFETCH(int, demesRun);
    driver::Quorda w;
    QVERIFY(w.Show());
    w.LoadExample(set);
    w.Enter(field::DemeCount, demes);
    // The typed fraction stays in the field; only the count taken from it is rounded.
    QCOMPARE(QString::fromStdString(w.Text(field::DemeCount)), demes);
    for (std::int16_t d = 1; d <= 10; ++d) {
        QCOMPARE(w.Field(d)->Enabled(), d <= demesRun);
        // Demes beyond those of the example have no starting value yet, and the presence check
        // would refuse the run. With set 1 and 2.6 demes, field 3 comes into use empty and gets
        // 0.25.
        if (w.Field(d)->Enabled() && w.Text(d).empty())
            w.Enter(d, "0.25");
    }
    // A set with one deme, such as set 4, can leave f empty, yet two demes need it.
    if (w.Text(field::DiffusionRate).empty())
        w.Enter(field::DiffusionRate, "0.01");
    w.ClickStart();
    QVERIFY(w.messages.empty());

    // The expected tables are computed here from the fields' texts with the model's own functions
    // and the whole count demesRun. Demes are numbered from 1, so element 0 stays unused.
    DemeValues starting{};
    for (std::int16_t d = 1; d <= 10; ++d)
        starting[static_cast<std::size_t>(d)] = ParseNumber(w.Text(d));
    const auto n = static_cast<std::int16_t>(demesRun);
    DemeState state;
    StartDemes(state, n, starting);
    const SelectionParameters selection{ParseNumber(w.Text(field::SPrime)), ParseNumber(w.Text(field::MLC)),
                                        ParseNumber(w.Text(field::SValue))};
    const double f = ParseNumber(w.Text(field::DiffusionRate));
    const std::vector<std::string> deme1 = w.TableLines(0);
    const std::vector<std::string> all = w.TableLines(1);
    QCOMPARE(all.size(), std::size_t(501));
    for (std::int16_t g = 1; g <= 500; ++g) {
        ApplySelection(state, n, selection);
        ApplyDiffusion(state, n, f);
        const double mean = GenerationMean(state, n);
        // TableLine ends its text with CR and LF, which TableLines has removed, so they are put
        // back before comparing.
        QCOMPARE(deme1[static_cast<std::size_t>(g)] + "\r\n", TableLine(g, state.CFrequency[1], state.CPrimeFrequency[1], '.'));
        QCOMPARE(all[static_cast<std::size_t>(g)] + "\r\n", TableLine(g, mean, 1 - mean, '.'));
    }
}

void RunTest::plotSegmentsOfAShortRun()
{
    driver::Quorda w;
    QVERIFY(w.Show());
    w.LoadExample("1");
    w.Enter(field::GenerationCount, "100");
    w.ClickStart();
    for (std::int16_t k = 0; k < 2; ++k) {
        forms::PictureBox* plot = w.form->Plot(k);
        const std::vector<forms::DrawItem>& record = plot->Record();
        QCOMPARE(record.size(), std::size_t(100));
        // Set 1 starts its two demes at 0.75 and 0, so the all-demes curve starts at their mean,
        // 0.375.
        const float start = k == 0 ? 0.75f : 0.375f;
        QCOMPARE(record.front().x1, 0.0f);
        // The starting point is scaled by the full height, while the segment ends below use the
        // height less one. With a height of 200, a start of 0.75 lies at 50, but an end at 0.75
        // lies at 49.75.
        QCOMPARE(record.front().y1, static_cast<float>((1 - double(start)) * double(plot->ScaleHeight())));
        QCOMPARE(record.front().x2, plot->ScaleWidth() / 100);
        QCOMPARE(record.back().x2, plot->ScaleWidth());
        const std::vector<std::string> lines = w.TableLines(k);
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (i > 0) {
                // The segments form one unbroken curve: each begins exactly where the one before
                // ended and moves to the right.
                QCOMPARE(record[i].x1, record[i - 1].x2);
                QCOMPARE(record[i].y1, record[i - 1].y2);
                QVERIFY(record[i].x2 > record[i].x1);
            }
            const double c = std::stod(lines[i + 1].substr(7, 12));
            QVERIFY(qAbs(record[i].y2 - (plot->ScaleHeight() - 1) * (1 - c)) < 1e-3);
            QCOMPARE(record[i].colour, plot->ForeColor());
        }
    }
}

void RunTest::startWhileEditingRunsWithTheBoundedValue()
{
    driver::Quorda w;
    QVERIFY(w.Show());
    w.LoadExample("1");
    // Type leaves the field still being edited, so its range has not been applied when Start is
    // clicked. The click must first raise 99 to the lower limit of 100, and the run, the counter
    // and the axis label must all use that value.
    w.Type(field::GenerationCount, "99");
    w.ClickStart();
    QCOMPARE(w.Text(field::GenerationCount), std::string("100"));
    QCOMPARE(w.TableLines(0).size(), std::size_t(101));
    QCOMPARE(w.Text(field::StepCounter), std::string("100"));
    QCOMPARE(w.form->Lab(23)->text(), QStringLiteral("100"));

    w.Type(field::MLC, "0.5");
    w.ClickStart();
    QCOMPARE(w.Text(field::MLC), std::string("0.7"));
    // Still 101 lines, because the count of 100 from the first run stays in its field.
    QCOMPARE(w.TableLines(1).size(), std::size_t(101));
}

void RunTest::runReadsOnlyValuesWithinTheirRanges()
{
    driver::Quorda w;
    QVERIFY(w.Show());
    w.LoadExample("1");
    // The focus goes to Start first, so the fields below are written without
    // ever being left.
    w.form->StartButton()->setFocus(Qt::TabFocusReason);
    QVERIFY(WriteAsAssistiveTechnology(w.Field(field::FirstDeme), QStringLiteral("1.0097767591")));
    QVERIFY(WriteAsAssistiveTechnology(w.Field(field::GenerationCount), QStringLiteral("30000")));
    QVERIFY(WriteAsAssistiveTechnology(w.Field(field::SPrime), QStringLiteral(" ,02 ")));
    // Confirms that the writing itself did not bound the value; otherwise the checks after Start
    // would prove nothing.
    QCOMPARE(w.Text(field::GenerationCount), std::string("30000"));
    // Start already has the focus, so pressing Space moves no focus and no field is left. Any
    // correction of the values must come from Start itself.
    QTest::keyClick(w.form->StartButton(), Qt::Key_Space);

    // As leaving the fields would have left them.
    QCOMPARE(w.Text(field::FirstDeme), std::string("1"));
    QCOMPARE(w.Text(field::GenerationCount), std::string("5000"));
    QCOMPARE(w.Text(field::SPrime), std::string("0.02"));
    QVERIFY(w.messages.empty());
    // The axis ends name the count the run has, as leaving the field would.
    QCOMPARE(w.form->Lab(label::Deme1GenerationEnd)->text(), QStringLiteral("5000"));
    QCOMPARE(w.form->Lab(label::AllDemesGenerationEnd)->text(), QStringLiteral("5000"));
    for (std::int16_t k = 0; k < 2; ++k) {
        const std::vector<std::string> lines = w.TableLines(k);
        QCOMPARE(lines.size(), std::size_t(5001));
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const double c = ParseNumber(lines[i].substr(7, 12));
            QVERIFY2(c >= 0 && c <= 1, lines[i].c_str());
        }
    }
}

void RunTest::minusZeroShowsAsZero_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("-0") << "-0";
    QTest::newRow("-0.0") << "-0.0";
    // 1e-400 is smaller than any double can hold, so the text is read as zero with its minus sign
    // kept.
    QTest::newRow("underflows to -0") << "-1e-400";
    QTest::newRow("decimal comma") << "-0,0";
}

void RunTest::minusZeroShowsAsZero()
{
    QFETCH(QString, typed);
    driver::Quorda w;
    QVERIFY(w.Show());
    w.LoadExample("4");
    w.Enter(field::FirstDeme, typed);
    w.ClickStart();
    const std::vector<std::string> lines = w.TableLines(0);
    QCOMPARE(lines.size(), std::size_t(501));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // A printed minus sign would show as "-0.0000000000", 13 characters instead of 12, so both
        // the width and the character are checked.
        QCOMPARE(lines[i].size(), std::size_t(33));
        QVERIFY2(lines[i].find('-') == std::string::npos, lines[i].c_str());
    }
    // With no C at the start and a single deme, C stays at 0 and C' at 1 to the last generation.
    QCOMPARE(lines[500], std::string("  500  0.0000000000  1.0000000000"));
}

void RunTest::secondRunStartsAfresh()
{
    driver::Quorda w;
    QVERIFY(w.Show());
    w.LoadExample("1");
    w.ClickStart();
    const std::string first = w.form->Table(1)->Text();
    // Nothing is changed between the clicks. Frequencies left from the first run would alter the
    // table, and segments left on the plot would make 1000 instead of 500.
    w.ClickStart();
    QCOMPARE(w.form->Table(1)->Text(), first);
    QCOMPARE(w.form->Plot(0)->Record().size(), std::size_t(500));
}

// Supplies main and runs the slots. The class is declared in a .cpp file, so the moc output has to
// be included after it or its meta-object code would not be linked.
QTEST_MAIN(RunTest)
#include "runtest.moc"
