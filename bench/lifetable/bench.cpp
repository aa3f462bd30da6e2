// brisel_bench: the time from the click on Start to the end of a run with
// all four curves in the real window, next to the same steps, table text and
// segment coordinates without a window, and the cost per step of 200 against
// 1000 steps. Runs on whatever platform Qt is started on.
#include "lifetable/parameters.h"
#include "lifetable/lifetableform.h"
#include "lifetable/lifetablemodel.h"
#include "lifetable/lifetablereport.h"
#include "lifetable/modelrun.h"

#include "celltext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 15;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Segment {
    float x1, y1, x2, y2;
    std::uint32_t colour;
};

// What the window gets from a run, without a window: the table text and the
// four curves' segments.
class Tabulator : public lifetable::RunObserver {
public:
    Tabulator(std::int16_t length, float width, float height)
        : length_(length)
        , width_(width)
        , height_(height)
    {
        previousY_[3] = static_cast<double>(height) - 1;
    }
    void Value(int curve, std::int16_t j, double value) override
    {
        const auto c = static_cast<std::size_t>(curve);
        const double x = lifetable::StepX(j, length_, width_);
        const double y = lifetable::ValueY(value, height_);
        segments.push_back({static_cast<float>(previousX_[c]), static_cast<float>(previousY_[c]),
                            static_cast<float>(x), static_cast<float>(y), lifetable::CurveColour(curve)});
        previousX_[c] = x;
        previousY_[c] = y;
        columns_[c] = CellText(value, '.');
    }
    void StepDone(const lifetable::StepValues& step) override { table += lifetable::TableLine(step.step, columns_); }

    std::string table = lifetable::TableHeader();
    std::vector<Segment> segments;

private:
    std::int16_t length_;
    float width_;
    float height_;
    std::array<double, 4> previousX_{}, previousY_{};
    std::array<std::string, lifetable::kCurveCount> columns_;
};

// The run's own work, without a window: the model's run, the table text and
// the four curves' segments, on the plot's real size.
double RunWithoutWindow(std::int16_t length, float width, float height, std::size_t& sink)
{
    QGuiApplication::sync();
    QElapsedTimer clock;
    clock.start();
    lifetable::RunInputs inputs;
    inputs.values = {0.1, 0.01, 20, 0.00001, length};
    inputs.curves = {true, true, true, true};
    Tabulator tabulator(length, width, height);
    const lifetable::RunRecord record = lifetable::Run(inputs, tabulator);
    sink += tabulator.table.size() + tabulator.segments.size() + record.Steps().size();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

struct WindowTimes {
    double handler;  // click to the handler's return
    double settled;  // click to the queued repaints and table text served
};

// With leaveField, the focus is in a field, so that the click raises its
// range check first (CheckEntries, with its repaint of the whole window);
// otherwise the button already has the focus and the click is the run alone.
WindowTimes RunInWindow(lifetable::LifeTableForm& window, const char* length, bool leaveField = false)
{
    window.Txt(4)->SetText(length);
    if (leaveField)
        window.Txt(4)->setFocus(Qt::MouseFocusReason);
    else
        window.Start()->setFocus(Qt::MouseFocusReason);
    // The display server has shown the last run before the clock starts: on
    // a machine with few cores its work would count in the next one.
    QGuiApplication::sync();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(window.Start(), Qt::LeftButton);
    const double handler = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    QApplication::processEvents();
    const double settled = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    return {handler, settled};
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BRISEL"));
    lifetable::LifeTableForm window;
    window.SetMessageSink([](const std::string& text) { std::fprintf(stderr, "message: %s\n", text.c_str()); });
    window.show();
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window, 2000);
    for (std::int16_t i = 0; i < 4; ++i)
        window.Check1(i)->SetValue(1);
    const std::array<const char*, 4> texts = {"0.1", "0.01", "20", "0.00001"};
    for (std::int16_t i = 0; i < 4; ++i)
        window.Txt(i)->SetText(texts[static_cast<std::size_t>(i)]);

    const float width = window.PictBox()->ScaleWidth();
    const float height = window.PictBox()->ScaleHeight();
    std::size_t sink = 0;
    for (int warm = 0; warm < 3; ++warm) {
        RunInWindow(window, "1000");
        RunWithoutWindow(1000, width, height, sink);
    }

    std::vector<double> handler1000, settled1000, checked1000, handler200, bare1000, bare200;
    for (int run = 0; run < kRuns; ++run) {
        const WindowTimes t1000 = RunInWindow(window, "1000");
        handler1000.push_back(t1000.handler);
        settled1000.push_back(t1000.settled);
        checked1000.push_back(RunInWindow(window, "1000", true).handler);
        handler200.push_back(RunInWindow(window, "200").handler);
        bare1000.push_back(RunWithoutWindow(1000, width, height, sink));
        bare200.push_back(RunWithoutWindow(200, width, height, sink));
    }
    if (window.DispTxt()->Text().size() != 61 + 63 * 200)
        std::fprintf(stderr, "unexpected table size %zu\n", window.DispTxt()->Text().size());

    const double window1000 = Median(handler1000);
    const double window200 = Median(handler200);
    const double alone1000 = Median(bare1000);
    std::printf("BRISEL, platform %s, median of %d runs, all four curves\n",
                qPrintable(QApplication::platformName()), kRuns);
    std::printf("  1000 steps in the window, click to end of run:   %8.3f ms\n", window1000);
    std::printf("  1000 steps in the window, until events served:   %8.3f ms\n", Median(settled1000));
    std::printf("  1000 steps, click from a field (range check too): %7.3f ms\n", Median(checked1000));
    std::printf("  1000 steps without a window (steps, text, segs): %8.3f ms\n", alone1000);
    std::printf("  ratio window / no window:                        %8.2f\n", window1000 / alone1000);
    std::printf("  200 steps in the window:                         %8.3f ms\n", window200);
    std::printf("  200 steps without a window:                      %8.3f ms\n", Median(bare200));
    std::printf("  cost of 1000 steps / cost of 200 steps:          %8.2f\n", window1000 / window200);
    std::printf("  cost per step, 1000 steps / 200 steps:           %8.2f\n",
                (window1000 / 1000) / (window200 / 200));

    // Four kept runs: drawn once into the plot's retained image, so a run
    // should cost what it costs without them.
    for (int kept = 0; kept < 4; ++kept) {
        RunInWindow(window, "1000");
        window.Presenter().Keep();
    }
    std::vector<double> handlerKept, settledKept;
    for (int run = 0; run < kRuns; ++run) {
        const WindowTimes t = RunInWindow(window, "1000");
        handlerKept.push_back(t.handler);
        settledKept.push_back(t.settled);
    }
    if (window.PictBox()->Layer().size() != 4 * 4)
        std::fprintf(stderr, "the runs were not kept\n");
    std::printf("  1000 steps in the window, 4 runs kept:           %8.3f ms\n", Median(handlerKept));
    std::printf("  1000 steps, 4 runs kept, until events served:    %8.3f ms\n", Median(settledKept));

    // The window at 200%, as on a projector: more pixels for every control.
    window.Presenter().ForgetKept();
    if (window.SetZoom(200) && window.Zoom() == 200) {
        std::vector<double> handlerZoomed, settledZoomed;
        RunInWindow(window, "1000");
        for (int run = 0; run < kRuns; ++run) {
            const WindowTimes t = RunInWindow(window, "1000");
            handlerZoomed.push_back(t.handler);
            settledZoomed.push_back(t.settled);
        }
        std::printf("  1000 steps in the window at 200%%, click to end:  %8.3f ms\n", Median(handlerZoomed));
        std::printf("  1000 steps at 200%%, until events served:         %8.3f ms\n", Median(settledZoomed));
    } else {
        std::printf("  (200%%: the window does not fit the screen)\n");
    }
    std::printf("  (checksum %zu)\n", sink);
    return 0;
}
