// QUORDA's help on the real window: F1 from any field, the one help window,
// what the text names, and its links.
#include "support/windowdriver.h"

#include "support/helpchecks.h"

#include <QTextBrowser>
#include <QtTest>

using namespace diffusion;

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
    driver::Quorda w;
    helpchecks::F1OpensOneHelpAndLeavesTheField(*w.form, w.Field(field::DemeCount), QStringLiteral("25"),
                                                QStringLiteral("QUORDA help"));
    if (QTest::currentTestFailed())
        return;
    // No range check ran: it would have enabled the fields of the demes.
    QVERIFY(!w.Field(field::FirstDeme)->Enabled());
}

void HelpTest::namesEveryParameterAndExampleSet_data()
{
    // A field is named by the prompt the window shows beside it, read from
    // the window itself.
    QTest::addColumn<int>("prompt"); // lab index, or -1
    QTest::addColumn<QString>("text");
    QTest::newRow("deme count") << 0 << QString();
    QTest::newRow("C frequency") << 1 << QString();
    QTest::newRow("f") << 11 << QString();
    QTest::newRow("S'") << 12 << QString();
    QTest::newRow("ML[C]") << 13 << QString();
    QTest::newRow("S") << 14 << QString();
    QTest::newRow("generations") << 15 << QString();
    QTest::newRow("example number") << 6 << QString();
    for (int n = 1; n <= 6; ++n)
        QTest::newRow(qPrintable(QStringLiteral("set %1").arg(n))) << -1 << QStringLiteral("Set %1.").arg(n);
    QTest::newRow("selection") << -1 << QStringLiteral("C'd ← 1 − Cd");
    QTest::newRow("both messages") << -1 << QStringLiteral("“One or more value are needed!”");
}

void HelpTest::namesEveryParameterAndExampleSet()
{
    QFETCH(int, prompt);
    QFETCH(QString, text);
    driver::Quorda w;
    if (prompt >= 0)
        text = QString::fromStdString(w.form->Lab(static_cast<std::int16_t>(prompt))->Caption());
    w.form->ShowHelp();
    QVERIFY(w.form->Help() != nullptr);
    const QString help = w.form->Help()->Browser()->toPlainText();
    QVERIFY2(help.contains(text), qPrintable(text));
}

void HelpTest::linksMoveWithinTheHelp()
{
    helpchecks::EveryLinkHasItsAnchor(driver::Quorda().form->HelpHtml());
    driver::Quorda w;
    helpchecks::LinksMoveWithinTheHelp(*w.form, QStringLiteral("examples"));
}

void HelpTest::menusOpenTheHelp()
{
    driver::Quorda w;
    QVERIFY(w.Show());
    helpchecks::MenusOpenTheHelp(*w.form, {w.form->Plot(0), w.form->Table(0), w.form->Plot(1), w.form->Table(1)});
}

QTEST_MAIN(HelpTest)
#include "helptest.moc"
