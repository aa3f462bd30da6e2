// The layer over Qt Widgets, on real widgets: LostFocus, the results box's
// exact text, and the plot's record.
#include "forms/buttons.h"
#include "forms/entryfield.h"
#include "forms/form.h"
#include "forms/picturebox.h"
#include "forms/textbox.h"

#include "support/paintlog.h"
#include "support/testclock.h"

#include <QMimeData>
#include <QtTest>

#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// A window with three fields, a button, a results box and a plot.
struct Fixture {
    // Destroying the form ends the fixture's widgets: they are created with it as parent, and the
    // raw pointers below are not deleted here.
    std::unique_ptr<forms::Form> form;
    forms::EntryField* fields[3] = {};
    forms::CommandButton* button = nullptr;
    forms::TextBox* box = nullptr;
    forms::PictureBox* plot = nullptr;
    // What the handlers report, in the order they ran. Tests compare the whole vector, so an
    // extra, missing or reordered event fails them.
    std::vector<std::string> events;

    // Builds the widgets but leaves the window hidden, so a test can still change handlers or
    // enabled states before it calls Show().
    Fixture()
        : form(std::make_unique<forms::Form>(QStringLiteral("Test"), 9000, 6000))
    {
        for (std::int16_t i = 0; i < 3; ++i) {
            fields[i] = new forms::EntryField(form.get(), i);
            // Tops fall at 120, 520 and 920 twips. With a height of 285 that leaves 115 between
            // fields, and the last one ends at 1205, above the button at 1500, so mouse clicks hit
            // one widget each.
            fields[i]->setGeometry(forms::TwipsRect(120, 120 + 400 * i, 800, 285));
            // The handler keeps this, so a Fixture has to stay where it was constructed.
            fields[i]->OnLostFocus([this](std::int16_t index) { events.push_back("lost " + std::to_string(index)); });
        }
        button = new forms::CommandButton(form.get(), "Go");
        button->setGeometry(forms::TwipsRect(120, 1500, 1500, 600));
        button->OnClick([this](std::int16_t) { events.push_back("click"); });
        box = new forms::TextBox(form.get());
        box->setGeometry(forms::TwipsRect(2000, 120, 4000, 3000));
        plot = new forms::PictureBox(form.get());
        plot->setGeometry(forms::TwipsRect(2000, 3300, 4600, 2500));
        // Chains field 0, 1, 2 and then the button. The Tab tests depend on this order, not on the
        // order of construction.
        QWidget::setTabOrder(fields[0], fields[1]);
        QWidget::setTabOrder(fields[1], fields[2]);
        QWidget::setTabOrder(fields[2], button);
    }

    // Brings the window to the state the focus tests start from: active, with field 0 focused. It
    // returns a bool for the caller to wrap in QVERIFY, because that macro leaves the function it
    // stands in with a plain return and so has to sit in the test itself.
    bool Show()
    {
        form->show();
        // Widgets hold keyboard focus only in the active window, so the wait has to come before
        // setFocus().
        if (!QTest::qWaitForWindowActive(form.get()))
            return false;
        fields[0]->setFocus(Qt::OtherFocusReason);
        return fields[0]->hasFocus();
    }
};

} // namespace

// Each slot builds its own Fixture, so no events, text or focus carry over from one test to the
// next. Most slots call Show() first and then drive the widgets with synthetic input or direct
// calls.
class FormsTest : public QObject {
    Q_OBJECT

private slots:
    void lostFocusOnTabAndShiftTab();
    void lostFocusBeforeButtonClick();
    void lostFocusNotRaisedBySettingText();
    void disabledFieldTakesNoFocusAndRaisesNothing();
    void dropOntoAFieldLeavesItsText();
    void handlerThatMovesTheFocusDoesNotNest();
    void handlerThatThrowsLeavesLaterHandlersRunning();
    void lostFocusNotRaisedAfterEnd();
    void lostFocusNotRaisedWhenAnotherWindowTakesIt();
    void textBoxKeepsExactTextOverManyAppends();
    void textBoxShowsReplacedText();
    void repaintAskedWithinAFrameIsServedByTheNextCall();
    void pictureBoxRecordsLinesAndTexts();
    void plotFrameCoversEveryDevicePixel();
    void messagesGoToTheSink();
};

void FormsTest::lostFocusOnTabAndShiftTab()
{
    Fixture f;
    QVERIFY(f.Show());
    QTest::keyClick(f.fields[0], Qt::Key_Tab);
    QVERIFY(f.fields[1]->hasFocus());
    QTest::keyClick(f.fields[1], Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(f.fields[0]->hasFocus());
    // Three ways of leaving a field are covered: Tab from 0, Shift+Tab from 1, and this setFocus()
    // call, which takes the focus from 0 again. That gives the second "lost 0".
    f.fields[2]->setFocus(Qt::OtherFocusReason); // by code
    QCOMPARE(f.events, (std::vector<std::string>{"lost 0", "lost 1", "lost 0"}));
}

void FormsTest::lostFocusBeforeButtonClick()
{
    Fixture f;
    QVERIFY(f.Show());
    QTest::keyClicks(f.fields[0], "12");
    // One mouse click has to give both events in this order, so that a click handler runs after
    // the field's LostFocus handler has dealt with the typed text.
    QTest::mouseClick(f.button, Qt::LeftButton);
    QCOMPARE(f.events, (std::vector<std::string>{"lost 0", "click"}));
    QCOMPARE(f.fields[0]->Text(), std::string("12"));
}

void FormsTest::lostFocusNotRaisedBySettingText()
{
    Fixture f;
    QVERIFY(f.Show());
    // Field 0 has the focus and field 1 does not, so both cases are tried. The comma must come
    // back unchanged, as Text() returns the characters that were set.
    f.fields[0]->SetText("3,5");
    f.fields[1]->SetText("x");
    QVERIFY(f.events.empty());
    QCOMPARE(f.fields[0]->Text(), std::string("3,5"));
}

void FormsTest::disabledFieldTakesNoFocusAndRaisesNothing()
{
    Fixture f;
    f.fields[1]->SetEnabled(false);
    QVERIFY(f.Show());
    QTest::keyClick(f.fields[0], Qt::Key_Tab); // passes over field 1
    QVERIFY(f.fields[2]->hasFocus());
    // Neither a click on the disabled field nor keys sent straight to it may have an effect: field
    // 2 keeps the focus, the text stays empty, and "lost 0" from the Tab remains the sole event.
    QTest::mouseClick(f.fields[1], Qt::LeftButton);
    QVERIFY(f.fields[2]->hasFocus());
    QTest::keyClicks(f.fields[1], "9");
    QCOMPARE(f.fields[1]->Text(), std::string());
    QCOMPARE(f.events, (std::vector<std::string>{"lost 0"}));
}

void FormsTest::dropOntoAFieldLeavesItsText()
{
    Fixture f;
    QVERIFY(f.Show());
    f.fields[1]->SetText("0.5");
    QCoreApplication::processEvents();
    QMimeData data;
    data.setText(QStringLiteral("1000"));
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;

    // As the window system delivers a drag: to the window, at a point over
    // the field.
    const QPoint over = f.fields[1]->mapTo(f.form.get(), f.fields[1]->rect().center());
    QDragEnterEvent enter(over, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.form->windowHandle(), &enter);
    // A drop follows only an accepted enter. Sending it before the checks means that a field which
    // does take the drag would also show the changed text.
    if (enter.isAccepted()) {
        QDropEvent drop(QPointF(over), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.form->windowHandle(), &drop);
    }
    QVERIFY(!enter.isAccepted());
    QCOMPARE(f.fields[1]->Text(), std::string("0.5"));

    // Straight to the field, as no window system would.
    QDropEvent direct(QPointF(f.fields[1]->rect().center()), actions, &data, Qt::LeftButton, Qt::NoModifier);
    // This bypasses the window's drag handling, so the field itself has to leave the text alone.
    QCoreApplication::sendEvent(f.fields[1], &direct);
    QCOMPARE(f.fields[1]->Text(), std::string("0.5"));
    QVERIFY(f.events.empty());
}

void FormsTest::handlerThatMovesTheFocusDoesNotNest()
{
    Fixture f;
    int depth = 0;
    int deepest = 0;
    for (auto* field : f.fields) {
        // The single "lost 0" expected below holds only if this handler takes the place of the
        // fixture's; if both ran, the event would appear twice.
        field->OnLostFocus([&, field](std::int16_t index) {
            ++depth;
            // Keeps the greatest nesting seen. A second handler started inside the first would
            // raise it to 2.
            deepest = std::max(deepest, depth);
            f.events.push_back("lost " + std::to_string(index));
            // Disabling the field that has just received the focus moves it on.
            if (index == 0)
                f.fields[1]->SetEnabled(false);
            --depth;
            Q_UNUSED(field);
        });
    }
    QVERIFY(f.Show());
    QTest::keyClick(f.fields[0], Qt::Key_Tab);
    // Tab moves the focus to field 1 and runs handler 0, which disables field 1 and so pushes the
    // focus on. That second loss happens while handler 0 is still running and must raise nothing:
    // depth stays at 1 and there is no "lost 1".
    QCOMPARE(deepest, 1);
    QCOMPARE(f.events, (std::vector<std::string>{"lost 0"}));
    QVERIFY(!f.fields[1]->hasFocus());
}

void FormsTest::handlerThatThrowsLeavesLaterHandlersRunning()
{
    Fixture f;
    bool threw = false;
    try {
        f.form->RunFocusHandler([] { throw std::bad_alloc(); });
    } catch (const std::bad_alloc&) {
        threw = true;
    }
    QVERIFY(threw);
    // The running mark must be cleared when the exception passes through. Left set, it would make
    // later focus changes look nested, and the Tab below would raise no event.
    QVERIFY(!f.form->FocusHandlerRunning());
    QVERIFY(f.Show());
    QTest::keyClick(f.fields[0], Qt::Key_Tab);
    QCOMPARE(f.events, (std::vector<std::string>{"lost 0"}));
}

void FormsTest::lostFocusNotRaisedAfterEnd()
{
    Fixture f;
    bool ended = false;
    f.form->SetEndHook([&] { ended = true; });
    QVERIFY(f.Show());
    f.form->End();
    QVERIFY(ended);
    // The focus is moved away from field 0 as in the other tests, but after End() its handler must
    // stay silent.
    f.fields[1]->setFocus(Qt::OtherFocusReason);
    QVERIFY(f.events.empty());
}

void FormsTest::lostFocusNotRaisedWhenAnotherWindowTakesIt()
{
    Fixture f;
    QVERIFY(f.Show());
    QWidget other;
    other.setGeometry(700, 0, 200, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Qt also takes the focus from field 0 when its window is deactivated. That is not a move
    // between fields, so neither leaving nor coming back may raise an event.
    QVERIFY(f.events.empty());
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QVERIFY(f.fields[0]->hasFocus());
    QVERIFY(f.events.empty());
}

void FormsTest::textBoxKeepsExactTextOverManyAppends()
{
    Fixture f;
    QVERIFY(f.Show());
    std::string expected = "Header\r\n";
    f.box->SetText(expected);
    for (int i = 0; i < 5000; ++i) {
        const std::string line = std::to_string(i) + "  0.5000000000\r\n";
        f.box->AppendText(line);
        expected += line;
        // One refresh after 21 appends makes the text reach the widget in more than one portion,
        // so a lost or repeated portion would show in the final comparison.
        if (i == 20)
            f.box->Refresh();
    }
    // Text() has to be complete before any event is processed, whatever the widget has received so
    // far.
    QCOMPARE(f.box->Text(), expected);
    QCoreApplication::processEvents(); // the widget receives what it has not shown yet
    QString shown = QString::fromStdString(expected);
    // Text() keeps the "\r\n" pairs, while toPlainText() gives "\n" for each line end.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(f.box->toPlainText(), shown);
}

void FormsTest::textBoxShowsReplacedText()
{
    Fixture f;
    QVERIFY(f.Show());
    f.box->SetText("one\r\ntwo\r\n");
    // Puts the first text into the widget, so the next SetText() has to replace shown text and not
    // merely text still waiting.
    f.box->Flush();
    f.box->SetText("three\r\n");
    QCoreApplication::processEvents();
    QCOMPARE(f.box->toPlainText(), QStringLiteral("three\n"));
    f.box->SetText("");
    QCoreApplication::processEvents();
    QCOMPARE(f.box->toPlainText(), QString());
    // A line end split over two appends is still one line end.
    f.box->AppendText("a\r");
    // Flushing here hands over the text while it ends in a lone "\r". The "\n" that follows must
    // not start another line: "a\nb" is expected, not "a\n\nb".
    f.box->Flush();
    f.box->AppendText("\nb");
    f.box->Flush();
    QCOMPARE(f.box->Text(), std::string("a\r\nb"));
    QCOMPARE(f.box->toPlainText(), QStringLiteral("a\nb"));
}

void FormsTest::repaintAskedWithinAFrameIsServedByTheNextCall()
{
    Fixture f;
    QVERIFY(f.Show());
    TestClock clock;
    f.box->SetRepaintClock(clock);
    // Records the box's text at each paint of the viewport, so the test can tell both how often it
    // was painted and what was shown.
    PaintLog log(f.box->viewport(), [&] { return f.box->toPlainText(); });
    QCoreApplication::processEvents();
    // Moves well past any paint made while showing the window, so the first Refresh() below is
    // served at once; the log is then emptied to count from zero.
    clock.AdvanceFrames(3);
    log.paints.clear();

    // A run clears the table and repaints it, then asks again for the header
    // less than a frame later, and goes on without handling any event.
    f.box->SetText("");
    f.box->Refresh();
    QCOMPARE(log.paints.size(), std::size_t(1));
    // One millisecond short of a full frame since the paint, so this Refresh() is held back and
    // stays pending.
    clock.Advance(forms::RepaintPacer::kFrameMilliseconds - 1);
    f.box->SetText("Header\r\n");
    f.box->Refresh();
    QCOMPARE(log.paints.size(), std::size_t(1));
    f.box->AppendText("1\r\n");
    QCOMPARE(log.paints.size(), std::size_t(1)); // still within the frame

    // Now exactly kFrameMilliseconds have passed since the first paint. The append serves the
    // pending request, and that paint includes its own line "2".
    clock.Advance(1); // a slow run: the frame of the last paint has passed
    f.box->AppendText("2\r\n");
    QCOMPARE(log.paints.size(), std::size_t(2));
    QCOMPARE(log.paints.back(), QStringLiteral("Header\n1\n2\n"));

    // Served once: later calls repaint nothing more, however late.
    for (int i = 0; i < 100; ++i) {
        clock.AdvanceFrames(1);
        f.box->AppendText("3\r\n");
    }
    QCOMPARE(log.paints.size(), std::size_t(2));
}

void FormsTest::pictureBoxRecordsLinesAndTexts()
{
    Fixture f;
    QVERIFY(f.Show());
    forms::PictureBox& plot = *f.plot;
    // The drawing area leaves out one pixel on each side for the frame, which is why the pixel
    // checks below add 1 to plot coordinates.
    QCOMPARE(plot.ScaleWidth(), float(plot.width() - 2));
    QCOMPARE(plot.ScaleHeight(), float(plot.height() - 2));

    plot.SetForeColor(0x0000FF);
    plot.SetCurrentX(0);
    plot.SetCurrentY(10);
    // With two arguments the segment starts at the current point, here (0, 10), and its end
    // becomes the new current point. The five-argument form gives its own start and colour but
    // also moves the current point.
    plot.Line(5, 6);
    QCOMPARE(plot.CurrentX(), 5.0f);
    QCOMPARE(plot.CurrentY(), 6.0f);
    plot.Line(7, 8);
    plot.Line(1, 4, 30, 4, 0x008000);
    QCOMPARE(plot.CurrentX(), 30.0f);
    plot.SetCurrentX(20);
    plot.SetCurrentY(30);
    // Changing the colour now must not alter earlier items: record[0] still has 0x0000FF, so each
    // item keeps the colour it was drawn with.
    plot.SetForeColor(0);
    plot.Print("1%");

    const auto& record = plot.Record();
    QCOMPARE(record.size(), std::size_t(4));
    using Kind = forms::DrawItem::Kind;
    QCOMPARE(record[0].kind, Kind::Segment);
    QCOMPARE(record[0].x1, 0.0f);
    QCOMPARE(record[0].y1, 10.0f);
    QCOMPARE(record[0].x2, 5.0f);
    QCOMPARE(record[0].y2, 6.0f);
    QCOMPARE(record[0].colour, 0x0000FFu);
    QCOMPARE(record[1].x1, 5.0f); // continues from the end of the last segment
    QCOMPARE(record[2].colour, 0x008000u);
    QCOMPARE(record[3].kind, Kind::Text);
    QCOMPARE(record[3].text, std::string("1%"));
    QCOMPARE(record[3].x1, 20.0f);
    QCOMPARE(record[3].y1, 30.0f);

    // The drawing reaches the screen and survives a repaint.
    plot.repaint();
    const QImage shown = plot.grab().toImage();
    // A horizontal segment on whole pixels covers its row exactly, in every
    // device pixel of it: on a high-DPI screen the image has more pixels, not
    // larger ones. (At a fractional ratio a logical row has no whole device
    // rows to fill.)
    const qreal ratio = shown.devicePixelRatio();
    qInfo("device pixel ratio %g", ratio);
    QCOMPARE(shown.width(), qRound(plot.width() * ratio));
    if (ratio == std::floor(ratio)) {
        // The frame takes 1 and the segment lies at y 4. At ratio 2 that is device row 10, so rows
        // 10 and 11 must be green and row 12 white again, sampled at x 22.
        const int row = qRound((1 + 4) * ratio);
        for (int dy = 0; dy < qRound(ratio); ++dy)
            QCOMPARE(shown.pixelColor(qRound((1 + 10) * ratio), row + dy), QColor(0, 128, 0));
        QCOMPARE(shown.pixelColor(qRound((1 + 10) * ratio), row + qRound(ratio)), QColor(255, 255, 255));
    }

    // Clears the record and also returns the current point to the origin.
    plot.Cls();
    QVERIFY(plot.Record().empty());
    QCOMPARE(plot.CurrentX(), 0.0f);
    QCOMPARE(plot.CurrentY(), 0.0f);

    // Coordinates that are not finite never reach the painter.
    plot.Line(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity());
    QCOMPARE(plot.Record().back().x2, 0.0f);
    plot.repaint();
}

void FormsTest::plotFrameCoversEveryDevicePixel()
{
    Fixture f;
    QVERIFY(f.Show());
    forms::PictureBox& plot = *f.plot;
    plot.SetBackColor(forms::RgbColour(224, 255, 224));
    // A black diagonal to the far corner of the drawing area, where a line reaching too far would
    // damage the frame checked below.
    plot.Line(0, 0, plot.ScaleWidth(), plot.ScaleHeight(), 0);
    const qreal ratio = plot.devicePixelRatioF();
    qInfo("device pixel ratio %g", ratio);

    // Whatever the backing store held before shows through every pixel the
    // plot leaves unpainted.
    const QColor stale(255, 0, 255);
    // Rounded up so that a partly covered last pixel counts too: 101 logical pixels at ratio 1.25
    // are 126.25, which needs 127 device pixels.
    QImage face(QSize(qCeil(plot.width() * ratio), qCeil(plot.height() * ratio)), QImage::Format_RGB32);
    face.setDevicePixelRatio(ratio);
    face.fill(stale);
    plot.render(&face);

    const QRgb frame = plot.palette().color(QPalette::Dark).rgb();
    const int right = face.width() - 1;
    const int bottom = face.height() - 1;
    // The corners are visited by both loops. The edges must match the frame colour exactly, so a
    // blended or half-covered edge pixel fails.
    for (int x = 0; x <= right; ++x) {
        QCOMPARE(face.pixel(x, 0), frame);
        QCOMPARE(face.pixel(x, bottom), frame);
    }
    for (int y = 0; y <= bottom; ++y) {
        QCOMPARE(face.pixel(0, y), frame);
        QCOMPARE(face.pixel(right, y), frame);
    }
    for (int y = 0; y <= bottom; ++y) {
        for (int x = 0; x <= right; ++x) {
            if (face.pixel(x, y) == stale.rgb())
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 left unpainted").arg(x).arg(y)));
        }
    }
    // Inside the frame, the plot's own background.
    QCOMPARE(face.pixel(qRound(4 * ratio), qRound(plot.height() * ratio / 2)), qRgb(224, 255, 224));
}

void FormsTest::messagesGoToTheSink()
{
    Fixture f;
    std::vector<std::string> messages;
    // The sink receives the text itself; comparing the whole vector also shows that it was
    // delivered once.
    f.form->SetMessageSink([&](const std::string& text) { messages.push_back(text); });
    f.form->ShowMessage("One or more values are needed!");
    QCOMPARE(messages, (std::vector<std::string>{"One or more values are needed!"}));
}

QTEST_MAIN(FormsTest)
#include "formstest.moc"
