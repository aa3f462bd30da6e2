// A BRISEL run's results as texts that leave the window: the tab-separated
// data of the curves it showed, the readout of one step, and the plot's
// summary in words for screen readers. unit is the time unit as the label
// under the plot shows it ("years" ... "undefined").
#pragma once

#include "runrecord.h"

#include "commandline.h"
#include "keptruns.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lifetable {

// The runs kept beside the current one, by their numbers (1 to 4).
using KeptRun = KeptRunOf<RunRecord>;
using KeptRunList = std::vector<KeptRun>;

// "Wild", "Wild with t genes", "Captive with t genes",
// "Mortality rate due to t genes" for Curves 1 to 4.
std::string_view CurveName(int curve);

// Every parameter as the run used it, named as the copied data names it:
// "wild mortality 0.1", "captive mortality 0.01", "t genes 20",
// "mutation rate 0.00001", "length 70". Written from the values the run read,
// so that a reader can repeat the run from them.
std::vector<std::string> ParameterItems(const RunInputs& inputs);

// The name of a kept run: its number and the parameters in which it differs
// from reference, "1 (t genes 10)".
std::string KeptRunLabel(const KeptRun& kept, const RunInputs& reference);

// "# wild survivors reach 1% at time 43.7087", or that they do not within
// the run.
std::string OnePercentLine(const RunRecord& record, std::string_view unit);

// The parameters' line (and, with Curve 1 shown, the 1% line), a header and
// one row per step with a column per curve shown, every line ended by LF; the
// values exactly as the table shows them. Each kept run adds its own # line
// and its columns, aligned by step; without a current run, the kept runs
// alone.
std::string RunDataText(const RunRecord& record, std::string_view unit, const KeptRunList& kept = {});

// The program's table and what its runs from the command line write: the
// run's copied data, in the unit it was given.
ProgramCommands Commands();

// The step whose x lies nearest to the inner x of a plot of inner width w,
// as an index into the steps; none while the record is empty.
std::optional<std::size_t> NearestStep(const RunRecord& record, float x, float w);

// "Time 35 years" (no unit for "undefined"), then a line per curve shown
// with its name and value.
std::string ReadoutText(const RunRecord& record, std::size_t index, std::string_view unit);

// The readout at a step: the current run's lines (or "Time 35" alone
// without one), then for each kept run that reaches the step its name,
// "1 (t genes 10)", and its curves' values a line each, indented.
std::string ReadoutText(const RunRecord& record, std::int16_t step, std::string_view unit, const KeptRunList& kept);

// What the plot shows, over how many units of time, where each curve shown
// starts and ends, and when the wild survivors reach 1%; "Empty" while it
// shows no run.
// A sentence follows for each kept run: how it differs and where it ends.
std::string PlotDescription(const RunRecord& record, std::string_view unit, const KeptRunList& kept = {});

} // namespace lifetable
