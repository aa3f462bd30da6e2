// quorda_bench: how long a run takes in the real window, from the click on
// "Start simulation" to the end of the run, against the same model steps,
// table texts and plot coordinates computed without a window.
// Runs on whatever platform it is started on (QT_QPA_PLATFORM=offscreen for
// none).
#include "diffusion/demes.h"
#include "diffusion/diffusionform.h"
#include "diffusion/parameters.h"
#include "diffusion/generationreport.h"
#include "diffusion/modelrun.h"
#include "numbertext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

using namespace diffusion;

namespace {

constexpr int kRepeats = 31;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct WindowTimes {
    double run;     // click to the end of the handler
    double settled; // and until the deferred table and plot updates are done
};

WindowTimes TimeWindowRun(DiffusionForm& window, const char* generations)
{
    window.Field(field::ExampleNumber)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.Field(field::ExampleNumber), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window.Field(field::ExampleNumber), QStringLiteral("2"));
    window.Field(field::GenerationCount)->setFocus(Qt::TabFocusReason);
    window.Field(field::GenerationCount)->SetText(generations);
    // The range check of the field left runs here, not inside the timing.
    window.StartButton()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();

    // One run first, so that fonts and caches are warm for every timed one.
    QTest::mouseClick(window.StartButton(), Qt::LeftButton);
    QApplication::processEvents();

    std::vector<double> runs;
    std::vector<double> settled;
    for (int i = 0; i < kRepeats; ++i) {
        // The display server has shown the last run before the clock starts:
        // on a machine with few cores its work would count in the next one.
        QGuiApplication::sync();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(window.StartButton(), Qt::LeftButton);
        runs.push_back(clock.nsecsElapsed() / 1e6);
        QApplication::processEvents();
        QApplication::processEvents();
        settled.push_back(clock.nsecsElapsed() / 1e6);
    }
    const std::size_t expected = 35 * (std::stoul(generations) + 1);
    if (window.Table(0)->Text().size() != expected || window.Table(1)->Text().size() != expected) {
        std::fprintf(stderr, "the run did not fill both tables\n");
        std::exit(1);
    }
    return {Median(runs), Median(settled)};
}

// What the window gets from a run, without a window: every table line and
// plot point.
class Tabulator : public RunObserver {
public:
    Tabulator(int generations, float width, float height)
        : count_(static_cast<std::int16_t>(generations))
        , width_(width)
        , height_(height)
    {
        points.reserve(static_cast<std::size_t>(generations) * 4);
    }
    void Report(int output, std::int16_t g, double c, double cPrime) override
    {
        tables[output] += TableLine(g, c, cPrime, '.');
        points.push_back(PlotX(g, width_, count_));
        points.push_back(PlotY(height_, c));
    }

    std::string tables[2] = {std::string(kTableHeader) + "\r\n", std::string(kTableHeader) + "\r\n"};
    std::vector<float> points;

private:
    std::int16_t count_;
    float width_;
    float height_;
};

// Example set 2 (ten demes) through the model's run alone, with every table
// line and plot point that the window would get.
double TimeModelRun(int generations, float width, float height)
{
    RunInputs inputs;
    inputs.demes = 10;
    inputs.starting[1] = 0.75;
    inputs.f = 0.05;
    inputs.selection = {0.01, 0.7, 0.3};
    inputs.generations = static_cast<std::int16_t>(generations);
    std::vector<double> times;
    QGuiApplication::sync();
    for (int i = 0; i < kRepeats; ++i) {
        QElapsedTimer clock;
        clock.start();
        Tabulator tabulator(generations, width, height);
        const RunRecord record = Run(inputs, tabulator);
        times.push_back(clock.nsecsElapsed() / 1e6);
        if (tabulator.tables[0].size() + tabulator.tables[1].size() + tabulator.points.size() == 0
            || !record.Holds(1))
            std::printf("unreachable\n");
    }
    return Median(times);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUORDA"));
    diffusion::DiffusionForm window;
    window.SetMessageSink([](const std::string& text) { std::printf("message: %s\n", text.c_str()); });
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // Typing goes through the focus, which an inactive window does not take.
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "the window did not become active\n");
        return 1;
    }

    const float width = window.Plot(0)->ScaleWidth();
    const float height = window.Plot(0)->ScaleHeight();
    std::printf("QUORDA run, 10 demes, median of %d runs, platform %s\n", kRepeats,
                qPrintable(QApplication::platformName()));
    std::printf("%-22s %12s %12s %12s %8s\n", "", "window ms", "settled ms", "no window ms", "ratio");
    double perGeneration[2] = {};
    const struct {
        const char* name;
        const char* generations;
        int count;
    } cases[] = {{"set 2, 1000 gen.", "1000", 1000}, {"worst, 5000 gen.", "5000", 5000}};
    for (std::size_t i = 0; i < 2; ++i) {
        const WindowTimes times = TimeWindowRun(window, cases[i].generations);
        const double model = TimeModelRun(cases[i].count, width, height);
        std::printf("%-22s %12.2f %12.2f %12.2f %8.2f\n", cases[i].name, times.run, times.settled, model,
                    times.run / model);
        perGeneration[i] = times.run / cases[i].count;
    }
    std::printf("per generation: 1000 gen. %.2f us, 5000 gen. %.2f us; 5000 costs %.2f x the 1000 run\n",
                perGeneration[0] * 1000, perGeneration[1] * 1000, perGeneration[1] * 5000 / (perGeneration[0] * 1000));

    // Four kept runs on both plots: they are drawn once into the plots'
    // retained images, so a run should cost what it costs without them.
    TimeWindowRun(window, "1000");
    for (int kept = 0; kept < 4; ++kept) {
        QTest::mouseClick(window.StartButton(), Qt::LeftButton);
        window.Presenter().Keep();
    }
    QApplication::processEvents();
    const WindowTimes kept = TimeWindowRun(window, "1000");
    if (window.Plot(0)->Layer().size() != 4 || window.Plot(1)->Layer().size() != 4) {
        std::fprintf(stderr, "the runs were not kept\n");
        return 1;
    }
    std::printf("%-22s %12.2f %12.2f\n", "set 2, 1000, 4 kept", kept.run, kept.settled);

    // The window at 200%, as on a projector: more pixels for every control.
    window.Presenter().ForgetKept();
    if (!window.SetZoom(200) || window.Zoom() != 200) {
        std::printf("(200%%: the window does not fit the screen)\n");
        return 0;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const WindowTimes times = TimeWindowRun(window, cases[i].generations);
        std::printf("%-22s %12.2f %12.2f\n", (std::string(cases[i].name) + ", 200%").c_str(), times.run, times.settled);
    }
    return 0;
}
