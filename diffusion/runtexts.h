// A QUORDA run's results as texts that leave the window: the tab-separated
// data of one output, the readout of one generation, and a plot's summary in
// words for screen readers.
#pragma once

#include "runrecord.h"

#include <cstddef>
#include <optional>
#include <string>

namespace diffusion {

// The parameters' line, a header and one row per generation, every line
// ended by LF; the values exactly as the tables show them.
std::string RunDataText(const RunRecord& record, int output);

// The generation of the output whose point lies nearest to the inner x of a
// plot of inner width w, as an index into the output's generations; none
// while the output is empty.
std::optional<std::size_t> NearestGeneration(const RunRecord& record, int output, float x, float w);

// "Generation 250: C 0.9123456789".
std::string ReadoutText(const GenerationValues& values);

// What the output's plot shows, over how many generations, where its curve
// starts and ends; "Empty" while it shows no run.
std::string PlotDescription(const RunRecord& record, int output);

} // namespace diffusion
