// The checks that both programs' help windows share: F1 from a field being
// edited, the one help window it opens and raises, and the text's anchors.
#pragma once

#include "forms/entryfield.h"
#include "forms/form.h"
#include "forms/helpwindow.h"

#include "support/contextmenu.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

#include <set>
#include <string>
#include <vector>

namespace helpchecks {

inline std::vector<forms::HelpWindow*> HelpWindows()
{
    std::vector<forms::HelpWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* help = dynamic_cast<forms::HelpWindow*>(widget))
            windows.push_back(help);
    return windows;
}

// Types an out-of-range text into `field` without leaving it, then presses
// F1 twice, coming back to the window in between, and closes and reopens the
// help. The field must keep the focus within the window and the text as
// typed: no LostFocus, and so no range check, ran.
inline void F1OpensOneHelpAndLeavesTheField(forms::Form& form, forms::EntryField* field, const QString& typed,
                                            const QString& title)
{
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(field, typed);

    QTest::keyClick(field, Qt::Key_F1);
    forms::HelpWindow* help = form.Help();
    QVERIFY(help != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(help->windowTitle(), title);
    QVERIFY(help->isWindow());
    QCOMPARE(form.focusWidget(), field);
    QCOMPARE(QString::fromStdString(field->Text()), typed);

    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_F1);
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(form.Help(), help);
    QCOMPARE(HelpWindows().size(), std::size_t(1));
    QVERIFY(help->isVisible());

    help->close();
    QVERIFY(!help->isVisible());
    form.activateWindow(); // the window manager's part
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(field, Qt::Key_F1);
    QVERIFY(QTest::qWaitForWindowActive(form.Help()));
    QCOMPARE(HelpWindows().size(), std::size_t(1));
    QCOMPARE(form.focusWidget(), field);
    QCOMPARE(QString::fromStdString(field->Text()), typed);
}

// Every internal link names an anchor that the text holds.
inline void EveryLinkHasItsAnchor(const std::string& html)
{
    const QString text = QString::fromStdString(html);
    std::set<QString> anchors;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("name=\"([^\"]+)\"")).globalMatch(text))
        anchors.insert(m.captured(1));
    int links = 0;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).globalMatch(text)) {
        const QString target = m.captured(1);
        QVERIFY2(target.startsWith(QLatin1Char('#')), qPrintable(target));
        QVERIFY2(anchors.count(target.mid(1)) == 1, qPrintable(target));
        ++links;
    }
    QVERIFY(links > 0);
}

// Following an internal link keeps the text and scrolls to the anchor; a
// link to anything else changes nothing.
inline void LinksMoveWithinTheHelp(forms::Form& form, const QString& anchor)
{
    form.show();
    form.ShowHelp();
    forms::HelpWindow* help = form.Help();
    QVERIFY(help != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTextBrowser* browser = help->Browser();
    const QTextDocument* document = browser->document();
    const QString text = browser->toPlainText();
    QScrollBar* scroll = browser->verticalScrollBar();
    QCOMPARE(scroll->value(), 0);

    browser->setSource(QUrl(QLatin1Char('#') + anchor));
    QCOMPARE(browser->document(), document);
    QCOMPARE(browser->toPlainText(), text);
    const int scrolled = scroll->value();
    QVERIFY(scrolled > 0);

    for (const char* elsewhere : {"https://example.invalid/help.html", "file:///etc/hostname", "other.html"}) {
        browser->setSource(QUrl(QString::fromLatin1(elsewhere)));
        QCOMPARE(browser->toPlainText(), text);
        QCOMPARE(scroll->value(), scrolled);
    }
}

// "Help" ends every plot and table menu, enabled on an empty window too,
// and opens the same help window as F1.
inline void MenusOpenTheHelp(forms::Form& form, const std::vector<QWidget*>& controls)
{
    for (QWidget* control : controls) {
        const QStringList items = contextmenu::RightClick(control, Qt::Key_H);
        QVERIFY2(!items.isEmpty() && items.back() == QStringLiteral("&Help"), qPrintable(items.join('|')));
        QVERIFY(form.Help() != nullptr);
        QVERIFY(form.Help()->isVisible());
        QCOMPARE(HelpWindows().size(), std::size_t(1));
    }
}

} // namespace helpchecks
