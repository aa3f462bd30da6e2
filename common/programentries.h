// A program described once: the entries of its panel (each with its field,
// range, names in the window, the help, the command line and the # lines),
// its example sets, the columns it writes and its names. The range check,
// the reading of a run's inputs, the command line, the # lines, the help and
// the manual page all read it; a program's own code holds only its model,
// its window's layout and what its window draws.
#pragma once

#include "entryrange.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// An entry that holds a number: one field, or a row of fields that one
// option fills with a list (QUORDA's starting frequencies).
struct NumberEntry {
    std::int16_t field = 0;          // its field's index; the first of a row
    std::int16_t fields = 1;         // how many fields it has
    std::string_view name = {};      // as the window names the field: "DemeCount"
    std::string_view label = {};     // in the # line and a kept run's name: "demes", "S'"
    std::string_view option = {};    // on the command line, without dashes: "s-prime"
    std::string_view valueName = {}; // in --help: "N", "X", "A,B,..."
    std::string_view meaning = {};   // --help's line, which the range follows
    std::string_view rangeNote = {}; // after the range there: " each"
    std::string_view prompt = {};    // beside the field in the window, quoted by the help
    std::string_view symbol = {};    // the model's symbol, in the help's HTML
    std::string_view anchor = {};    // its row's anchor in the help
    std::string_view help = {};      // what it means, in the help's HTML
    EntryRange range = {};
    bool count = false; // read as a whole number, nearest, ties to even
    // A count above this is read as this: the most the model holds.
    std::int16_t most = std::numeric_limits<std::int16_t>::max();
    // The message of a run when the field is needed and empty.
    std::string_view missing = {};
    // A row of fields: the field whose count says how many take part, and
    // what one of them is called ("deme", "demes").
    std::int16_t countedBy = -1;
    std::string_view item = {};
    std::string_view items = {};
};

// An entry that chooses: switches that are on or off (BRISEL's curves) or
// one of several words (its time unit).
struct ChoiceEntry {
    enum class Kind { Switches, OneOf };
    Kind kind = Kind::Switches;
    std::string_view name = {};      // as the window names its controls: "Check1"
    std::string_view label = {};     // in the # line: "unit"
    std::string_view option = {};    // "curves"
    std::string_view valueName = {}; // "1,2,3,4"
    std::string_view meaning = {};   // --help's line, whole
    std::string_view item = {};      // what one is called: "curve", "unit"
    std::vector<std::string_view> words = {}; // how each is given: "1" ... or "years" ...
    std::int16_t first = 0;          // OneOf: the one a fresh window has selected
};

// What a panel holds: every field's text by index, and each choice's
// state, a flag for each of its words (for OneOf exactly one is set).
struct EntryState {
    std::vector<std::string> texts;
    std::vector<std::vector<bool>> choices;
};

// The table that Copy data, the command line and the files write for one
// of a program's outputs.
struct OutputTable {
    std::string_view title = {};    // the plot's title in the window: "In deme 1"
    std::string_view prefix = {};   // of its columns in the command line's table: "Deme 1 "
    std::string_view fileName = {}; // the name a save dialog offers: "quorda-deme-1"
};

// The fields of a panel: how many there are (0 to count - 1), and the
// example field's and the step counter's indexes.
struct PanelFields {
    std::int16_t count = 0;
    std::int16_t example = 0;
    std::int16_t step = 0;
};

// What a program's steps are called: the first column of its data
// ("Generation"), a step in words ("generation"), its symbol in the help.
struct StepNames {
    std::string_view column = {};
    std::string_view word = {};
    std::string_view symbol = {};
};

// The example sets, numbered from 1: how many, and set n (1 to count) as
// loading it writes the fields, before the range check, with its choices;
// its texts use the separator given.
struct ExampleSets {
    std::int16_t count = 0;
    std::function<EntryState(std::int16_t n, char decimalSeparator)> entries;
};

struct ProgramEntries {
    std::string_view name;     // "QUORDA"
    std::string_view caption;  // the window's: "Diffusion of C gene simulation"
    std::string_view summary;  // what --help says first
    PanelFields fields;
    StepNames step;
    ExampleSets examples;
    std::vector<NumberEntry> numbers; // in field order
    std::vector<ChoiceEntry> choices;
    std::vector<std::string_view> series; // the columns of each output's steps: "C frequency"
    std::vector<OutputTable> outputs;
    std::string_view valueAxis; // what the plots' value axis shows, in words: "Frequency of C"

    // Whether a field takes part, for the entries given; none: every one.
    std::function<bool(const EntryState&, std::int16_t field)> inUse;
    // A warning that a run gives before it goes on; none: never.
    std::function<std::optional<std::string>(const EntryState&)> warning;
    // Why an option of a field out of use is not used: "with one deme".
    std::string_view unusedBecause;

    // The program's command: its name in lower case, "quorda".
    std::string Command() const;
    // The prompt beside the example field.
    std::string ExamplePrompt() const;
    // A fresh window's entries: every field empty, the choices at start.
    EntryState Blank() const;
    // The entry of a field; none for the example field and the counter.
    const NumberEntry* EntryOf(std::int16_t field) const;
    // The number entry or choice that an option (without dashes) gives.
    const NumberEntry* NumberOf(std::string_view option) const;
    const ChoiceEntry* ChoiceOf(std::string_view option) const;
    bool InUse(const EntryState& state, std::int16_t field) const;
};

// The value of a field's text as the panel reads it: trimmed and brought to
// a point, so that a decimal comma counts as the point it stands for.
double EntryValue(std::string_view text);

// The values a run reads, by field index (counts rounded, an empty field 0),
// or the message of the first field in use that is empty.
std::variant<std::vector<double>, std::string> ReadValues(const ProgramEntries& program, const EntryState& state);

// A program's inputs from the values read: bind(inputs, values) puts each
// value into its place; or the message of the first field in use that is
// empty.
template <class Inputs, class Bind>
std::variant<Inputs, std::string> ReadInputsWith(const ProgramEntries& program, const EntryState& state, Bind bind)
{
    auto read = ReadValues(program, state);
    if (auto* message = std::get_if<std::string>(&read))
        return std::move(*message);
    Inputs inputs;
    bind(inputs, std::get<std::vector<double>>(read));
    return inputs;
}

// Every number entry in use as the run reads it, named as the # line names
// it: "demes 2", "start 0.75, 0", "f 0.01". A minus zero is written 0.
// Empty when a needed value is missing.
std::vector<std::string> ParameterItems(const ProgramEntries& program, const EntryState& state);

// A value as the # line writes it: a count as a whole number, a minus zero
// as 0.
std::string ParameterValueText(const NumberEntry& entry, double value);

// "years, months, days, hours or undefined".
std::string WordList(const std::vector<std::string_view>& words);
