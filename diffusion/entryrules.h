// The fixed rules of the entry panel: the indexes of its controls, the range
// of every model entry and the six example sets, by field index.
#pragma once

#include "entryrange.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace diffusion {

namespace field {
constexpr std::int16_t DemeCount = 0;
constexpr std::int16_t FirstDeme = 1; // InitialCFrequency of deme d is field d
constexpr std::int16_t LastDeme = 10;
constexpr std::int16_t DiffusionRate = 11;
constexpr std::int16_t SPrime = 12;
constexpr std::int16_t MLC = 13;
constexpr std::int16_t SValue = 14;
constexpr std::int16_t GenerationCount = 15;
constexpr std::int16_t ExampleNumber = 16;
constexpr std::int16_t StepCounter = 17;
constexpr std::int16_t Count = 18;
} // namespace field

// Labels that the code addresses beyond building them, by their index in the
// control array lab.
namespace label {
constexpr std::int16_t ExamplePrompt = 6;
constexpr std::int16_t Deme1AxisTitle = 20;
constexpr std::int16_t Deme1GenerationEnd = 23; // the generation count under the plot of deme 1
constexpr std::int16_t AllDemesAxisTitle = 24;
constexpr std::int16_t AllDemesGenerationEnd = 27;
} // namespace label

// Ranges of the fields 0 to 15. DemeCount is compared by its whole part.
std::array<EntryRange, field::GenerationCount + 1> RangeTable();

// The texts an example set writes into fields 0 to 15, in the decimal
// separator given; fields it does not write (ExampleNumber, StepCounter) are
// absent. Empty for a set number other than 1 to 6.
struct ExampleTexts {
    std::array<std::string, field::GenerationCount + 1> text;
};
std::optional<ExampleTexts> ExampleSet(std::int16_t number, char decimalSeparator);

} // namespace diffusion
