// What QUORDA's runs show through the results presenter: the run the window
// shows and the runs kept to compare with it, as copied data, readout and
// descriptions of its two outputs, and the kept runs drawn under each plot.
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

private:
    bool CurrentHoldsRun() const override { return Current().Holds(0); }
    std::int16_t CurrentSteps() const override { return Current().GenerationCount(); }
    void DrawKept() override;
    bool KeptHold(int output) const;

    std::array<forms::PictureBox*, kOutputs> plots_{};
};

} // namespace diffusion
