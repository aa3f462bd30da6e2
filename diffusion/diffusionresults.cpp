// DiffusionResults: the record's texts by output, and the kept runs.
#include "diffusionresults.h"

#include "generationreport.h"

#include <algorithm>

namespace diffusion {

bool DiffusionResults::Holds(int output) const
{
    return Current().Holds(output) || KeptHold(output);
}

bool DiffusionResults::KeptHold(int output) const
{
    const KeptRunList kept = KeptList();
    return std::any_of(kept.begin(), kept.end(), [&](const KeptRun& run) { return run.record->Holds(output); });
}

void DiffusionResults::DrawKept()
{
    for (int output = 0; output < kOutputs; ++output) {
        forms::PictureBox* plot = plots_[static_cast<std::size_t>(output)];
        LayerKept(plot, [&](const RunRecord& run, const std::string& label, float w, float h) {
            std::vector<forms::LayerCurve> curves;
            if (!run.Holds(output))
                return curves;
            const std::int16_t scale = Scale();
            forms::LayerCurve curve{{}, plot->ForeColor(), label};
            const auto& generations = run.Generations(output);
            const std::size_t shown = std::min(generations.size(), static_cast<std::size_t>(scale));
            curve.points.reserve(shown + 1);
            curve.points.emplace_back(0, StartY(h, run.StartingFrequency(output)));
            for (std::size_t i = 0; i < shown; ++i)
                curve.points.emplace_back(PlotX(generations[i].generation, w, scale), PlotY(h, generations[i].c));
            curves.push_back(std::move(curve));
            return curves;
        });
    }
}

std::string DiffusionResults::DataText(int output) const
{
    return RunDataText(Current(), output, KeptList());
}

std::optional<forms::PictureBox::Readout> DiffusionResults::ReadoutAt(int output, float x, float w) const
{
    std::int16_t g = 0;
    std::int16_t scale = Scale();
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
    return forms::PictureBox::Readout{PlotX(g, w, scale), ReadoutText(Current(), output, g, KeptList())};
}

std::string DiffusionResults::Description(int output) const
{
    return PlotDescription(Current(), output, KeptList());
}

} // namespace diffusion
