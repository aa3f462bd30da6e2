// LifeTableResults: the record's texts, and the kept runs. BRISEL has one
// output.
#include "lifetableresults.h"

#include "entryrules.h"
#include "lifetablereport.h"
#include "nearestpoint.h"

#include <algorithm>

namespace lifetable {

void LifeTableResults::RunStarting(std::int16_t length)
{
    currentKept_ = false;
    // The layer is drawn again only when its scale changes: a run of the
    // same length starts from the image that holds it.
    if (length == scale_)
        return;
    scale_ = length;
    DrawKept();
}

bool LifeTableResults::Holds(int output) const
{
    return output == 0 && (record_.Holds() || !kept_.Empty());
}

bool LifeTableResults::CanKeep() const
{
    return record_.Holds() && !currentKept_;
}

void LifeTableResults::Keep()
{
    kept_.Keep(record_);
    currentKept_ = true;
    scale_ = record_.Values().simulationLength;
    DrawKept();
}

void LifeTableResults::ForgetKept()
{
    kept_.ForgetAll();
    DrawKept();
}

KeptRunList LifeTableResults::Kept() const
{
    KeptRunList kept;
    for (std::size_t n = 1; n <= kept_.Count(); ++n)
        kept.push_back({n, &kept_.Number(n)});
    return kept;
}

void LifeTableResults::DrawKept()
{
    if (!plot_)
        return;
    const float w = plot_->ScaleWidth();
    const float h = plot_->ScaleHeight();
    std::vector<forms::LayerCurve> curves;
    for (std::size_t n = 1; n <= kept_.Count() && scale_ > 0; ++n) {
        const RunRecord& run = kept_.Number(n);
        const auto& steps = run.Steps();
        // At the current scale: a longer run is cut at the right edge.
        const std::size_t shown = std::min(steps.size(), static_cast<std::size_t>(scale_));
        for (int c = 0; c < kCurveCount; ++c) {
            if (!run.Curves()[static_cast<std::size_t>(c)])
                continue;
            forms::LayerCurve curve{{}, CurveColour(c), std::to_string(n)};
            curve.points.reserve(shown + 1);
            // Curves 1 to 3 start at the value 1, Curve 4 (a rate) at 0.
            curve.points.emplace_back(0, c == 3 ? static_cast<double>(h) - 1 : 0.0);
            for (std::size_t i = 0; i < shown; ++i)
                curve.points.emplace_back(StepX(steps[i].step, scale_, w),
                                          ValueY(steps[i].values[static_cast<std::size_t>(c)], h));
            curves.push_back(std::move(curve));
        }
    }
    plot_->SetLayer(std::move(curves));
}

std::string LifeTableResults::DataText(int) const
{
    return RunDataText(record_, Unit(), Kept());
}

std::optional<forms::PictureBox::Readout> LifeTableResults::ReadoutAt(int, float x, float w) const
{
    std::int16_t step = 0;
    std::int16_t scale = scale_;
    if (const auto nearest = NearestStep(record_, x, w)) {
        step = record_.Steps()[*nearest].step;
        scale = record_.Values().simulationLength;
    } else if (!kept_.Empty() && scale_ > 0) {
        const auto count = static_cast<std::size_t>(scale_);
        step = static_cast<std::int16_t>(
            NearestPoint(count, x, [&](std::size_t i) { return StepX(static_cast<std::int16_t>(i + 1), scale_, w); }) +
            1);
        const KeptRunList kept = Kept();
        const bool reached = std::any_of(kept.begin(), kept.end(), [&](const KeptRun& run) {
            return static_cast<std::size_t>(step) <= run.record->Steps().size();
        });
        if (!reached)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    return forms::PictureBox::Readout{static_cast<float>(StepX(step, scale, w)),
                                      ReadoutText(record_, step, Unit(), Kept())};
}

std::string LifeTableResults::Description(int) const
{
    return PlotDescription(record_, Unit(), Kept());
}

std::string LifeTableResults::Unit() const
{
    return std::string(TimeUnitWord(shownUnit_).value_or("undefined"));
}

} // namespace lifetable
