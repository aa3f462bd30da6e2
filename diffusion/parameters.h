// QUORDA described once: the indexes of its entry fields and the table of its
// entries (ranges, names in the window, the help, the command line and the #
// lines), its example sets, the columns of its data and its names.
#pragma once

#include "programentries.h"

#include <cstdint>

namespace diffusion {

namespace field {
// The C frequency of deme d is field d; DemeCount to GenerationCount hold
// the model's entries.
enum : std::int16_t {
    DemeCount,
    FirstDeme,
    LastDeme = 10,
    DiffusionRate,
    SPrime,
    MLC,
    SValue,
    GenerationCount,
    ExampleNumber,
    StepCounter,
    Count
};
} // namespace field

// The outputs: deme 1, and the mean over all demes.
constexpr int kOutputs = 2;

const ProgramEntries& Program();

} // namespace diffusion
