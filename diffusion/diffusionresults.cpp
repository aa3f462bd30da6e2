// DiffusionResults: the record's texts by output, the kept runs, every deme's
// curve and the legends.
#include "diffusionresults.h"

#include "generationreport.h"
#include "parameters.h"

#include "comparetexts.h"

#include <algorithm>

namespace diffusion {

namespace {

// The demes' colours, which colour-blind readers tell apart and which stand
// out on the plots' pale green: Paul Tol's muted scheme, with its pale sand,
// which fades into the green, replaced by the orange of his vibrant scheme,
// then a dark grey; black is the mean's.
constexpr std::array<forms::Colour, kMaxDemes> kDemeColours = {
    forms::RgbColour(0xCC, 0x66, 0x77), forms::RgbColour(0x33, 0x22, 0x88), forms::RgbColour(0x11, 0x77, 0x33),
    forms::RgbColour(0x88, 0xCC, 0xEE), forms::RgbColour(0x88, 0x22, 0x55), forms::RgbColour(0x44, 0xAA, 0x99),
    forms::RgbColour(0x99, 0x99, 0x33), forms::RgbColour(0xAA, 0x44, 0x99), forms::RgbColour(0xEE, 0x77, 0x33),
    forms::RgbColour(0x55, 0x55, 0x55),
};

// The output number that StartClick reports the mean under; deme 1 is output 0. The same number
// indexes plots_ and the record's generations, and ShowsEveryDeme in the header writes it as a
// plain 1, so the two must stay equal.
constexpr int kAllDemes = 1;

} // namespace

// An output also counts as held when just a kept run has values for it. A run with one deme
// reports nothing for the mean, for example, yet a kept run of several demes still leaves
// something to read there.
bool DiffusionResults::Holds(int output) const
{
    return Current().Holds(output) || KeptHold(output);
}

bool DiffusionResults::KeptHold(int output) const
{
    // The list is held in a local so that begin and end belong to the same list. With no kept runs
    // any_of gives false.
    const KeptRunList kept = KeptList();
    return std::any_of(kept.begin(), kept.end(), [&](const KeptRun& run) { return run.record->Holds(output); });
}

// Builds the curves in deme order for a plot of size w by h, with the same coordinate functions as
// the curve drawn during the run, so that the demes line up with their mean.
std::vector<forms::LayerCurve> DiffusionResults::DemeCurves(float w, float h) const
{
    std::vector<forms::LayerCurve> curves;
    // This test also guarantees that the current run holds the mean's output, which the reads of
    // its generations below rely on.
    if (!ShowsEveryDeme())
        return curves;
    const RunRecord& run = Current();
    const auto& generations = run.Generations(kAllDemes);
    // Demes count from 1, as do the slots of the starting values, while the colours count from 0:
    // deme 1 takes colour 0.
    for (std::int16_t d = 1; d <= run.Demes(); ++d) {
        forms::LayerCurve curve{{}, kDemeColours[static_cast<std::size_t>(d - 1)], 0};
        curve.points.reserve(generations.size() + 1);
        // The start lies at x 0, before generation 1, and is scaled by the full height, whereas
        // PlotY scales by the height less 1. At height 101 a frequency of 0.75 starts at y 25.25
        // and as a generation lies at 25.
        curve.points.emplace_back(0, StartY(h, run.Inputs().starting[static_cast<std::size_t>(d)]));
        // The index i counts from 0 and selects the same step in the generations and in DemeC; the
        // x comes from the stored generation number. Generation 50 of 500 on a width of 200 lies
        // at x 20.
        for (std::size_t i = 0; i < generations.size(); ++i)
            curve.points.emplace_back(PlotX(generations[i].generation, w, run.GenerationCount()),
                                      PlotY(h, run.DemeC(i, d)));
        curves.push_back(std::move(curve));
    }
    return curves;
}

// Rebuilds what lies under both plots: the kept runs' curves and, for the mean's plot, the demes'
// curves. It has to run again whenever the choice to show the demes changes.
void DiffusionResults::DrawKept()
{
    for (int output = 0; output < kOutputs; ++output) {
        forms::PictureBox* plot = plots_[static_cast<std::size_t>(output)];
        // The pointers are null until SetPlots has been called.
        if (!plot)
            continue;
        const auto keptCurves = [&](const RunRecord& run, float w, float h) {
            std::vector<forms::LayerCurve> curves;
            // A kept run without this output, such as a run of one deme on the plot of the mean,
            // adds no curve.
            if (!run.Holds(output))
                return curves;
            // Kept runs are placed on the common scale, not on their own generation counts, so
            // that the same generation falls on the same x for runs of different length.
            const std::int16_t scale = Scale();
            forms::LayerCurve curve{{}, plot->ForeColor(), 0};
            const auto& generations = run.Generations(output);
            // A run longer than the scale is cut at the right edge: of 1000 generations on a scale
            // of 500 the first 500 are drawn, and the last of them lands at x = w. Later ones
            // would get an x beyond the plot.
            const std::size_t shown = std::min(generations.size(), static_cast<std::size_t>(scale));
            curve.points.reserve(shown + 1);
            curve.points.emplace_back(0, StartY(h, run.StartingFrequency(output)));
            for (std::size_t i = 0; i < shown; ++i)
                curve.points.emplace_back(PlotX(generations[i].generation, w, scale), PlotY(h, generations[i].c));
            curves.push_back(std::move(curve));
            return curves;
        };
        LayerKept(plot, keptCurves,
                  output == kAllDemes ? DemeCurves(plot->ScaleWidth(), plot->ScaleHeight())
                                      : std::vector<forms::LayerCurve>{});
    }
}

std::string DiffusionResults::DataText(int output) const
{
    return RunDataText(Current(), output, KeptList(), ShowsEveryDeme());
}

std::optional<forms::PictureBox::Readout> DiffusionResults::ReadoutAt(int output, float x, float w) const
{
    std::int16_t g = 0;
    std::int16_t scale = Scale();
    // The current run comes first, with its own generation count as the scale. A kept run is
    // consulted when the current one has no generation to offer at x, and then the common scale
    // applies. The scale chosen here must be the one used for the returned x, or the marker would
    // miss the curve.
    if (const auto nearest = NearestGeneration(Current(), output, x, w)) {
        g = Current().Generations(output)[*nearest].generation;
        scale = Current().GenerationCount();
    } else if (const auto kept = KeptStepAt(
                   x, [&](std::int16_t step) { return PlotX(step, w, scale); },
                   [&](const RunRecord& run) { return run.Generations(output).size(); })) {
        g = *kept;
    } else {
        return std::nullopt;
    }
    // The x returned is that of the generation found, not of the pointer: generation 52 of 500 on
    // a width of 200 gives 20.8.
    return forms::PictureBox::Readout{PlotX(g, w, scale),
                                      ReadoutText(Current(), output, g, KeptList(), ShowsEveryDeme())};
}

std::string DiffusionResults::Description(int output) const
{
    return PlotDescription(Current(), output, KeptList(), ShowsEveryDeme());
}

std::vector<forms::LegendEntry> DiffusionResults::Legend(int output, LegendUse use) const
{
    const forms::PictureBox* plot = plots_[static_cast<std::size_t>(output)];
    const bool demes = output == kAllDemes && ShowsEveryDeme();
    const KeptRunList kept = KeptList();
    const bool anyKept = KeptHold(output);
    std::vector<forms::LegendEntry> entries;
    // The colours come from the plot, so without one there are no entries. In the window a lone
    // curve needs no legend; other uses still get an entry for it.
    if (!plot || (use == LegendUse::Window && !anyKept && !demes))
        return entries;
    // With the demes shown, the mean comes after them and keeps its name even beside kept runs.
    // Otherwise the current curve is called "now" as soon as a kept run shares the plot.
    if (demes) {
        for (std::int16_t d = 1; d <= Current().Demes(); ++d)
            entries.push_back({DemeName(d), kDemeColours[static_cast<std::size_t>(d - 1)], 0});
        entries.push_back({"mean", plot->ForeColor(), 0});
    } else if (Current().Holds(output)) {
        const std::string own = output == kAllDemes ? "mean" : "deme 1";
        entries.push_back({anyKept ? "now" : own, plot->ForeColor(), 0});
    }
    // The run whose inputs the kept runs' labels are set against. It is read only inside the loop,
    // hence not at all when there are no kept runs.
    const RunRecord* reference = ComparedRun(Current(), Current().Holds(0), kept);
    for (const KeptRun& run : kept) {
        // Kept runs share one colour, halfway between the plot's curve and background, and are
        // told apart by their number; the current run's entries carry 0 there.
        if (run.record->Holds(output))
            entries.push_back({KeptRunLabel(run, reference->Inputs()),
                               forms::HalfwayColour(plot->ForeColor(), plot->BackColor()), run.number});
    }
    return entries;
}

std::string DiffusionResults::TimeTitle() const
{
    return std::string(Program().step.column);
}

std::vector<forms::ResultsSource::ViewOption> DiffusionResults::ViewOptions(int output) const
{
    if (output != kAllDemes)
        return {};
    return {{"Show &every deme", "draws each deme's curve under the mean, in its own colour, and adds every deme's "
                                 "values to the readout and the copied and saved data"}};
}

// Tells the choice as it was made, even while no run has a mean to show; ShowsEveryDeme adds that
// condition. The option's index is ignored because the plot of the mean has a single option.
bool DiffusionResults::ViewOptionOn(int output, std::size_t) const
{
    return output == kAllDemes && everyDeme_;
}

// Kept runs do not count here, since the demes' curves are drawn from the current run alone.
bool DiffusionResults::ViewOptionUsable(int output, std::size_t) const
{
    return output == kAllDemes && Current().Holds(kAllDemes);
}

void DiffusionResults::SetViewOption(int output, std::size_t, bool on)
{
    // An unchanged choice returns early and so spares a redraw.
    if (output != kAllDemes || on == everyDeme_)
        return;
    // The choice must be stored before the redraw, because DemeCurves reads it through
    // ShowsEveryDeme.
    everyDeme_ = on;
    DrawKept();
}

} // namespace diffusion
