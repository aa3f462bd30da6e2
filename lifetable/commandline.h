// BRISEL run from the command line: its value options, the field texts,
// curves and time unit they stand for (an example set first, then the
// options for single fields, each through the window's range rule), the run,
// and the table it writes, which is the run's "Copy data".
#pragma once

#include "optionreader.h"
#include "runinputs.h"

#include <optional>
#include <vector>

namespace lifetable {

// --example, --wild-mortality, --captive-mortality, --t-genes,
// --mutation-rate, --length, --curves, --unit.
std::vector<OptionSpec> TableOptions();

// The inputs of a run from the options given, as the window would read them
// after the same entries; the equal-mortality warning is noted and the run
// goes on. None when the reader has failed.
std::optional<RunInputs> TableInputs(OptionReader& reader);

// The whole run: options to table.
TableOutcome TableRun(const OptionValues& values);

} // namespace lifetable
