// DiffusionResults: the record's texts by output, and the kept runs.
#include "diffusionresults.h"

#include "generationreport.h"
#include "nearestpoint.h"

#include <algorithm>

namespace diffusion {

void DiffusionResults::RunStarting(std::int16_t generations)
{
    currentKept_ = false;
    // The layer is drawn again only when its scale changes: a run of the
    // same length starts from the image that holds it.
    if (generations == scale_)
        return;
    scale_ = generations;
    DrawKept();
}

bool DiffusionResults::Holds(int output) const
{
    return record_.Holds(output) || KeptHold(output);
}

bool DiffusionResults::CanKeep() const
{
    return record_.Holds(0) && !currentKept_;
}

void DiffusionResults::Keep()
{
    kept_.Keep(record_);
    currentKept_ = true;
    scale_ = record_.GenerationCount();
    DrawKept();
}

void DiffusionResults::ForgetKept()
{
    kept_.ForgetAll();
    DrawKept();
}

KeptRunList DiffusionResults::Kept() const
{
    KeptRunList kept;
    for (std::size_t n = 1; n <= kept_.Count(); ++n)
        kept.push_back({n, &kept_.Number(n)});
    return kept;
}

bool DiffusionResults::KeptHold(int output) const
{
    for (std::size_t n = 1; n <= kept_.Count(); ++n) {
        if (kept_.Number(n).Holds(output))
            return true;
    }
    return false;
}

void DiffusionResults::DrawKept()
{
    for (int output = 0; output < RunRecord::kOutputs; ++output) {
        forms::PictureBox* plot = plots_[static_cast<std::size_t>(output)];
        if (!plot)
            continue;
        const float w = plot->ScaleWidth();
        const float h = plot->ScaleHeight();
        std::vector<forms::LayerCurve> curves;
        for (std::size_t n = 1; n <= kept_.Count() && scale_ > 0; ++n) {
            const RunRecord& run = kept_.Number(n);
            if (!run.Holds(output))
                continue;
            // At the current scale: a longer run is cut at the right edge.
            forms::LayerCurve curve{{}, plot->ForeColor(), std::to_string(n)};
            const auto& generations = run.Generations(output);
            const std::size_t shown = std::min(generations.size(), static_cast<std::size_t>(scale_));
            curve.points.reserve(shown + 1);
            curve.points.emplace_back(0, StartY(h, run.StartingFrequency(output)));
            for (std::size_t i = 0; i < shown; ++i)
                curve.points.emplace_back(PlotX(generations[i].generation, w, scale_), PlotY(h, generations[i].c));
            curves.push_back(std::move(curve));
        }
        plot->SetLayer(std::move(curves));
    }
}

std::string DiffusionResults::DataText(int output) const
{
    return RunDataText(record_, output, Kept());
}

std::optional<forms::PictureBox::Readout> DiffusionResults::ReadoutAt(int output, float x, float w) const
{
    std::int16_t g = 0;
    std::int16_t scale = scale_;
    if (const auto nearest = NearestGeneration(record_, output, x, w)) {
        g = record_.Generations(output)[*nearest].generation;
        scale = record_.GenerationCount();
    } else if (KeptHold(output) && scale_ > 0) {
        const auto count = static_cast<std::size_t>(scale_);
        g = static_cast<std::int16_t>(
            NearestPoint(count, x, [&](std::size_t i) { return PlotX(static_cast<std::int16_t>(i + 1), w, scale_); }) +
            1);
        const KeptRunList kept = Kept();
        const bool reached = std::any_of(kept.begin(), kept.end(), [&](const KeptRun& run) {
            return static_cast<std::size_t>(g) <= run.record->Generations(output).size();
        });
        if (!reached)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    return forms::PictureBox::Readout{PlotX(g, w, scale), ReadoutText(record_, output, g, Kept())};
}

std::string DiffusionResults::Description(int output) const
{
    return PlotDescription(record_, output, Kept());
}

} // namespace diffusion
