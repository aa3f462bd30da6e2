// QUORDA run from the command line: its value options, the field texts they
// stand for (an example set first, then the options for single fields, each
// through the window's range rule), the run, and the table it writes.
#pragma once

#include "optionreader.h"
#include "runrecord.h"

#include <optional>
#include <string>
#include <vector>

namespace diffusion {

// --example, --demes, --frequencies, --f, --s-prime, --mlc, --s,
// --generations.
std::vector<OptionSpec> TableOptions();

// The inputs of a run from the options given, as the window would read them
// after the same entries; none when the reader has failed (a text that is no
// number, a frequency count other than the demes', a needed value not given).
std::optional<RunInputs> TableInputs(OptionReader& reader);

// The # line of "Copy data", a header, and a row per generation: C and C' of
// deme 1, then, with more than one deme, those of the mean over all demes;
// the values as the tables show them; tab-separated, lines ended by LF.
std::string TableText(const RunRecord& record);

// The whole run: options to table.
TableOutcome TableRun(const OptionValues& values);

} // namespace diffusion
