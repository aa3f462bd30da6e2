// A QUORDA run's results as texts that leave the window: the tab-separated
// data of one output, the readout of one generation, and a plot's summary in
// words for screen readers; each with the runs kept for comparison after the
// current one.
#pragma once

#include "runrecord.h"

#include "commandline.h"
#include "keptruns.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace diffusion {

// The runs kept beside the current one, by their numbers (1 to 4).
using KeptRun = KeptRunOf<RunRecord>;
using KeptRunList = std::vector<KeptRun>;

// Every input as the run used it, named as the copied data names it:
// "demes 2", "start 0.75, 0", "f 0.01" (with more than one deme), "S' 0.01",
// "ML[C] 0.9", "S 0.3", "generations 500". Written from the values the run
// read, so that a reader can repeat the run from them.
std::vector<std::string> ParameterItems(const RunInputs& inputs);

// The name of a kept run: its number and the inputs in which it differs from
// reference, "1 (f 0.1)".
std::string KeptRunLabel(const KeptRun& kept, const RunInputs& reference);

// The parameters' line, a header and one row per generation, every line
// ended by LF; the values exactly as the tables show them. Each kept run that
// holds the output adds its own # line and its columns, aligned by
// generation; without a current run, the kept runs alone. everyDeme: the
// current run's columns of the mean come after those of every deme, named
// as the command line's --every-deme names them.
std::string RunDataText(const RunRecord& record, int output, const KeptRunList& kept = {}, bool everyDeme = false);

// What the command line writes for a run: the # line, a header and a row
// per generation: C and C' of deme 1 (or, with everyDeme, of every deme in
// use), then, with more than one deme, those of the mean over all demes
// ("Deme 1 C frequency", "Mean C frequency"); the values as the tables show
// them; tab-separated, lines ended by LF.
std::string TableText(const RunRecord& record, bool everyDeme = false);

// The program's table and what its runs from the command line write: the
// table, a sweep's rows, the summary of a run.
ProgramCommands Commands();

// The generation of the output whose point lies nearest to the inner x of a
// plot of inner width w, as an index into the output's generations; none
// while the output is empty.
std::optional<std::size_t> NearestGeneration(const RunRecord& record, int output, float x, float w);

// "Generation 250: C 0.9123456789".
std::string ReadoutText(const GenerationValues& values);

// The readout at generation g: the current run's line (or "Generation g"
// without one), with everyDeme a line for each deme ("deme 2: C
// 0.1234567890"), then a line for each kept run that reaches g,
// "1 (f 0.1): C 0.9876543210".
std::string ReadoutText(const RunRecord& record, int output, std::int16_t g, const KeptRunList& kept,
                        bool everyDeme = false);

// What the output's plot shows, over how many generations, where its curve
// starts and ends, and with everyDeme that each deme's curve is drawn;
// "Empty" while it shows no run. A sentence follows for each kept run: how
// it differs and where it ends.
std::string PlotDescription(const RunRecord& record, int output, const KeptRunList& kept = {},
                            bool everyDeme = false);

// A deme's name in the legend and the readout: "deme 3".
std::string DemeName(std::int16_t deme);

} // namespace diffusion
