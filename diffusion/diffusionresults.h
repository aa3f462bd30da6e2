// What QUORDA's runs show through the results presenter: the run the window
// shows and the runs kept to compare with it, as copied data, readout,
// legends and descriptions of its two outputs, the kept runs drawn under
// each plot, and every deme's curve under the mean when the plot of all
// demes is asked to show them.
#pragma once

#include "runrecord.h"
#include "runtexts.h"

#include "forms/keepingresults.h"
#include "forms/picturebox.h"

#include <array>
#include <cstdint>

namespace diffusion {

class DiffusionResults : public forms::KeepingResults<RunRecord> {
public:
    // The plots of deme 1 and of all demes, which the kept runs are drawn in.
    void SetPlots(const std::array<forms::PictureBox*, kOutputs>& plots) { plots_ = plots; }

    bool Holds(int output) const override;
    std::string DataText(int output) const override;
    std::optional<forms::PictureBox::Readout> ReadoutAt(int output, float x, float w) const override;
    std::string Description(int output) const override;
    std::vector<forms::LegendEntry> Legend(int output, LegendUse use) const override;
    std::string TimeTitle() const override;

    // "Show every deme", on the plot of all demes.
    std::vector<ViewOption> ViewOptions(int output) const override;
    bool ViewOptionOn(int output, std::size_t option) const override;
    bool ViewOptionUsable(int output, std::size_t option) const override;
    void SetViewOption(int output, std::size_t option, bool on) override;
    // Whether the plot of all demes shows each deme's curve now.
    bool ShowsEveryDeme() const { return everyDeme_ && Current().Holds(1); }

private:
    bool CurrentHoldsRun() const override { return Current().Holds(0); }
    std::int16_t CurrentSteps() const override { return Current().GenerationCount(); }
    void DrawKept() override;
    bool LayersCurrent() const override { return everyDeme_; }
    bool KeptHold(int output) const;
    std::vector<forms::LayerCurve> DemeCurves(float w, float h) const;

    std::array<forms::PictureBox*, kOutputs> plots_{};
    bool everyDeme_ = false;
};

} // namespace diffusion
