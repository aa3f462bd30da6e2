// What a QUORDA run works with, read from the entry panel's texts: the rules
// that decide which fields take part for a deme count, which values a run
// needs, and how counts are rounded. The window, the command line and the
// tests all read their runs through ReadInputs.
#pragma once

#include "demes.h"
#include "parameters.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace diffusion {

// The texts of the fields 0 (DemeCount) to 15 (GenerationCount).
using FieldTexts = std::array<std::string, field::GenerationCount + 1>;

struct RunInputs {
    std::int16_t demes = 0;
    DemeValues starting{}; // the starting C frequency of demes 1 to demes
    double f = 0;          // takes no part with one deme
    SelectionParameters selection;
    std::int16_t generations = 0;
    FieldTexts texts; // as the fields showed them when the run read them
};

// The number of demes that a DemeCount text makes a run work with: its value
// rounded to a count (ties to even), within the demes the model holds. The
// entry panel enables the fields of exactly these demes, so that no deme
// takes part from a field the user cannot see.
std::int16_t DemesInUse(std::string_view demeCountText);

// Whether field index takes part for that many demes: the frequency of deme d
// for d up to the count, f with more than one deme, every other model entry
// always.
bool FieldInUse(std::int16_t index, std::int16_t demesInUse);

// The inputs of a run, or the message that the window shows when a value
// that the run needs is missing. The texts have been through the range check.
std::variant<RunInputs, std::string> ReadInputs(const FieldTexts& texts);
std::variant<RunInputs, std::string> ReadInputs(const EntryState& state);

// The panel's entries that a run's texts stand for.
EntryState EntriesOf(const FieldTexts& texts);

} // namespace diffusion
