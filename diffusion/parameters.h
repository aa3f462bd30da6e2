// QUORDA described once: the indexes of its entry fields and the table of its
// entries (ranges, names in the window, the help, the command line and the #
// lines), its example sets, the columns of its data and its names.
#pragma once

#include "programentries.h"

#include <cstdint>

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

// The outputs: deme 1, and the mean over all demes.
constexpr int kOutputs = 2;

const ProgramEntries& Program();

} // namespace diffusion
