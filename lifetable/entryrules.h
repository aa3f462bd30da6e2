// The rules of the entry panel: the indexes of its controls, the parameters'
// ranges, the usable example numbers, the six example sets and the time-unit
// words.
#pragma once

#include "entryrange.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lifetable {

constexpr int kParameterCount = 5;
constexpr std::int16_t kExampleNumberIndex = 16;
constexpr std::int16_t kStepCounterIndex = 17;
constexpr int kTimeUnitCount = 5;
constexpr std::int16_t kUndefinedTimeUnit = 4;

// Labels that the code addresses beyond building them, by their index in the
// control array lab.
constexpr std::int16_t kSurvivorsTitle = 31;
constexpr std::int16_t kTimeUnitLabel = 34;
constexpr std::int16_t kAxisEndLabel = 35; // the simulation length under the plot

// The ranges of the five parameter fields, by field index. Both bounds are
// inclusive; SimulationLength is judged by its whole part.
std::array<EntryRange, kParameterCount> ParameterRanges();

struct ExampleSet {
    // A field's value and whether it is written as an integer.
    struct Value {
        double number;
        bool integer;
    };
    std::array<Value, kParameterCount> values;
    std::int16_t timeUnit;
    std::array<bool, 4> curves;
};

// Set n from 1 to 6; none for any other n.
std::optional<ExampleSet> Example(std::int16_t n);
// The five field texts of a set, in field order.
std::array<std::string, kParameterCount> ExampleTexts(const ExampleSet& set, char decimalSeparator);

// "years" ... "undefined" for options 0 to 4; none outside.
std::optional<std::string_view> TimeUnitWord(std::int16_t option);

} // namespace lifetable
