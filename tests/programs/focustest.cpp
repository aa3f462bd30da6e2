// The keyboard focus on both programs' plots and tables, on their real
// windows: the frame that shows which of them has it, on a fresh paint and on
// the screen while a table scrolls, and the menu that the Menu key and
// Shift+F10 open on a long table without moving it. Each row names its
// program.
#include "support/windowdriver.h"

#include "support/contextmenu.h"

#include <QBackingStore>
#include <QContextMenuEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

namespace {

using driver::kBrisel;
using driver::kQuorda;
using driver::Row;

// A rectangle of a control, in the device pixels of its grab.
QRect DeviceRect(const QRect& rect, qreal ratio)
{
    return QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toAlignedRect();
}

// The points of `outer` that are not in `inner`.
QList<QPoint> Ring(const QRect& outer, const QRect& inner)
{
    QList<QPoint> ring;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (!inner.contains(x, y))
                ring << QPoint(x, y);
        }
    }
    return ring;
}

// The first pixel of `ring` in `image` that is not `colour`, as text; empty
// when they all are.
QString NotAll(const QImage& image, const QList<QPoint>& ring, const QColor& colour)
{
    for (const QPoint& p : ring) {
        if (image.pixelColor(p) != colour) {
            return QStringLiteral("(%1, %2) is %3, not %4")
                .arg(p.x())
                .arg(p.y())
                .arg(image.pixelColor(p).name(), colour.name());
        }
    }
    return {};
}

// The first pixel of `ring` where the images differ, as text.
QString Differs(const QImage& image, const QImage& other, const QList<QPoint>& ring)
{
    for (const QPoint& p : ring) {
        if (image.pixel(p) != other.pixel(p)) {
            return QStringLiteral("(%1, %2) is %3, not %4")
                .arg(p.x())
                .arg(p.y())
                .arg(image.pixelColor(p).name(), other.pixelColor(p).name());
        }
    }
    return {};
}

// Where two pictures differ first, as text; empty when they do not.
QString Difference(const QImage& image, const QImage& other)
{
    if (image.size() != other.size())
        return QStringLiteral("sizes differ");
    QList<QPoint> all;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            all << QPoint(x, y);
    }
    return Differs(image, other, all);
}

QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the screen shows of a widget: the window's backing store, into which
// a scroll moves pixels without painting them again.
QImage OnScreen(QWidget* widget)
{
    QCoreApplication::processEvents();
    QWidget* window = widget->window();
    const auto* shown = dynamic_cast<const QImage*>(window->backingStore()->paintDevice());
    if (shown == nullptr)
        return {};
    const QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    QImage part = shown->copy(DeviceRect(rect, shown->devicePixelRatio()));
    return part.convertToFormat(QImage::Format_RGB32);
}

// The area that shows the focus: a plot's inside its one-pixel border, a
// table's text area inside its frame.
QRect FramedArea(QWidget* control)
{
    if (auto* table = qobject_cast<forms::TextBox*>(control))
        return table->viewport()->geometry();
    return control->rect().adjusted(1, 1, -1, -1);
}

// A left click into the middle of a control: a table takes it on its text area.
void Click(QWidget* control)
{
    if (auto* table = qobject_cast<forms::TextBox*>(control))
        control = table->viewport();
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// An example set run over the most steps that a field allows.
template <class W>
void StartLongRun(W& w, const QString& example, int field, const QString& steps)
{
    w.LoadExample(example);
    w.Enter(std::int16_t(field), steps);
    w.ClickStart();
    // The tables take their text once the program waits for input again.
    QCoreApplication::processEvents();
}

} // namespace

class FocusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A text cursor that blinks would make two pictures of the same
        // table differ by whether it was on.
        QApplication::setCursorFlashTime(0);
    }

    // Focus by a click shows a frame two pixels wide in the highlight colour
    // just inside the border; leaving with Tab takes it away, and the control
    // is then drawn exactly as it was before it had the focus.
    void focusFrameComesAndGoes_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("control"); // "plot" or "table"
        QTest::addColumn<int>("output");
        Row(kQuorda, "plot in deme 1") << "plot" << 0;
        Row(kQuorda, "table of all demes") << "table" << 1;
        Row(kBrisel, "plot") << "plot" << 0;
        Row(kBrisel, "table") << "table" << 0;
    }
    void focusFrameComesAndGoes()
    {
        QFETCH(QString, program);
        QFETCH(QString, control);
        QFETCH(int, output);
        driver::ForProgram(program, [&]<class W>() {
            W w;
            QVERIFY(w.Show());
            w.LoadExample("1");
            w.ClickStart();
            const auto k = std::int16_t(output);
            QWidget* box = control == QLatin1String("plot") ? static_cast<QWidget*>(w.Plot(k)) : w.Table(k);
            QVERIFY(!box->hasFocus());
            const QImage before = Grab(box);

            Click(box);
            QVERIFY(box->hasFocus());
            const QImage focused = Grab(box);
            const qreal ratio = focused.devicePixelRatio();
            const QRect area = FramedArea(box);
            const QList<QPoint> frame = Ring(DeviceRect(area, ratio), DeviceRect(area.adjusted(2, 2, -2, -2), ratio));
            const QString fault = NotAll(focused, frame, box->palette().color(QPalette::Highlight));
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            // Nothing else changes: neither the border outside the frame nor
            // the line just inside it.
            const QList<QPoint> border = Ring(DeviceRect(box->rect(), ratio), DeviceRect(area, ratio));
            const QString borderFault = Differs(focused, before, border);
            QVERIFY2(borderFault.isEmpty(), qPrintable(borderFault));
            const QList<QPoint> inside =
                Ring(DeviceRect(area.adjusted(2, 2, -2, -2), ratio), DeviceRect(area.adjusted(3, 3, -3, -3), ratio));
            const QString insideFault = Differs(focused, before, inside);
            QVERIFY2(insideFault.isEmpty(), qPrintable(insideFault));

            QTest::keyClick(box, Qt::Key_Tab);
            QVERIFY(!box->hasFocus());
            const QString left = Difference(Grab(box), before);
            QVERIFY2(left.isEmpty(), qPrintable(left));
        });
    }

    // Scrolling a table that has the focus moves its text, not its frame:
    // the screen shows what a fresh paint of the table gives.
    void tableFrameStaysWhileItScrolls_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("clicks"); // on the scroll bar's arrow down, then as many up
        Row(kQuorda, "by a line") << 1;
        Row(kBrisel, "by three lines") << 3;
    }
    void tableFrameStaysWhileItScrolls()
    {
        QFETCH(QString, program);
        QFETCH(int, clicks);
        driver::ForProgram(program, [&]<class W>() {
            W w;
            QVERIFY(w.Show());
            w.LoadExample("1");
            w.ClickStart();
            forms::TextBox* table = w.Table(0);
            Click(table);
            QVERIFY(table->hasFocus());
            QScrollBar* scroll = table->verticalScrollBar();
            const int start = scroll->value();
            const QPoint down(scroll->width() / 2, scroll->height() - 2);
            const QPoint up(scroll->width() / 2, 2);
            for (const QPoint& arrow : {down, up}) {
                for (int i = 0; i < clicks; ++i)
                    QTest::mouseClick(scroll, Qt::LeftButton, {}, arrow);
                QCOMPARE(scroll->value() != start, arrow == down);
                QVERIFY(table->hasFocus());
                const QString fault = Difference(OnScreen(table->viewport()), Grab(table->viewport()));
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
            }
        });
    }

    // After a long run, with the table scrolled to its middle, the Menu key
    // and Shift+F10 open the menu within the part shown: at the text cursor
    // when that is there (after a click), else, with the cursor left at the
    // table's end by the run, at the part's top-left corner. Escape leaves
    // the table where it was, once the window has the focus again too.
    void menuKeysLeaveALongTableWhereItWas_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("example");
        QTest::addColumn<int>("field"); // the number of steps
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("clicked"); // into the middle of the part shown, before the key
        const auto quorda = [](const QString& key, bool clicked) {
            Row(kQuorda, QStringLiteral("set 2, 5000 generations, %1%2").arg(key, clicked ? ", clicked" : ""))
                << "2" << int(diffusion::field::GenerationCount) << "5000" << key << clicked;
        };
        const auto brisel = [](const QString& key, bool clicked) {
            Row(kBrisel, QStringLiteral("set 1, 1000 units of time, %1%2").arg(key, clicked ? ", clicked" : ""))
                << "1" << 4 << "1000" << key << clicked;
        };
        for (const QString key : {"Menu", "Shift+F10", "platform Menu"}) {
            quorda(key, false);
            brisel(key, false);
        }
        quorda("platform Menu", true);
        brisel("Shift+F10", true);
    }
    void menuKeysLeaveALongTableWhereItWas()
    {
        QFETCH(QString, program);
        QFETCH(QString, example);
        QFETCH(int, field);
        QFETCH(QString, steps);
        QFETCH(QString, key);
        QFETCH(bool, clicked);
        driver::ForProgram(program, [&]<class W>() {
            W w;
            QVERIFY(w.Show());
            StartLongRun(w, example, field, steps);
            forms::TextBox* table = w.Table(0);
            QWidget* viewport = table->viewport();
            // The part shown on the screen, whatever its size, so that the
            // menu need not move away from it to fit.
            const QRect screen = w.form->screen()->availableGeometry();
            w.form->move(w.form->pos() + screen.topLeft() - viewport->mapToGlobal(QPoint(0, 0)) + QPoint(8, 8));
            QScrollBar* vertical = table->verticalScrollBar();
            QScrollBar* horizontal = table->horizontalScrollBar();
            QVERIFY(vertical->maximum() > 900); // lines
            vertical->setValue(vertical->maximum() / 2);
            const int middle = vertical->value();
            const int across = horizontal->value();
            if (clicked)
                Click(table);
            else
                table->setFocus(Qt::TabFocusReason);
            QVERIFY(table->hasFocus());
            QCOMPARE(vertical->value(), middle);
            const QRect cursor = table->cursorRect();
            QCOMPARE(viewport->rect().contains(cursor.center()), clicked);
            const QPoint expected = viewport->mapToGlobal(clicked ? cursor.center() : QPoint(0, 0));

            QRect menuAt;
            int whileOpen = -1;
            const QStringList items = contextmenu::Answer(
                [&] {
                    if (key == QLatin1String("Menu")) {
                        QTest::keyClick(table, Qt::Key_Menu);
                    } else if (key == QLatin1String("Shift+F10")) {
                        QTest::keyClick(table, Qt::Key_F10, Qt::ShiftModifier);
                    } else {
                        // As the X11 platform hands on the Menu key: a
                        // menu asked for from the keyboard, sent to the
                        // window, which gives it to the focus.
                        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QPoint());
                        QCoreApplication::sendEvent(w.form->windowHandle(), &menu);
                    }
                },
                Qt::Key_Escape,
                [&] {
                    menuAt = QApplication::activePopupWidget()->geometry();
                    whileOpen = vertical->value();
                });
            QVERIFY2(items.contains("Copy &data"), qPrintable(items.join('|')));
            QCOMPARE(whileOpen, middle);
            // At the point, or moved just so far as to fit on the screen.
            QVERIFY2(menuAt.adjusted(-1, -1, 1, 1).contains(expected),
                     qPrintable(QStringLiteral("menu at %1, %2, %3 x %4; expected at %5, %6")
                                    .arg(menuAt.x())
                                    .arg(menuAt.y())
                                    .arg(menuAt.width())
                                    .arg(menuAt.height())
                                    .arg(expected.x())
                                    .arg(expected.y())));
            w.form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
            QVERIFY(table->hasFocus());
            QCOMPARE(vertical->value(), middle);
            QCOMPARE(horizontal->value(), across);
        });
    }
};

QTEST_MAIN(FocusTest)
#include "focustest.moc"
