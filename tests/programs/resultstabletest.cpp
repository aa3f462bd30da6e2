// Both programs' results tables on their real windows, against the text box
// they were before they drew their rows themselves: a QPlainTextEdit beside
// the table, made as the table's box was made and given the same text. The
// rows in view at each place the table is scrolled to, the scroll bar, the
// caret, the selection and Copy, and what a screen reader reads, after a
// short run, a long one and a run cleared by leaving a field; also at twice
// the pixel density and at 200%. Each row names its program.
#include "support/windowdriver.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QWheelEvent>

#include <memory>

namespace {

using driver::kBrisel;
using driver::kQuorda;
using driver::Row;

// The text box as the results box was made before, holding what the table
// shows, with its text cursor at the end, where handing it a run's lines
// left it. It stands where the table stands, with its font, colours and
// style (the zoom's, when zoomed).
std::unique_ptr<QPlainTextEdit> Today(forms::TextBox* table)
{
    auto box = std::make_unique<QPlainTextEdit>(table->parentWidget());
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setUndoRedoEnabled(false);
    box->setFocusPolicy(Qt::TabFocus);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    if (table->style() != QApplication::style()) {
        box->setStyle(table->style());
        for (QWidget* inner : box->findChildren<QWidget*>())
            inner->setStyle(table->style());
    }
    box->setFont(table->font());
    box->setPalette(table->palette());
    box->setGeometry(table->geometry());
    QTextCursor cursor(box->document());
    cursor.insertText(table->toPlainText());
    box->lower();
    box->show();
    return box;
}

struct Scroll {
    int minimum, maximum, page, value;
    bool operator==(const Scroll&) const = default;
};

Scroll ScrollOf(const QAbstractScrollArea* box)
{
    const QScrollBar* bar = box->verticalScrollBar();
    return {bar->minimum(), bar->maximum(), bar->pageStep(), bar->value()};
}

char* Text(const Scroll& s)
{
    return qstrdup(qPrintable(QStringLiteral("%1..%2 page %3 at %4").arg(s.minimum).arg(s.maximum).arg(s.page).arg(s.value)));
}

QImage Rows(QAbstractScrollArea* box)
{
    return box->viewport()->grab().toImage();
}

// The run of a row: an example set, a field then given a value (or none),
// and whether a field is then left, which clears the outputs.
template <class W>
void RunOf(W& w, const QString& set, int field, const QString& value, bool cleared)
{
    w.LoadExample(set);
    if (field >= 0)
        w.Enter(std::int16_t(field), value);
    w.ClickStart();
    if (cleared)
        w.Enter(w.form->Program().fields.example, set);
    QCoreApplication::processEvents();
}

// The row's run in the shown window: false when the window does not fit
// the screen at the row's zoom.
template <class W>
bool RunTheRow(W& w)
{
    QFETCH(QString, set);
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(bool, cleared);
    QFETCH(int, zoom);
    if (zoom != 100 && !w.form->SetZoom(zoom))
        return false;
    RunOf(w, set, field, value, cleared);
    return true;
}

void Runs()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<int>("zoom");
    const int generations = diffusion::field::GenerationCount;
    Row(kQuorda, "short run") << "1" << -1 << "" << false << 100;
    Row(kQuorda, "5000 generations") << "2" << generations << "5000" << false << 100;
    Row(kQuorda, "5000 generations at 200%") << "2" << generations << "5000" << false << 200;
    Row(kQuorda, "cleared by leaving a field") << "3" << -1 << "" << true << 100;
    Row(kBrisel, "short run") << "6" << -1 << "" << false << 100;
    Row(kBrisel, "1000 steps") << "1" << 4 << "1000" << false << 100;
    Row(kBrisel, "1000 steps at 200%") << "1" << 4 << "1000" << false << 200;
    Row(kBrisel, "cleared by leaving a field") << "1" << -1 << "" << true << 100;
}

} // namespace

namespace QTest {
template <>
char* toString(const Scroll& scroll)
{
    return Text(scroll);
}
} // namespace QTest

class ResultsTableTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QAccessible::setActive(false); }

    // Scrolled by its bar, by the wheel and a page at a time, the table
    // shows the rows the text box shows, in the same pixels, with the same
    // scroll bar; its document stays empty.
    void rowsInViewAsTheTextBoxShowsThem_data() { Runs(); }
    void rowsInViewAsTheTextBoxShowsThem()
    {
        QFETCH(QString, program);
        driver::ForProgram(program, [&]<class W>() {
            W w;
            QVERIFY(w.Show());
            if (!RunTheRow(w))
                QSKIP("the window does not fit the screen at this zoom");
            forms::TextBox* table = w.Table(0);
            QVERIFY(!table->DocumentFilled());
            const std::unique_ptr<QPlainTextEdit> today = Today(table);
            QCOMPARE(table->toPlainText(), today->toPlainText());
            QCOMPARE(ScrollOf(table), ScrollOf(today.get()));
            QCOMPARE(Rows(table), Rows(today.get()));

            const int last = table->verticalScrollBar()->maximum();
            for (const int place : {1, 2, 3, last / 2, last - 1, last, 0}) {
                if (place < 0 || place > last)
                    continue;
                table->verticalScrollBar()->setValue(place);
                today->verticalScrollBar()->setValue(place);
                QCOMPARE(ScrollOf(table), ScrollOf(today.get()));
                QCOMPARE(Rows(table), Rows(today.get()));
            }
            // The wheel, and pages by the bar both ways.
            for (QAbstractScrollArea* box : {static_cast<QAbstractScrollArea*>(table), static_cast<QAbstractScrollArea*>(today.get())}) {
                QWheelEvent wheel(QPointF(10, 10), box->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -240),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(box->viewport(), &wheel);
            }
            QCOMPARE(ScrollOf(table), ScrollOf(today.get()));
            QCOMPARE(Rows(table), Rows(today.get()));
            for (const auto action : {QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepAdd,
                                      QAbstractSlider::SliderPageStepSub, QAbstractSlider::SliderToMaximum,
                                      QAbstractSlider::SliderPageStepSub, QAbstractSlider::SliderPageStepAdd,
                                      QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderPageStepAdd}) {
                table->verticalScrollBar()->triggerAction(action);
                today->verticalScrollBar()->triggerAction(action);
                QCOMPARE(ScrollOf(table), ScrollOf(today.get()));
                QCOMPARE(Rows(table), Rows(today.get()));
            }
            QVERIFY(!table->DocumentFilled());
            // Filled, the document shows the same rows where they were.
            const QImage before = Rows(table);
            table->FillDocument();
            QVERIFY(table->DocumentFilled());
            QCOMPARE(ScrollOf(table), ScrollOf(today.get()));
            QCOMPARE(Rows(table), before);
            QCOMPARE(table->document()->toPlainText(), today->toPlainText());
        });
    }

    // A user who comes to the table finds the text box: the caret where a
    // run left it, moved and extended by the keys and the mouse as before,
    // and Copy and Select All copying the same text.
    void caretSelectionAndCopyAsBefore_data() { Runs(); }
    void caretSelectionAndCopyAsBefore()
    {
        QFETCH(QString, program);
        driver::ForProgram(program, [&]<class W>() {
            W w;
            QVERIFY(w.Show());
            if (!RunTheRow(w))
                QSKIP("the window does not fit the screen at this zoom");
            forms::TextBox* table = w.Table(0);
            const std::unique_ptr<QPlainTextEdit> today = Today(table);
            table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum() / 2);
            today->verticalScrollBar()->setValue(today->verticalScrollBar()->maximum() / 2);
            const auto same = [&](const char* step) {
                const QTextCursor now = table->textCursor();
                const QTextCursor before = today->textCursor();
                QVERIFY2(now.position() == before.position() && now.anchor() == before.anchor(),
                         qPrintable(QStringLiteral("%1: %2-%3, before %4-%5")
                                        .arg(step).arg(now.anchor()).arg(now.position()).arg(before.anchor())
                                        .arg(before.position())));
                QCOMPARE(now.selectedText(), before.selectedText());
                QCOMPARE(ScrollOf(table), ScrollOf(today.get()));
            };
            const auto both = [&](const std::function<void(QPlainTextEdit*)>& act) {
                act(table);
                act(today.get());
            };
            // Tab brings the focus and the caret, where the run left it.
            both([](QPlainTextEdit* box) { box->setFocus(Qt::TabFocusReason); });
            QVERIFY(table->DocumentFilled());
            same("focus");
            const QPoint row(40, int(table->fontMetrics().height() * 2.5));
            both([&](QPlainTextEdit* box) { QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, row); });
            same("click");
            const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
                {Qt::Key_Down, Qt::ShiftModifier},   {Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier},
                {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier}, {Qt::Key_End, Qt::ShiftModifier},
                {Qt::Key_PageDown, Qt::NoModifier},  {Qt::Key_Up, Qt::NoModifier},      {Qt::Key_Home, Qt::NoModifier},
                {Qt::Key_PageUp, Qt::ShiftModifier}, {Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Home, Qt::ControlModifier},
                {Qt::Key_Left, Qt::ControlModifier}, {Qt::Key_Down, Qt::NoModifier},   {Qt::Key_Right, Qt::ShiftModifier}};
            for (const auto& [key, modifiers] : keys) {
                both([&](QPlainTextEdit* box) { QTest::keyClick(box, key, modifiers); });
                same(qPrintable(QKeySequence(int(key) | int(modifiers)).toString()));
            }
            both([&](QPlainTextEdit* box) { QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, row); });
            same("double click");
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
            const QString copied = QGuiApplication::clipboard()->text();
            QTest::keyClick(today.get(), Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(copied, QGuiApplication::clipboard()->text());
            both([](QPlainTextEdit* box) { QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); });
            same("select all");
            QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), today->toPlainText());
            QCOMPARE(table->Text(), w.TableText(0));
        });
    }

    // A screen reader reads the same text as before: whole, by character,
    // word and line at any offset, with the caret and the selection; its
    // start during a run is enough for the table to hold its text.
    void screenReaderReadsAsBefore_data() { Runs(); }
    void screenReaderReadsAsBefore()
    {
        QFETCH(QString, program);
        driver::ForProgram(program, [&]<class W>() {
            W w;
            QVERIFY(w.Show());
            if (!RunTheRow(w))
                QSKIP("the window does not fit the screen at this zoom");
            forms::TextBox* table = w.Table(0);
            QVERIFY(!table->DocumentFilled());
            QAccessible::setActive(true);
            QVERIFY(table->DocumentFilled());
            const std::unique_ptr<QPlainTextEdit> today = Today(table);
            QAccessibleTextInterface* now = QAccessible::queryAccessibleInterface(table)->textInterface();
            QAccessibleTextInterface* before = QAccessible::queryAccessibleInterface(today.get())->textInterface();
            QVERIFY(now && before);
            QCOMPARE(now->characterCount(), before->characterCount());
            const int count = now->characterCount();
            QCOMPARE(now->text(0, count), before->text(0, count));
            QCOMPARE(now->cursorPosition(), before->cursorPosition());
            for (const int offset : {0, 1, 7, 40, count / 2, count - 2, count - 1, count}) {
                if (offset < 0 || offset > count)
                    continue;
                for (const auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary}) {
                    int nowStart = 0, nowEnd = 0, beforeStart = 0, beforeEnd = 0;
                    QCOMPARE(now->textAtOffset(offset, boundary, &nowStart, &nowEnd),
                             before->textAtOffset(offset, boundary, &beforeStart, &beforeEnd));
                    QCOMPARE(nowStart, beforeStart);
                    QCOMPARE(nowEnd, beforeEnd);
                }
            }
            if (count > 10) {
                now->setSelection(0, 3, 9);
                before->setSelection(0, 3, 9);
                int nowStart = 0, nowEnd = 0, beforeStart = 0, beforeEnd = 0;
                now->selection(0, &nowStart, &nowEnd);
                before->selection(0, &beforeStart, &beforeEnd);
                QCOMPARE(nowStart, beforeStart);
                QCOMPARE(nowEnd, beforeEnd);
                now->setCursorPosition(count / 2);
                before->setCursorPosition(count / 2);
                QCOMPARE(now->cursorPosition(), before->cursorPosition());
            }
            // A run while the reader is on fills the table's document as it
            // goes, as before.
            w.ClickStart();
            QCoreApplication::processEvents();
            QVERIFY(table->DocumentFilled());
            QCOMPARE(table->document()->toPlainText(), table->toPlainText());
            QAccessible::setActive(false);
        });
    }
};

QTEST_MAIN(ResultsTableTest)
#include "resultstabletest.moc"
