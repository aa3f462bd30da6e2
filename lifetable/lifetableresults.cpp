// LifeTableResults: the record's texts, and the kept runs. BRISEL has one
// output.
#include "lifetableresults.h"

#include "parameters.h"
#include "lifetablereport.h"

#include "comparetexts.h"

#include <algorithm>

namespace lifetable {

bool LifeTableResults::Holds(int output) const
{
    return output == 0 && (Current().Holds() || HoldsKept());
}

void LifeTableResults::DrawKept()
{
    // Kept runs are laid on the common Scale(), not on their own lengths, so that equal times fall
    // on the same x.
    LayerKept(plot_, [&](const RunRecord& run, float w, float h) {
        std::vector<forms::LayerCurve> curves;
        const std::int16_t scale = Scale();
        const auto& steps = run.Steps();
        // A run longer than the scale is cut at the right edge: 100 steps on a scale of 50 give 50
        // points. A shorter run ends early.
        const std::size_t shown = std::min(steps.size(), static_cast<std::size_t>(scale));
        for (int c = 0; c < kCurveCount; ++c) {
            if (!run.Curves()[static_cast<std::size_t>(c)])
                continue;
            forms::LayerCurve curve{{}, CurveColour(c), 0};
            // This point at time 0 is not among the run's steps, which is why one more place is
            // reserved.
            curve.points.reserve(shown + 1);
            // Curves 1 to 3 start at the value 1, Curve 4 (a rate) at 0.
            curve.points.emplace_back(0, c == 3 ? static_cast<double>(h) - 1 : 0.0);
            for (std::size_t i = 0; i < shown; ++i)
                curve.points.emplace_back(StepX(steps[i].step, scale, w),
                                          ValueY(steps[i].values[static_cast<std::size_t>(c)], h));
            curves.push_back(std::move(curve));
        }
        return curves;
    });
}

std::string LifeTableResults::DataText(int) const
{
    return RunDataText(Current(), Unit(), KeptList());
}

std::optional<forms::PictureBox::Readout> LifeTableResults::ReadoutAt(int, float x, float w) const
{
    std::int16_t step = 0;
    std::int16_t scale = Scale();
    // The current run goes first; kept runs are asked only when it has no step near x.
    if (const auto nearest = NearestStep(Current(), x, w)) {
        step = Current().Steps()[*nearest].step;
        // The current curves were drawn across the run's own length, so its step must be turned
        // back into x with that length and not with the common scale.
        scale = Current().Values().simulationLength;
    } else if (const auto kept = KeptStepAt(
                   x, [&](std::int16_t j) { return StepX(j, scale, w); },
                   [](const RunRecord& run) { return run.Steps().size(); })) {
        step = *kept;
    } else {
        return std::nullopt;
    }
    // The x returned is that of the step found, so the readout snaps to it instead of following
    // the pointer.
    return forms::PictureBox::Readout{static_cast<float>(StepX(step, scale, w)),
                                      ReadoutText(Current(), step, Unit(), KeptList())};
}

std::string LifeTableResults::Description(int) const
{
    return PlotDescription(Current(), Unit(), KeptList());
}

std::vector<forms::LegendEntry> LifeTableResults::Legend(int, LegendUse use) const
{
    std::vector<forms::LegendEntry> entries;
    const KeptRunList kept = KeptList();
    // The plot is needed for its background colour below. In the window, a legend without kept
    // runs would have nothing to tell apart.
    if (!plot_ || (use == LegendUse::Window && kept.empty()))
        return entries;
    // A run's curves have four colours: the window names runs by a black
    // line, a figure names the curves too.
    const forms::Colour black = CurveColour(0);
    if (Current().Holds()) {
        if (use == LegendUse::Window) {
            entries.push_back({"now", black, 0});
        } else {
            for (int c = 0; c < kCurveCount; ++c) {
                if (Current().Curves()[static_cast<std::size_t>(c)])
                    entries.push_back({std::string(Program().series[static_cast<std::size_t>(c)]), CurveColour(c), 0});
            }
        }
    }
    // The reference is read only inside the loop, so it does not matter when no run is kept. With
    // kept runs it must not be null.
    const RunRecord* reference = ComparedRun(Current(), Current().Holds(), kept);
    // Kept runs follow the current one, in a colour halfway between black and the background.
    for (const KeptRun& run : kept)
        entries.push_back({KeptRunLabel(run, reference->Inputs()), forms::HalfwayColour(black, plot_->BackColor()),
                           run.number});
    return entries;
}

std::string LifeTableResults::TimeTitle() const
{
    const std::string time(Program().step.column);
    // An undefined unit leaves the bare column name; a known one is added in brackets.
    if (shownUnit_ == kUndefinedTimeUnit)
        return time;
    return time + " (" + Unit() + ")";
}

std::string LifeTableResults::Unit() const
{
    return std::string(TimeUnitWord(shownUnit_).value_or("undefined"));
}

} // namespace lifetable
