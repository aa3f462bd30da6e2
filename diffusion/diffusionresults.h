// What QUORDA's runs show through the results presenter: the run the window
// shows and the runs kept to compare with it, as copied data, readout and
// descriptions of its two outputs, and the kept runs drawn under each plot.
#pragma once

#include "runrecord.h"
#include "runtexts.h"

#include "keptruns.h"

#include "forms/picturebox.h"
#include "forms/resultspresenter.h"

#include <array>
#include <cstdint>

namespace diffusion {

class DiffusionResults : public forms::ResultsSource {
public:
    explicit DiffusionResults(const RunRecord& record)
        : record_(record)
    {
    }

    // The plots of deme 1 and of all demes, which the kept runs are drawn in.
    void SetPlots(const std::array<forms::PictureBox*, RunRecord::kOutputs>& plots) { plots_ = plots; }

    // A run of that many generations begins: kept runs are drawn at its
    // scale (and stay at it while no run is shown).
    void RunStarting(std::int16_t generations);
    // The outputs have been cleared: the current run is gone, kept runs stay.
    void RunCleared() { currentKept_ = false; }

    bool Holds(int output) const override;
    bool CanKeep() const override;
    void Keep() override;
    bool HoldsKept() const override { return !kept_.Empty(); }
    void ForgetKept() override;
    std::string DataText(int output) const override;
    std::optional<forms::PictureBox::Readout> ReadoutAt(int output, float x, float w) const override;
    std::string Description(int output) const override;

private:
    KeptRunList Kept() const;
    bool KeptHold(int output) const;
    void DrawKept();

    const RunRecord& record_;
    std::array<forms::PictureBox*, RunRecord::kOutputs> plots_{};
    KeptRuns<RunRecord> kept_;
    bool currentKept_ = false;
    std::int16_t scale_ = 0; // generations across the plots' width
};

} // namespace diffusion
