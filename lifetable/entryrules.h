// The rules of the entry panel: the parameters' ranges, the usable example
// numbers, the six example sets and the time-unit words.
#pragma once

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

// The text a parameter field holds after the range check: blank texts are
// left as they are; others are trimmed and normalised, and one outside the
// range becomes the bound it crossed, written so that it reads back as
// exactly that bound.
std::string BoundedParameterText(int index, std::string_view text, char decimalSeparator);

// The example number after the check: a single character reading 1 to 6
// (blanks around it kept), or empty.
std::string UsableExampleNumber(std::string_view text);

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
