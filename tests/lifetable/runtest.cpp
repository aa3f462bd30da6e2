// The run behind "Start simulation" on the real window: the warning and the
// presence check, the table, the curves and the 1% mark as the plot records
// them, the check boxes, long runs whose wild share reaches zero, and a
// second run.
#include "support/windowdriver.h"

#include "lifetable/lifetablereport.h"
#include "numbertext.h"

#include "support/assistivetechnology.h"
#include "support/paintlog.h"
#include "support/testclock.h"


#include <cmath>

using lifetable::kStepCounterIndex;

namespace {

const std::string kWarning = "Warning: mortality in the wild = mortality in captivity!";
const std::string kValuesNeeded = "One or more values are needed!";

// Each line keeps its "\r\n", so sizes here are two more than the visible text: 61 for the header
// and 63 for a step. A rest without a line end is kept as a last line, and an empty table gives no
// lines.
std::vector<std::string> Lines(const std::string& table)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < table.size()) {
        const std::size_t end = table.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(table.substr(start));
            break;
        }
        lines.push_back(table.substr(start, end + 2 - start));
        start = end + 2;
    }
    return lines;
}

// The 1% mark is a segment like those of the curves, while its text is not. A run of Curve 1 alone
// over 70 steps therefore counts 71.
std::size_t Segments(const std::vector<forms::DrawItem>& record)
{
    return static_cast<std::size_t>(std::count_if(record.begin(), record.end(), [](const forms::DrawItem& item) {
        return item.kind == forms::DrawItem::Kind::Segment;
    }));
}

// Every cell of every line after the header is blank or a number from 0 to
// 1, and every line has its 63 characters.
QString TableFault(const std::string& table)
{
    // Index 0 is the header, so k is also the step number in a complete table. An empty table
    // passes; tests that need output check its size as well.
    const std::vector<std::string> lines = Lines(table);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        if (line.size() != 63)
            return QStringLiteral("line %1 has %2 characters").arg(k).arg(line.size());
        for (std::size_t c = 0; c < 4; ++c) {
            const std::string cell = line.substr(7 + 14 * c, 12);
            if (cell == std::string(12, ' '))
                continue;
            const double v = ParseNumber(cell);
            // The negated range also refuses a NaN, and the character check refuses signs and
            // exponents.
            if (cell.find_first_not_of("0123456789.") != std::string::npos || !(v >= 0 && v <= 1))
                return QStringLiteral("line %1 cell %2 is \"%3\"").arg(k).arg(c + 1).arg(cell.c_str());
        }
    }
    return {};
}

// An infinite or NaN coordinate would come from a division by a share that has reached zero. An
// empty record passes.
bool RecordIsFinite(const std::vector<forms::DrawItem>& record)
{
    return std::all_of(record.begin(), record.end(), [](const forms::DrawItem& item) {
        return std::isfinite(item.x1) && std::isfinite(item.y1) && std::isfinite(item.x2) && std::isfinite(item.y2);
    });
}

} // namespace

class RunTest : public QObject {
    Q_OBJECT

private slots:
    // The warning compares the texts of the two fields, not their values: 0.1 and 0.10 give none.
    // It does not stop the run either, so 70 steps follow it. With both fields blank the texts are
    // equal too, yet only the message about missing values is expected; -1 stands for no run at
    // all.
    void equalMortalityWarning_data()
    {
        QTest::addColumn<QString>("wild");
        QTest::addColumn<QString>("captive");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("steps");
        QTest::newRow("same text") << "0.1" << "0.1" << QStringList{QString::fromStdString(kWarning)} << 70;
        QTest::newRow("same value, other text") << "0.1" << "0.10" << QStringList{} << 70;
        QTest::newRow("both blank") << "" << "" << QStringList{QString::fromStdString(kValuesNeeded)} << -1;
    }
    void equalMortalityWarning()
    {
        QFETCH(QString, wild);
        QFETCH(QString, captive);
        QFETCH(QStringList, messages);
        QFETCH(int, steps);
        driver::Brisel w;
        QVERIFY(w.Show());
        w.Write({"", "", "20", "0.00001", "70"});
        w.Field(0)->SetText(wild.toStdString());
        w.Field(1)->SetText(captive.toStdString());
        w.ClickStart();
        QStringList shown;
        for (const std::string& m : w.messages)
            shown << QString::fromStdString(m);
        QCOMPARE(shown, messages);
        if (steps < 0) {
            QCOMPARE(w.TableText(), std::string());
            QCOMPARE(QString::fromStdString(w.Text(kStepCounterIndex)), QString());
        } else {
            // The header's 61 characters and 63 for each step: 61 + 63 * 70 = 4471.
            QCOMPARE(w.TableText().size(), std::size_t(61 + 63 * steps));
            QCOMPARE(QString::fromStdString(w.Text(kStepCounterIndex)), QString::number(steps));
        }
    }

    // A blank field after a complete run: the old output is gone, no step runs.
    void aBlankFieldStopsTheRunWithTheOutputsCleared()
    {
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        QVERIFY(!w.form->PictBox()->Record().empty());
        // Blanks alone count as an empty field. The text is left as typed, which the last check of
        // this test confirms.
        w.Field(3)->SetText("  ");
        w.ClickStart();
        QCOMPARE(w.messages, std::vector<std::string>{kValuesNeeded});
        QCOMPARE(w.TableText(), std::string());
        QVERIFY(w.form->PictBox()->Record().empty());
        QCOMPARE(QString::fromStdString(w.Text(kStepCounterIndex)), QString());
        QCOMPARE(QString::fromStdString(w.Text(3)), QStringLiteral("  "));
    }

    // Pins exact output for one set: the table to the character, then the plot's record item by
    // item. The record is in drawing order, one segment per curve for each step, and after the
    // last step the mark and its text. The segment of step n and curve c, with c counted from 0,
    // is thus at 4 * (n - 1) + c.
    void goldenRunOfExampleSet1()
    {
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        QVERIFY(w.messages.empty());
        const std::vector<std::string> lines = Lines(w.TableText());
        QCOMPARE(lines.size(), std::size_t(71));
        QCOMPARE(lines[0], std::string(" Time     Curve 1       Curve 2       Curve 3       Curve 4\r\n"));
        QCOMPARE(lines[1], std::string("    1  0.9000000000  0.8997777778  0.9897777778  0.0002222222\r\n"));
        // Worked for step 2: the wild share is 0.9 * 0.9 = 0.81 and the rate due to t genes 20 *
        // 0.00001 / 0.81 = 0.0002469136. Curve 2 is its last value times what survives both
        // causes, 0.8997777778 * (0.9 - 0.0002469136) = 0.8095778326; Curve 3 does the same with
        // 0.99 in place of 0.9.
        QCOMPARE(lines[2], std::string("    2  0.8100000000  0.8095778326  0.9796356104  0.0002469136\r\n"));
        QCOMPARE(lines[70], std::string("   70  0.0006265787  0.0000121193  0.0142562457  0.3191937176\r\n"));
        QCOMPARE(w.TableText().size(), std::size_t(61 + 63 * 70));
        QCOMPARE(QString::fromStdString(w.Text(kStepCounterIndex)), QStringLiteral("70"));

        const forms::PictureBox* plot = w.form->PictBox();
        const float width = plot->ScaleWidth();
        const float height = plot->ScaleHeight();
        const auto& record = plot->Record();
        QCOMPARE(record.size(), std::size_t(4 * 70 + 2));
        // Step 1: the four curves in order, each from its start point.
        const std::array<float, 4> startY = {0, 0, 0, height - 1};
        const std::array<double, 4> value = {0.9, 0.8997777778, 0.9897777778, 0.0002222222};
        for (std::size_t c = 0; c < 4; ++c) {
            const forms::DrawItem& item = record[c];
            QCOMPARE(item.colour, lifetable::CurveColour(static_cast<int>(c)));
            QCOMPARE(item.x1, 0.0f);
            QCOMPARE(item.y1, startY[c]);
            QCOMPARE(item.x2, static_cast<float>(1.0 / 70 * width));
            // A tolerance is needed because the expected values are the table's ten decimals, not
            // the full values the plot was drawn from.
            QVERIFY(std::abs(item.y2 - (height - 1) * (1 - value[c])) < 0.001);
        }
        // Step 2 of Curve 2 starts where its step 1 ended.
        QCOMPARE(record[5].x1, record[1].x2);
        // Index 5 is step 2 of Curve 2, index 1 its step 1, so the curve has no gap between steps.
        QCOMPARE(record[5].y1, record[1].y2);

        // The 280 curve segments take indexes 0 to 279, so the mark comes next.
        const forms::DrawItem& mark = record[280];
        QCOMPARE(mark.kind, forms::DrawItem::Kind::Segment);
        // The mark stands at 43.7087 / 70 = 0.6244 of the width, between two steps, as the time is
        // worked out and not taken from a step.
        QCOMPARE(QString::number(mark.x1 / width, 'f', 4), QStringLiteral("0.6244"));
        QCOMPARE(mark.x2, mark.x1);
        QCOMPARE(mark.y1, height);
        // The mark rises from the bottom edge by a twentieth of the height, and its text is placed
        // above it, at nine tenths of the height.
        QCOMPARE(mark.y2, static_cast<float>(0.95 * height));
        QCOMPARE(mark.colour, 0u);
        const forms::DrawItem& text = record[281];
        QCOMPARE(text.kind, forms::DrawItem::Kind::Text);
        QCOMPARE(text.text, std::string("1%"));
        QCOMPARE(text.x1, static_cast<float>(static_cast<double>(mark.x1) - 7));
        QCOMPARE(text.y1, static_cast<float>(0.9 * height));
        QCOMPARE(text.colour, 0u);
    }

    // The digits of "ticked" stand for Curves 1 to 4. Each ticked curve brings 70 segments, and
    // Curve 1 alone also brings the mark: 71 for "1000", but 3 * 70 = 210 for "0111".
    void checkBoxesChooseTheCurves_data()
    {
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<int>("segments");
        QTest::addColumn<bool>("mark");
        QTest::newRow("none") << "0000" << 0 << false;
        QTest::newRow("only curve 4") << "0001" << 70 << false;
        QTest::newRow("all but curve 1") << "0111" << 210 << false;
        QTest::newRow("only curve 1") << "1000" << 71 << true;
    }
    void checkBoxesChooseTheCurves()
    {
        QFETCH(QString, ticked);
        QFETCH(int, segments);
        QFETCH(bool, mark);
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        for (std::int16_t i = 0; i < 4; ++i) {
            // Set 1 loads with all four boxes ticked, so a click on a box unticks it.
            if (ticked[i] == '0')
                QTest::mouseClick(w.form->Check1(i), Qt::LeftButton);
        }
        w.ClickStart();
        const auto& record = w.form->PictBox()->Record();
        QCOMPARE(Segments(record), std::size_t(segments));
        // The mark's text is the one item that is not a segment: 71 segments make 72 items.
        QCOMPARE(record.size(), std::size_t(segments + (mark ? 1 : 0)));
        const std::vector<std::string> lines = Lines(w.TableText());
        QCOMPARE(lines.size(), std::size_t(71));
        for (std::size_t k = 1; k < lines.size(); ++k) {
            QCOMPARE(lines[k].size(), std::size_t(63));
            // Checks both directions: an unticked curve leaves its cell blank in every step, and a
            // ticked one never does.
            for (std::size_t c = 0; c < 4; ++c)
                QCOMPARE(lines[k].substr(7 + 14 * c, 12) == std::string(12, ' '), ticked[int(c)] == '0');
        }
        // Steps are numbered even when no curve is shown: five characters, 56 blanks for the four
        // cells, and the line end.
        if (ticked == "0000")
            QCOMPARE(lines[70], std::string("   70") + std::string(56, ' ') + "\r\n");
        // An unticked curve leaves no place free in the record, so Curve 4 comes first here, at
        // index 0, and still starts from the bottom.
        if (ticked == "0001") {
            QCOMPARE(record[0].x1, 0.0f);
            QCOMPARE(record[0].y1, w.form->PictBox()->ScaleHeight() - 1);
            QCOMPARE(record[0].colour, lifetable::CurveColour(3));
        }
    }

    // Every set: its length of lines, a segment per ticked curve and step,
    // the mark where (1 - WildMortality)^t reaches 1%, every cell a share.
    void everyExampleSet_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("curves");
        QTest::addColumn<double>("wild");
        QTest::newRow("1") << "1" << 70 << 4 << 0.1;
        QTest::newRow("2") << "2" << 70 << 4 << 0.1;
        QTest::newRow("3") << "3" << 360 << 4 << 0.03;
        QTest::newRow("4") << "4" << 120 << 4 << 0.1;
        QTest::newRow("5") << "5" << 200 << 4 << 0.05;
        QTest::newRow("6") << "6" << 8 << 3 << 0.076;
    }
    void everyExampleSet()
    {
        QFETCH(QString, set);
        QFETCH(int, steps);
        QFETCH(int, curves);
        QFETCH(double, wild);
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample(set);
        w.ClickStart();
        QVERIFY(w.messages.empty());
        QCOMPARE(w.TableText().size(), std::size_t(61 + 63 * steps));
        const QString fault = TableFault(w.TableText());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const auto& record = w.form->PictBox()->Record();
        QCOMPARE(record.size(), std::size_t(curves * steps + 2));
        // For set 3 this is ln 0.01 / ln 0.97, about 151.2 of 360 steps. For set 6 it is about
        // 58.3 of 8, so that mark lies some 7.3 plot widths from the left edge and is recorded all
        // the same.
        const double t = std::log(0.01) / std::log(1 - wild);
        const float width = w.form->PictBox()->ScaleWidth();
        // The last two items are the mark and its text, whatever the number of curves.
        QVERIFY(std::abs(record[record.size() - 2].x1 - t / steps * width) < 0.001);
        QCOMPARE(record.back().text, std::string("1%"));
        const std::vector<std::string> lines = Lines(w.TableText());
        QCOMPARE(QString::fromStdString(lines.back().substr(0, 5)).trimmed(), QString::number(steps));
    }

    void exampleSet6LeavesCurve3Blank()
    {
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample("6");
        w.ClickStart();
        const std::vector<std::string> lines = Lines(w.TableText());
        QCOMPARE(lines.size(), std::size_t(9));
        QCOMPARE(lines[8].substr(0, 5), std::string("    8"));
        // Curve 3 is the third cell, at 7 + 14 * 2 = 35.
        QCOMPARE(lines[8].substr(35, 12), std::string(12, ' '));
        // Three curves of 8 steps and the mark.
        QCOMPARE(Segments(w.form->PictBox()->Record()), std::size_t(3 * 8 + 1));
    }

    // Curve 2 is Curve 1 without t genes; at 0.8 the wild share reaches
    // exactly zero at step 463, which must leave no NaN anywhere.
    void longRunsWhoseWildShareReachesZero_data()
    {
        QTest::addColumn<QString>("genes");
        QTest::newRow("no t genes") << "0";
        QTest::newRow("500 t genes") << "500";
    }
    // The rate due to t genes is divided by the wild share, so a share of zero means 0 / 0 without
    // t genes and a division by zero with them. Both must end as a rate of 1, as neither a NaN nor
    // an infinity may reach the table or the plot.
    void longRunsWhoseWildShareReachesZero()
    {
        QFETCH(QString, genes);
        driver::Brisel w;
        QVERIFY(w.Show());
        // Field 2 is left blank here and filled from the data row in the next statement.
        w.Write({"0.8", "0.3", "", "0.0001", "1000"});
        w.Field(2)->SetText(genes.toStdString());
        w.ClickStart();
        QVERIFY(w.messages.empty());
        QCOMPARE(w.TableText().size(), std::size_t(61 + 63 * 1000));
        const QString fault = TableFault(w.TableText());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(RecordIsFinite(w.form->PictBox()->Record()));
        const std::vector<std::string> lines = Lines(w.TableText());
        QCOMPARE(lines[463].substr(7, 12), std::string("0.0000000000"));
        // Holds for both rows: once the wild share is zero, Curve 4 stands at 1 even with no t
        // genes at all.
        QCOMPARE(lines[1000].substr(49, 12), std::string("1.0000000000"));
        for (std::size_t k = 1; k < lines.size(); ++k) {
            // Without t genes Curve 2 must match Curve 1 to the last decimal in every step,
            // including those after the share has reached zero, when the rate is 1.
            if (genes == "0")
                QCOMPARE(lines[k].substr(21, 12), lines[k].substr(7, 12));
            else if (k > 10)
                QCOMPARE(lines[k].substr(21, 26), std::string("0.0000000000  0.0000000000"));
        }
        // Index 3997 is 4 * 999 + 1, the segment of step 1000 for Curve 2. A share of zero ends on
        // the bottom line, not below it.
        const forms::DrawItem& last = w.form->PictBox()->Record()[4 * 1000 - 3];
        QCOMPARE(last.y2, w.form->PictBox()->ScaleHeight() - 1);
    }

    void aSecondRunShowsOnlyItself()
    {
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        w.Field(4)->SetText("20");
        w.ClickStart();
        QCOMPARE(w.TableText().size(), std::size_t(61 + 63 * 20));
        const auto& record = w.form->PictBox()->Record();
        // The mark of t = 43.7 lies beyond the right edge, drawn all the same.
        QCOMPARE(record.size(), std::size_t(4 * 20 + 2));
        // The mark would be at 43.7 / 20, about 2.2 plot widths.
        QVERIFY(record[80].x1 > w.form->PictBox()->ScaleWidth());
        // Curves must start afresh: a second run that went on from the ends of the first would not
        // begin at the left edge and at the start values.
        QCOMPARE(record[0].x1, 0.0f);
        QCOMPARE(record[0].y1, 0.0f);
        QCOMPARE(record[3].y1, w.form->PictBox()->ScaleHeight() - 1);
        QCOMPARE(QString::fromStdString(w.Text(kStepCounterIndex)), QStringLiteral("20"));
    }

    void aCommaLocaleStillTabulatesPoints()
    {
        driver::Brisel w;
        // The comma is in force before the example is loaded, so its parameters pass through the
        // fields under that setting while the table's cells must not change.
        w.form->SetDecimalSeparator(',');
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        QCOMPARE(Lines(w.TableText())[1], std::string("    1  0.9000000000  0.8997777778  0.9897777778  0.0002222222\r\n"));
    }

    // The click takes the focus first: the field's range check runs before
    // the run reads it.
    void startWhileAFieldHoldsAnOutOfRangeValue()
    {
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        // 0.9 is above the upper limit of 0.8 and is still unchecked when the click arrives.
        // Brought down to 0.8, it gives a wild share of 0.2 at step 1; read too early, it would
        // give 0.1.
        w.Type(0, "0.9");
        w.ClickStart();
        QCOMPARE(QString::fromStdString(w.Text(0)), QStringLiteral("0.8"));
        QCOMPARE(Lines(w.TableText())[1].substr(7, 12), std::string("0.2000000000"));
    }

    // Fields written with the focus elsewhere are never left, so only the
    // run itself can bound them.
    void runReadsOnlyValuesWithinTheirRanges()
    {
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        // The focus goes to the button before the fields are written and stays there, so no field
        // is entered or left during this test.
        w.form->Start()->setFocus(Qt::TabFocusReason);
        QVERIFY(WriteAsAssistiveTechnology(w.Field(0), QStringLiteral("-1")));
        QVERIFY(WriteAsAssistiveTechnology(w.Field(2), QStringLiteral("1000")));
        QVERIFY(WriteAsAssistiveTechnology(w.Field(4), QStringLiteral("32767")));
        // The value still stands as written, which shows that writing it did not bound it and that
        // the run is what does.
        QCOMPARE(QString::fromStdString(w.Text(4)), QStringLiteral("32767"));
        // The key presses the button that already has the focus, so the start moves no focus
        // either.
        QTest::keyClick(w.form->Start(), Qt::Key_Space);

        // Each value moves to the nearer limit, and the field is rewritten to show it: -1 becomes
        // 0.01, 1000 becomes 500 and 32767 becomes 1000.
        QCOMPARE(QString::fromStdString(w.Text(0)), QStringLiteral("0.01"));
        QCOMPARE(QString::fromStdString(w.Text(2)), QStringLiteral("500"));
        QCOMPARE(QString::fromStdString(w.Text(4)), QStringLiteral("1000"));
        // The axis end names the length the run has, as leaving the field would.
        QCOMPARE(w.form->Lab(lifetable::label::TimeEnd)->text(), QStringLiteral("1000"));
        // The warning compares what the run reads: both mortalities are 0.01.
        QCOMPARE(w.messages, std::vector<std::string>{kWarning});
        // The header and 1000 steps; had the run used the written length, it would have 32768
        // lines.
        QCOMPARE(Lines(w.TableText()).size(), std::size_t(1001));
        const QString fault = TableFault(w.TableText());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(RecordIsFinite(w.form->PictBox()->Record()));
    }

    // On a slow display the table's repaint after its header, asked for
    // within a frame of the clearing, must not wait for the end of the run.
    void aSlowRunShowsTheTableWhileItRuns()
    {
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        forms::EntryField* counter = w.Field(kStepCounterIndex);
        TestClock clock;
        counter->SetRepaintClock(clock);
        w.form->DispTxt()->SetRepaintClock(clock);
        // Each paint of the table is logged with the counter's text before the bar and the table's
        // text after it, so an entry tells at which step it was painted.
        PaintLog table(w.form->DispTxt()->viewport(), [&] {
            return QString::fromStdString(counter->Text()) + QLatin1Char('|') + w.form->DispTxt()->toPlainText();
        });
        // The counter's first repaint of the run takes longer than a frame.
        bool slowed = false;
        // This second log is there for its side effect: while the counter first paints "1", the
        // clock moves on by three frames. The flag makes that happen once, and is checked after
        // the run, since without the delay the test would show nothing.
        PaintLog slow(counter, [&] {
            if (!slowed && counter->Text() == "1") {
                slowed = true;
                clock.AdvanceFrames(3);
            }
            return QString();
        });
        // Settles paints still waiting from opening the window and loading the example, then lets
        // some frames pass and empties the log, so that what it holds afterwards belongs to the
        // run.
        QCoreApplication::processEvents();
        clock.AdvanceFrames(3);
        table.paints.clear();
        w.ClickStart();
        QVERIFY(slowed);
        const QString header = QStringLiteral(" Time     Curve 1");
        // An entry beginning with "1|" and the header was painted while the counter still stood at
        // step 1. A table painted only at the end would be logged with 70.
        const bool shownWhileRunning = std::any_of(table.paints.begin(), table.paints.end(), [&](const QString& shown) {
            return shown.startsWith(QStringLiteral("1|") + header);
        });
        QVERIFY2(shownWhileRunning, qPrintable(table.paints.empty() ? QString() : table.paints.back()));
    }
};

QTEST_MAIN(RunTest)
#include "runtest.moc"
