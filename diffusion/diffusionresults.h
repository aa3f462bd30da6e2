// What QUORDA's record of a run shows through the results presenter: the
// copied data, the readout and the descriptions of its two outputs.
#pragma once

#include "runrecord.h"

#include "forms/resultspresenter.h"

namespace diffusion {

class DiffusionResults : public forms::ResultsSource {
public:
    explicit DiffusionResults(const RunRecord& record)
        : record_(record)
    {
    }

    bool Holds(int output) const override;
    std::string DataText(int output) const override;
    std::optional<forms::PictureBox::Readout> ReadoutAt(int output, float x, float w) const override;
    std::string Description(int output) const override;

private:
    const RunRecord& record_;
};

} // namespace diffusion
