// What a BRISEL run works with, read from the entry panel: the five
// parameters (as values and as the texts the fields showed), the curves
// whose boxes are ticked and the time unit selected. The window, the command
// line and the tests all read their runs through ReadInputs.
#pragma once

#include "lifetablemodel.h"
#include "parameters.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace lifetable {

// The texts of the fields 0 (WildMortality) to 4 (SimulationLength).
using ParameterTexts = std::array<std::string, kParameterCount>;
using CurveSwitches = std::array<bool, kCurveCount>;

struct RunInputs {
    Parameters values;
    ParameterTexts texts;
    CurveSwitches curves{}; // Curves 1 to 4: shown (ticked) or not
    std::int16_t timeUnit = kUndefinedTimeUnit;
};

// The warning a run gives, and goes on, when both mortality texts are the
// same text (not the same value: 0.1 and 0.10 give none).
std::optional<std::string> EqualMortalityWarning(const ParameterTexts& texts);

// The inputs of a run, or the message that the window shows when a value
// is missing. The texts have been through the range check, so the counts
// fit in 16 bits.
std::variant<RunInputs, std::string> ReadInputs(const ParameterTexts& texts, const CurveSwitches& curves,
                                                std::int16_t timeUnit);
std::variant<RunInputs, std::string> ReadInputs(const EntryState& state);

// The panel's entries that a run's texts, curves and unit stand for.
EntryState EntriesOf(const ParameterTexts& texts, const CurveSwitches& curves, std::int16_t timeUnit);

} // namespace lifetable
