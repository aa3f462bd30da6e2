// BRISEL described once: the indexes of its entry fields and the table of its
// entries (ranges, names in the window, the help, the command line and the #
// lines), its curves and time units, its example sets, the columns of its
// data and its names.
#pragma once

#include "programentries.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace lifetable {

constexpr int kParameterCount = 5; // fields 0 (WildMortality) to 4 (SimulationLength)
constexpr std::int16_t kExampleNumberIndex = 16;
constexpr std::int16_t kStepCounterIndex = 17;
constexpr std::int16_t kFieldCount = 18;
constexpr int kCurveCount = 4;
constexpr int kTimeUnitCount = 5;
constexpr std::int16_t kUndefinedTimeUnit = 4;

// The choices of the table, by their place in it.
namespace choice {
constexpr std::size_t Curves = 0;
constexpr std::size_t TimeUnit = 1;
} // namespace choice

const ProgramEntries& Program();

// "years" ... "undefined" for options 0 to 4; none outside.
std::optional<std::string_view> TimeUnitWord(std::int16_t option);

} // namespace lifetable
