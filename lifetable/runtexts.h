// A BRISEL run's results as texts that leave the window: the tab-separated
// data of the curves it showed, the readout of one step, and the plot's
// summary in words for screen readers. unit is the time unit as the label
// under the plot shows it ("years" ... "undefined").
#pragma once

#include "runrecord.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lifetable {

// "Wild", "Wild with t genes", "Captive with t genes",
// "Mortality rate due to t genes" for Curves 1 to 4.
std::string_view CurveName(int curve);

// The parameters' line, a header and one row per step with a column per
// curve shown, every line ended by LF; the values exactly as the table shows
// them.
std::string RunDataText(const RunRecord& record, std::string_view unit);

// The step whose x lies nearest to the inner x of a plot of inner width w,
// as an index into the steps; none while the record is empty.
std::optional<std::size_t> NearestStep(const RunRecord& record, float x, float w);

// "Time 35 years" (no unit for "undefined"), then a line per curve shown
// with its name and value.
std::string ReadoutText(const RunRecord& record, std::size_t index, std::string_view unit);

// What the plot shows, over how many units of time, where each curve shown
// starts and ends, and when the wild survivors reach 1%; "Empty" while it
// shows no run.
std::string PlotDescription(const RunRecord& record, std::string_view unit);

} // namespace lifetable
