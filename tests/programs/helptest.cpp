// Both programs' help on their real windows: F1 from any field, the one help
// window, what the text names, its links, its wrapping to the window's width,
// Ctrl+Home and Ctrl+End, and the menus that open it. Each row names its
// program.
#include "support/windowdriver.h"

#include "support/helpchecks.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

using driver::kBrisel;
using driver::kQuorda;
using driver::Row;

// The tests come in pairs: a _data slot fills a table of rows, and Qt Test runs the slot of the
// same name without _data once for each row. The bodies are templated lambdas, because the program
// is a string known only at run time while the window driver W is a type. A body therefore has to
// compile for both programs, and what differs between them belongs in the row.
class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void f1OpensOneHelpAndLeavesTheField_data();
    void f1OpensOneHelpAndLeavesTheField();
    void namesEveryParameterAndExampleSet_data();
    void namesEveryParameterAndExampleSet();
    void linksMoveWithinTheHelp_data();
    void linksMoveWithinTheHelp();
    void wrapsToTheWindowsWidth_data();
    void wrapsToTheWindowsWidth();
    void ctrlHomeAndEndGoToStartAndEnd_data();
    void ctrlHomeAndEndGoToStartAndEnd();
    void menusOpenTheHelp_data();
    void menusOpenTheHelp();
};

void HelpTest::f1OpensOneHelpAndLeavesTheField_data()
{
    // Row fills this first column itself, so the values streamed after it begin at the second
    // column and must follow the order of the columns below.
    QTest::addColumn<QString>("program");
    // The position in the list is the field's index: four empty strings and then "70" put 70 into
    // field 4.
    QTest::addColumn<QStringList>("written"); // into fields 0, 1, ... beforehand, raising nothing
    QTest::addColumn<int>("field");           // typed into, out of its range
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    // What a range check would have changed: fields it would have enabled,
    // labels it would have written.
    QTest::addColumn<QList<int>>("disabled");
    // Label indices whose captions must still be empty after the help has opened.
    QTest::addColumn<QList<int>>("empty");
    // Had the check run on the 25, the field for the first deme would have been enabled, so
    // finding it still disabled shows that the check did not run.
    Row(kQuorda, "deme count") << QStringList{} << int(diffusion::field::DemeCount) << "25" << "QUORDA help"
                               << QList<int>{diffusion::field::FirstDeme} << QList<int>{};
    // The length under the plot.
    Row(kBrisel, "wild mortality") << QStringList{"", "", "", "", "70"} << 0 << "0.9" << "BRISEL help" << QList<int>{}
                                   << QList<int>{lifetable::label::TimeEnd};
}

// The shared check does the typing and the opening of the help; what is left here is to look for
// traces of a range check, which differ between the programs and so come from the row.
void HelpTest::f1OpensOneHelpAndLeavesTheField()
{
    QFETCH(QString, program);
    QFETCH(QStringList, written);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QList<int>, disabled);
    QFETCH(QList<int>, empty);
    driver::ForProgram(program, [&]<class W>() {
        W w;
        w.Write(written);
        helpchecks::F1OpensOneHelpAndLeavesTheField(*w.form, w.Field(std::int16_t(field)), typed, title);
        // A failed QVERIFY or QCOMPARE returns only from the function it stands in, so a failure
        // inside the helper has to be asked for here before going on.
        if (QTest::currentTestFailed())
            return;
        // No range check ran.
        for (const int index : disabled)
            QVERIFY(!w.Field(std::int16_t(index))->Enabled());
        for (const int label : empty)
            QCOMPARE(QString::fromStdString(w.form->Lab(std::int16_t(label))->Caption()), QString());
    });
}

void HelpTest::namesEveryParameterAndExampleSet_data()
{
    // A field is named by the prompt the window shows beside it, read from
    // the window itself.
    QTest::addColumn<QString>("program");
    // With an index, the text column stays empty and the test fills it from the label; with -1,
    // the text column itself is what the help must contain.
    QTest::addColumn<int>("prompt"); // lab index, or -1
    QTest::addColumn<QString>("text");
    Row(kQuorda, "deme count") << 0 << QString();
    Row(kQuorda, "C frequency") << 1 << QString();
    Row(kQuorda, "f") << 11 << QString();
    Row(kQuorda, "S'") << 12 << QString();
    Row(kQuorda, "ML[C]") << 13 << QString();
    Row(kQuorda, "S") << 14 << QString();
    Row(kQuorda, "generations") << 15 << QString();
    Row(kQuorda, "example number") << 6 << QString();
    Row(kQuorda, "selection") << -1 << QStringLiteral("C'd ← 1 − Cd");
    Row(kQuorda, "both messages") << -1 << QStringLiteral("“One or more value are needed!”");
    Row(kBrisel, "wild mortality") << 0 << QString();
    Row(kBrisel, "captive mortality") << 1 << QString();
    Row(kBrisel, "t genes") << 2 << QString();
    Row(kBrisel, "mutation rate") << 3 << QString();
    Row(kBrisel, "length") << 4 << QString();
    Row(kBrisel, "time unit") << 5 << QString();
    Row(kBrisel, "example number") << 7 << QString();
    Row(kBrisel, "curve 1") << -1 << QStringLiteral("Curve 1 (black): survivors in the wild, without");
    Row(kBrisel, "curve 2") << -1 << QStringLiteral("Curve 2 (red): survivors in the wild, with");
    Row(kBrisel, "curve 3") << -1 << QStringLiteral("Curve 3 (green): survivors in captivity");
    Row(kBrisel, "curve 4") << -1 << QStringLiteral("Curve 4 (brown): the mortality rate due to t genes");
    Row(kBrisel, "1% mark") << -1 << QStringLiteral("t1% = ln(0.01) ÷ ln(1 − mw)");
    Row(kBrisel, "warning") << -1 << QStringLiteral("“Warning: mortality in the wild = mortality in captivity!”");
    // Two programs with six sets each give twelve rows. The full stop belongs to the text sought,
    // so "Set 1." is not satisfied by a longer number that starts with 1.
    for (const QString& program : {kQuorda, kBrisel}) {
        for (int n = 1; n <= 6; ++n)
            Row(program, QStringLiteral("set %1").arg(n)) << -1 << QStringLiteral("Set %1.").arg(n);
    }
}

void HelpTest::namesEveryParameterAndExampleSet()
{
    QFETCH(QString, program);
    QFETCH(int, prompt);
    QFETCH(QString, text);
    driver::ForProgram(program, [&]<class W>() {
        W w;
        // Taking the caption from the running window ties the help to the prompts: rewording a
        // prompt without rewording the help makes its row fail.
        if (prompt >= 0)
            text = QString::fromStdString(w.form->Lab(static_cast<std::int16_t>(prompt))->Caption());
        w.form->ShowHelp();
        QVERIFY(w.form->Help() != nullptr);
        // The search runs over the text without its markup, so a phrase is found even where tags
        // divide it, but characters and case must match exactly.
        const QString help = w.form->Help()->Browser()->toPlainText();
        QVERIFY2(help.contains(text), qPrintable(text));
    });
}

void HelpTest::linksMoveWithinTheHelp_data()
{
    QTest::addColumn<QString>("program");
    // The bare name, without the "#" that a link to it carries.
    QTest::addColumn<QString>("anchor");
    Row(kQuorda, "to the examples") << "examples";
    Row(kBrisel, "to the examples") << "examples";
}

void HelpTest::linksMoveWithinTheHelp()
{
    QFETCH(QString, program);
    QFETCH(QString, anchor);
    driver::ForProgram(program, [&]<class W>() {
        // The temporary window lives until the end of this statement, long enough for the check to
        // read its HTML, and is gone before the window for the second check is made.
        helpchecks::EveryLinkHasItsAnchor(W().form->HelpHtml());
        W w;
        helpchecks::LinksMoveWithinTheHelp(*w.form, anchor);
    });
}

void HelpTest::wrapsToTheWindowsWidth_data()
{
    QTest::addColumn<QString>("program");
    Row(kQuorda, "every width from the default");
    Row(kBrisel, "every width from the default");
}

// At the default width, the widths just above it (a table's rounding comes
// and goes with the width) and wide ones, the text wraps within the window
// and no horizontal scroll bar shows.
void HelpTest::wrapsToTheWindowsWidth()
{
    QFETCH(QString, program);
    driver::ForProgram(program, [&]<class W>() {
        W w;
        w.form->show();
        w.form->ShowHelp();
        forms::HelpWindow* help = w.form->Help();
        QVERIFY(help != nullptr);
        // A child of a window that is not shown never counts as visible, so without this wait the
        // scroll bar check below could pass without proving anything.
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTextBrowser* browser = help->Browser();
        QList<int> widths;
        // Sixteen widths one pixel apart, from the default to the default plus 15; with the five
        // wide ones below, 21 in all.
        for (int extra = 0; extra < 16; ++extra)
            widths << forms::kHelpSize.width() + extra;
        widths << 800 << 1024 << 1280 << 1600 << 1920;
        for (const int width : widths) {
            help->resize(width, forms::kHelpSize.height());
            QCoreApplication::processEvents();
            // Makes sure that the window really took the width; if something held it to another
            // size, the checks below would measure the wrong case.
            QCOMPARE(help->width(), width);
            const QString at = QStringLiteral("at %1 pixels").arg(width);
            QVERIFY2(!browser->horizontalScrollBar()->isVisible(), qPrintable(at));
            // Compares the laid-out text with the viewport, which is what remains of the window
            // beside the frame and a vertical scroll bar, so an overflow is caught even if no bar
            // is shown for it.
            QVERIFY2(browser->document()->size().width() <= browser->viewport()->width(), qPrintable(at));
        }
    });
}

void HelpTest::ctrlHomeAndEndGoToStartAndEnd_data()
{
    QTest::addColumn<QString>("program");
    Row(kQuorda, "from the examples");
    Row(kBrisel, "from the examples");
}

// From the middle of the help, Ctrl+End shows its end with the text cursor
// there, and Ctrl+Home its start, so that Tab then reaches the first link.
void HelpTest::ctrlHomeAndEndGoToStartAndEnd()
{
    QFETCH(QString, program);
    driver::ForProgram(program, [&]<class W>() {
        W w;
        QVERIFY(w.Show());
        QTest::keyClick(w.Field(0), Qt::Key_F1);
        forms::HelpWindow* help = w.form->Help();
        QVERIFY(help != nullptr);
        // A widget has the keyboard focus only while its window is active, so the focus check and
        // the keys below depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTextBrowser* browser = help->Browser();
        QVERIFY(browser->hasFocus());
        QScrollBar* scroll = browser->verticalScrollBar();
        browser->setSource(QUrl(QStringLiteral("#examples")));
        // Starting strictly between the two ends means that each key has to move the view. A help
        // that fitted its window whole would have a maximum of 0 and fail here.
        QVERIFY(scroll->value() > 0 && scroll->value() < scroll->maximum());

        QTest::keyClick(browser, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(scroll->value(), scroll->maximum());
        // The view can scroll without the text cursor moving, so the cursor is checked apart from
        // the scroll bar, here and after Ctrl+Home.
        QVERIFY(browser->textCursor().atEnd());
        QTest::keyClick(browser, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(scroll->value(), 0);
        QVERIFY(browser->textCursor().atStart());
        QVERIFY(!browser->textCursor().hasSelection());
        QTest::keyClick(browser, Qt::Key_Tab);
        // The browser selects the link that Tab reaches, so the selected text is that link's text.
        // The search starts from the text cursor, which is why Ctrl+Home has to move it and not
        // just the view.
        QCOMPARE(browser->textCursor().selectedText(), QStringLiteral("Using the program"));
    });
}

void HelpTest::menusOpenTheHelp_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("outputs"); // each with its plot and table
    Row(kQuorda, "deme 1 and all demes") << 2;
    Row(kBrisel, "survivor curves") << 1;
}

void HelpTest::menusOpenTheHelp()
{
    QFETCH(QString, program);
    QFETCH(int, outputs);
    driver::ForProgram(program, [&]<class W>() {
        W w;
        QVERIFY(w.Show());
        std::vector<QWidget*> controls;
        // Collects plot and table in turn: two outputs give plot 0, table 0, plot 1, table 1.
        for (std::int16_t k = 0; k < outputs; ++k)
            controls.insert(controls.end(), {w.Plot(k), w.Table(k)});
        helpchecks::MenusOpenTheHelp(*w.form, controls);
    });
}

// Supplies a main that creates the QApplication and runs the slots. The generated file included
// after it holds the meta-object code, needed here because the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_MAIN(HelpTest)
#include "helptest.moc"
