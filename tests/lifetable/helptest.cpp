// BRISEL's help on the real window: F1 from any field, the one help window,
// what the text names, and its links.
#include "support/windowdriver.h"

#include "support/helpchecks.h"

#include <QTextBrowser>
#include <QtTest>

// Each test builds its own window, so no help window or entry carries over from one to the next.
class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void f1OpensOneHelpAndLeavesTheField();
    void namesEveryParameterAndExampleSet_data();
    void namesEveryParameterAndExampleSet();
    void linksMoveWithinTheHelp();
    void menusOpenTheHelp();
};

void HelpTest::f1OpensOneHelpAndLeavesTheField()
{
    driver::Brisel w;
    // Gives a range check a length to write, without which the empty caption checked at the end
    // would prove nothing.
    w.form->Txt(4)->SetText("70");
    helpchecks::F1OpensOneHelpAndLeavesTheField(*w.form, w.Field(0), QStringLiteral("0.9"),
                                                QStringLiteral("BRISEL help"));
    // A failed check inside the helper returns from the helper only, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;
    // No range check ran: it would have written the length under the plot.
    QCOMPARE(QString::fromStdString(w.form->Lab(35)->Caption()), QString());
}

void HelpTest::namesEveryParameterAndExampleSet_data()
{
    // A field is named by the prompt the window shows beside it, read from
    // the window itself.
    QTest::addColumn<int>("prompt"); // lab index, or -1
    // Empty for rows with a prompt; the test then takes the text from the window's label.
    QTest::addColumn<QString>("text");
    QTest::newRow("wild mortality") << 0 << QString();
    QTest::newRow("captive mortality") << 1 << QString();
    QTest::newRow("t genes") << 2 << QString();
    QTest::newRow("mutation rate") << 3 << QString();
    QTest::newRow("length") << 4 << QString();
    QTest::newRow("time unit") << 5 << QString();
    QTest::newRow("example number") << 7 << QString();
    QTest::newRow("curve 1") << -1 << QStringLiteral("Curve 1 (black): survivors in the wild, without");
    QTest::newRow("curve 2") << -1 << QStringLiteral("Curve 2 (red): survivors in the wild, with");
    QTest::newRow("curve 3") << -1 << QStringLiteral("Curve 3 (green): survivors in captivity");
    QTest::newRow("curve 4") << -1 << QStringLiteral("Curve 4 (brown): the mortality rate due to t genes");
    // For a wild mortality of 0.1 the formula gives about 43.7 units of time.
    QTest::newRow("1% mark") << -1 << QStringLiteral("t1% = ln(0.01) ÷ ln(1 − mw)");
    for (int n = 1; n <= 6; ++n)
        QTest::newRow(qPrintable(QStringLiteral("set %1").arg(n))) << -1 << QStringLiteral("Set %1.").arg(n);
    QTest::newRow("warning") << -1 << QStringLiteral("“Warning: mortality in the wild = mortality in captivity!”");
}

void HelpTest::namesEveryParameterAndExampleSet()
{
    QFETCH(int, prompt);
    QFETCH(QString, text);
    driver::Brisel w;
    // Reading the caption at run time means that a reworded prompt fails here until the help is
    // reworded too.
    if (prompt >= 0)
        text = QString::fromStdString(w.form->Lab(static_cast<std::int16_t>(prompt))->Caption());
    // Opened by a direct call, since the wording is the subject here; F1 and the menus have tests
    // of their own.
    w.form->ShowHelp();
    QVERIFY(w.form->Help() != nullptr);
    // Plain text leaves the markup out, so a phrase is found even if part of it is set in another
    // style.
    const QString help = w.form->Help()->Browser()->toPlainText();
    QVERIFY2(help.contains(text), qPrintable(text));
}

void HelpTest::linksMoveWithinTheHelp()
{
    // The temporary window lives until the end of this statement, so its help text can be used
    // within the call.
    helpchecks::EveryLinkHasItsAnchor(driver::Brisel().form->HelpHtml());
    driver::Brisel w;
    helpchecks::LinksMoveWithinTheHelp(*w.form, QStringLiteral("examples"));
}

void HelpTest::menusOpenTheHelp()
{
    driver::Brisel w;
    // The menus are worked with real events, so the window has to be up and active first.
    QVERIFY(w.Show());
    helpchecks::MenusOpenTheHelp(*w.form, {w.form->PictBox(), w.form->DispTxt()});
}

QTEST_MAIN(HelpTest)
#include "helptest.moc"
