// The zoom of both programs' windows, driven by its keys and menu on the
// real windows: each step's window size and every control's place, fonts
// that grow and tables that never wrap, the plot's own pixels kept, the
// step refused beyond the screen, 100% again exactly as before, a window
// that opens at a step asked for or at the largest that fits a small screen,
// and the values --zoom takes. Each row names its program.
#include "support/windowdriver.h"

#include "forms/figure.h"
#include "forms/zoom.h"

#include "zoomsteps.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QFontMetricsF>
#include <QTextDocument>
#include <QWindow>

#include <cmath>

namespace {

using driver::kBrisel;
using driver::kQuorda;
using driver::Row;

// The window's children as laid out: their places, by pointer.
std::vector<std::pair<QWidget*, QRect>> Places(QWidget& window)
{
    std::vector<std::pair<QWidget*, QRect>> places;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            places.emplace_back(child, child->geometry());
    }
    return places;
}

// An edge at zoom, rounded as the layout rounds it.
int Edge(int v, int percent)
{
    return static_cast<int>(std::lround(v * percent / 100.0));
}

QRect Scaled(const QRect& r, int percent)
{
    const int left = Edge(r.left(), percent);
    const int top = Edge(r.top(), percent);
    return QRect(left, top, Edge(r.left() + r.width(), percent) - left, Edge(r.top() + r.height(), percent) - top);
}

// Whether the window at that step, its frame included, fits the screen.
bool Fits(const QWidget& window, QSize laidOut, int percent)
{
    const QMargins frame = window.windowHandle()->frameMargins();
    const QSize size = QSize(Edge(laidOut.width(), percent), Edge(laidOut.height(), percent)).grownBy(frame);
    const QSize room = window.screen()->availableGeometry().size();
    return size.width() <= room.width() && size.height() <= room.height();
}

// Lines of the table that do not fit its text area at its font: the box
// would cut them (a text box would wrap them).
int WrappedLines(forms::TextBox* table)
{
    const QFontMetricsF metrics(table->font(), table->viewport());
    const qreal room = table->viewport()->width() - 2 * table->document()->documentMargin();
    int wrapped = 0;
    for (std::size_t i = 0; i < table->Lines().Count(); ++i) {
        const std::string_view line = table->Lines().Line(i);
        if (metrics.horizontalAdvance(QString::fromUtf8(line.data(), qsizetype(line.size()))) > room)
            ++wrapped;
    }
    return wrapped;
}

void Press(QWidget* focus, Qt::Key key)
{
    QTest::keyClick(focus, key, Qt::ControlModifier);
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    // Ctrl++ through every step that fits, Ctrl+- one back, Ctrl+0 home.
    void stepsZoomTheWholeWindow_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("in"); // the key that zooms in
        Row(kQuorda, "Ctrl++") << int(Qt::Key_Plus);
        Row(kBrisel, "Ctrl+=") << int(Qt::Key_Equal);
    }
    void stepsZoomTheWholeWindow()
    {
        QFETCH(QString, program);
        QFETCH(int, in);
        driver::ForProgram(program, [&]<class W>() {
            W w;
            QVERIFY(w.Show());
            w.LoadExample("1");
            w.ClickStart();
            auto& form = *w.form;
            QCOMPARE(form.Zoom(), 100);
            const QSize laidOut = form.size();
            const auto places = Places(form);
            const QImage before = form.grab().toImage();
            forms::PictureBox* plot = w.Plot(0);
            const float scaleWidth = plot->ScaleWidth();
            const QFont plotFont = plot->font();
            const int fieldPixels = QFontInfo(w.Field(0)->font()).pixelSize();
            const QSizeF figure = forms::FigureSize(form.Presenter().Picture(0).figure);
            const std::size_t drawn = plot->Record().size();
            QWidget* focus = w.Field(0);

            int taken = 0;
            for (const int step : ZoomSteps()) {
                if (step <= 100)
                    continue;
                const bool fits = Fits(form, laidOut, step);
                Press(focus, Qt::Key(in));
                QCOMPARE(form.Zoom(), fits ? step : ZoomStepBelow(step));
                if (!fits)
                    break; // the step is refused, and so is every larger one
                ++taken;
                QCOMPARE(form.size(), QSize(Edge(laidOut.width(), step), Edge(laidOut.height(), step)));
                for (const auto& [child, place] : places)
                    QCOMPARE(child->geometry(), Scaled(place, step));
                QVERIFY(QFontInfo(w.Field(0)->font()).pixelSize() > fieldPixels);
                // The plot draws the same run in the same pixels, scaled as
                // a whole; no line of a table wraps.
                QCOMPARE(plot->ScaleWidth(), scaleWidth);
                QCOMPARE(plot->font(), plotFont);
                QCOMPARE(plot->Record().size(), drawn);
                QCOMPARE(forms::FigureSize(form.Presenter().Picture(0).figure), figure);
                QCOMPARE(WrappedLines(w.Table(0)), 0);
                QCOMPARE(driver::PlotBackground(plot), driver::kGreen);
            }
            QVERIFY2(taken >= 1, qPrintable(QStringLiteral("%1 steps taken").arg(taken)));
            const int top = form.Zoom();
            Press(focus, Qt::Key(in));
            QCOMPARE(form.Zoom(), top);

            Press(focus, Qt::Key_Minus);
            QCOMPARE(form.Zoom(), ZoomStepBelow(top));
            Press(focus, Qt::Key_0);
            QCOMPARE(form.Zoom(), 100);
            QCOMPARE(form.size(), laidOut);
            for (const auto& [child, place] : places)
                QCOMPARE(child->geometry(), place);
            QCOMPARE(QFontInfo(w.Field(0)->font()).pixelSize(), fieldPixels);
            QCOMPARE(form.grab().toImage(), before);
            QVERIFY(w.messages.empty());
        });
    }

    // The readout under the pointer reads the step under it at any zoom.
    void readoutFollowsThePointerWhenZoomed()
    {
        driver::Quorda w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        QVERIFY(w.form->SetZoom(125));
        forms::PictureBox* plot = w.Plot(0);
        const int x = int(plot->ScaleWidth()) / 2;
        const QPoint at(int(std::ceil((1 + x) * 1.25)), plot->height() / 2);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(plot->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(plot, &move);
        QVERIFY(plot->GuideX());
        QVERIFY2(std::abs(*plot->GuideX() - x) <= 1, qPrintable(QString::number(*plot->GuideX())));
    }

    // The plots' and tables' menus hold the zoom's items, with their keys.
    void menusHoldTheZoom_data()
    {
        QTest::addColumn<QString>("program");
        Row(kQuorda, "window");
        Row(kBrisel, "window");
    }
    void menusHoldTheZoom()
    {
        QFETCH(QString, program);
        driver::ForProgram(program, [&]<class W>() {
            W w;
            QVERIFY(w.Show());
            QStringList items;
            for (const QAction* action : w.form->ZoomMenu()->actions())
                items << action->text() + QLatin1Char(' ') + action->shortcut().toString();
            QCOMPARE(items, (QStringList{"Zoom &in Ctrl++", "Zoom &out Ctrl+-", "&Actual size Ctrl+0"}));
            QCOMPARE(w.form->ZoomMenu()->actions().front()->shortcuts().size(), 2);
            QCOMPARE(w.form->ZoomMenu()->title(), QStringLiteral("&Zoom"));
            for (QWidget* control : {static_cast<QWidget*>(w.Plot(0)), static_cast<QWidget*>(w.Table(0))}) {
                const QStringList menu = contextmenu::RightClick(control, Qt::Key_Escape);
                QVERIFY2(menu.contains("&Zoom") && menu.indexOf("&Zoom") + 1 == menu.indexOf("&Help"),
                         qPrintable(menu.join('|')));
            }
            // An item of the submenu zooms as its key does.
            w.form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
            w.form->ZoomMenu()->actions().front()->trigger();
            QCOMPARE(w.form->Zoom(), 125);
            w.form->ZoomMenu()->actions().back()->trigger();
            QCOMPARE(w.form->Zoom(), 100);
        });
    }

    // A step asked for before the window opens (--zoom) is where it opens.
    void opensAtTheStepAskedFor()
    {
        driver::Quorda w;
        const QSize laidOut = w.form->size();
        QVERIFY(w.form->SetZoom(125));
        QVERIFY(!w.form->SetZoom(110));
        QVERIFY(w.Show());
        QCOMPARE(w.form->Zoom(), 125);
        QCOMPARE(w.form->size(), QSize(Edge(laidOut.width(), 125), Edge(laidOut.height(), 125)));
    }

    // On a screen too small for it, a window opens at the largest step
    // below 100% that fits; on a screen that holds it, at 100%.
    void opensSmallerOnASmallScreen_data()
    {
        QTest::addColumn<QString>("program");
        Row(kQuorda, "this screen");
        Row(kBrisel, "this screen");
    }
    void opensSmallerOnASmallScreen()
    {
        QFETCH(QString, program);
        driver::ForProgram(program, [&]<class W>() {
            W w;
            const QSize laidOut = w.form->size();
            QVERIFY(w.Show());
            int expected = 100;
            while (expected > ZoomSteps().front() && !Fits(*w.form, laidOut, expected))
                expected = ZoomStepBelow(expected);
            qInfo("screen %dx%d: %d%%", w.form->screen()->availableGeometry().width(),
                  w.form->screen()->availableGeometry().height(), expected);
            QCOMPARE(w.form->Zoom(), expected);
            QCOMPARE(w.form->size(), QSize(Edge(laidOut.width(), expected), Edge(laidOut.height(), expected)));
            // Actual size is that step again: 100% does not fit.
            QTest::keyClick(w.Field(0), Qt::Key_0, Qt::ControlModifier);
            QCOMPARE(w.form->Zoom(), expected);
        });
    }

    void zoomValuesOfTheCommandLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("step"); // 0: none
        QTest::newRow("a step") << "150" << 150;
        QTest::newRow("with a percent sign") << "67%" << 67;
        QTest::newRow("the largest") << "300" << 300;
        QTest::newRow("between steps") << "110" << 0;
        QTest::newRow("beyond") << "400" << 0;
        QTest::newRow("a fraction") << "1.5" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("a sign") << "+125" << 0;
        QTest::newRow("very long") << "125000000000000000000" << 0;
    }
    void zoomValuesOfTheCommandLine()
    {
        QFETCH(QString, text);
        QFETCH(int, step);
        QCOMPARE(ZoomStepOf(text.toStdString()).value_or(0), step);
    }
};

QTEST_MAIN(ZoomTest)
#include "zoomtest.moc"
