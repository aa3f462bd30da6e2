// The command line of either program, read from its table: the options it
// offers, the entries they stand for (an example set first, then each entry's
// option through the window's own rules), and a run without a window with
// what it writes. A program adds only what its run writes.
#pragma once

#include "optionreader.h"
#include "programentries.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The options that every program has, by name without dashes.
namespace option {
inline constexpr std::string_view Help = "help";
inline constexpr std::string_view Version = "version";
inline constexpr std::string_view Table = "table";
inline constexpr std::string_view Example = "example";
} // namespace option

struct ProgramCommands {
    const ProgramEntries* entries = nullptr;
    // The table of a run of these entries, which hold every needed value:
    // the # line, a header and a row per step, tab-separated, LF-ended.
    std::function<std::string(const EntryState&)> table;
};

// --example, then each number entry's option in the table's order, then
// each choice's, with their lines for --help.
std::vector<OptionSpec> TableOptions(const ProgramEntries& program);

// --help, --version and --table.
std::vector<OptionSpec> GeneralOptions();

// What --help prints: the usage, the program's summary, then every option
// with its value and line, wrapped at 79 columns. An option whose name is
// one letter also takes two dashes, and is listed with both.
std::string HelpText(const ProgramEntries& program, const std::vector<OptionSpec>& options);

// The entries that the options give, as the window would hold them after the
// same entries; none when the reader has failed (a text that is no number, a
// list of the wrong length, a needed value not given).
std::optional<EntryState> TableEntries(const ProgramEntries& program, OptionReader& reader);

// The whole run: options to table.
TableOutcome TableRun(const ProgramCommands& program, const OptionValues& values);
