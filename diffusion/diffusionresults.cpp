// DiffusionResults: the record's texts, by output.
#include "diffusionresults.h"

#include "generationreport.h"
#include "runtexts.h"

namespace diffusion {

bool DiffusionResults::Holds(int output) const
{
    return record_.Holds(output);
}

std::string DiffusionResults::DataText(int output) const
{
    return RunDataText(record_, output);
}

std::optional<forms::PictureBox::Readout> DiffusionResults::ReadoutAt(int output, float x, float w) const
{
    const auto nearest = NearestGeneration(record_, output, x, w);
    if (!nearest)
        return std::nullopt;
    const GenerationValues& values = record_.Generations(output)[*nearest];
    return forms::PictureBox::Readout{PlotX(values.generation, w, record_.GenerationCount()), ReadoutText(values)};
}

std::string DiffusionResults::Description(int output) const
{
    return PlotDescription(record_, output);
}

} // namespace diffusion
