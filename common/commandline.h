// The command line of either program, read from its table: the options it
// offers and their help, and the entries they stand for (an example set
// first, then each entry's option through the window's own rules), for a
// run without a window or for the window itself. A program adds only what
// its runs write.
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
inline constexpr std::string_view Summary = "summary";
inline constexpr std::string_view Sweep = "sweep";
inline constexpr std::string_view Jobs = "jobs";
inline constexpr std::string_view Part = "part";
inline constexpr std::string_view Start = "start";
inline constexpr std::string_view Zoom = "zoom";
inline constexpr std::string_view Example = "example";
} // namespace option

// What a run without a window is asked to write besides its table: the
// program's own switches that were given ("every-deme").
struct OutputChoice {
    std::vector<std::string> switches;
    bool Has(std::string_view name) const;
};

// What a program's runs write, for the command line.
struct ProgramCommands {
    const ProgramEntries* entries = nullptr;
    // The program's own switches of its table.
    std::vector<CommandOption> switches;
    // A run's table: its # lines, the header and a row per step,
    // tab-separated, LF-ended. The entries hold every needed value.
    std::function<std::string(const EntryState&, const OutputChoice&)> table;
    // The headers of a run's columns after the step's, known before it runs.
    std::function<std::vector<std::string>(const EntryState&, const OutputChoice&)> headers;
    // A run's rows, each after prefix, its cells under the headers given
    // (a header the run has not gets a blank cell).
    std::function<std::string(const EntryState&, const OutputChoice&, const std::vector<std::string>& headers,
                              std::string_view prefix)>
        rows;
    // The summary: the names of the results it gives of a run, and a run's
    // cells under them (empty where a value does not exist).
    std::vector<std::string> summaryColumns;
    std::function<std::vector<std::string>(const EntryState&)> summary;
};

// --example, then each number entry's option in the table's order, then
// each choice's, with their lines for --help.
std::vector<CommandOption> EntryOptions(const ProgramEntries& program);

// --help and --version; the options of a run without a window (--table,
// --summary, --sweep, --jobs, --part), then the program's own switches;
// --start.
std::vector<CommandOption> GeneralOptions();
std::vector<CommandOption> RunOptions(const ProgramCommands& program);

// Every option, in the order --help lists them.
std::vector<CommandOption> AllOptions(const ProgramCommands& program);

// An option's line of help, with the options it needs ("… Needs --table.").
std::string OptionHelpLine(const CommandOption& option);

// The names of the summary's columns, the inputs' then the results'; and
// the same separated by commas, as the help lists them.
std::vector<std::string> SummaryColumns(const ProgramCommands& commands);
std::string SummaryColumnList(const ProgramCommands& commands);

// What --help prints: the usage, the program's summary, then every option
// with its value and line, wrapped at 79 columns, then the columns of the
// summary. An option whose name is one letter also takes two dashes, and is
// listed with both.
std::string HelpText(const ProgramCommands& program);

// The entries that the options give, as the window would hold them after the
// same entries; none when the reader has failed (a text that is no number, a
// list of the wrong length, a needed value not given). With longerLists, a
// list may give more values than its fields in use, which take the first
// (a sweep of the number of demes gives the frequencies of the most).
// Without needAll a value may be missing: the window it is typed into asks
// for it when it runs.
std::optional<EntryState> TableEntries(const ProgramEntries& program, OptionReader& reader,
                                       bool longerLists = false, bool needAll = true);

// One entry of the window from a command line: the example set, a field's
// text, or a choice's state.
struct Typing {
    enum class Kind { Example, Field, Choice };
    Kind kind;
    std::int16_t field = -1;  // Example, Field: the field typed into
    std::string text;         // Example, Field
    std::size_t choice = 0;   // Choice: its place in the table
    std::vector<bool> on = {}; // Choice: each word's state
};

// The options given, as the window takes them: in the window's order, the
// example set first, then each field in index order, then the choices.
std::vector<Typing> WindowTyping(const ProgramEntries& program, const OptionValues& values);

// The inputs of a run's summary (before the program's results): each number
// entry named as the # line names it, a row of fields a column each
// ("start 1"), then each choice with a label; and a run's cells, written
// as the # line writes them, empty for a field out of use.
std::vector<std::string> SummaryInputs(const ProgramEntries& program);
std::vector<std::string> SummaryInputCells(const ProgramEntries& program, const EntryState& state);

// One run without a window, as a test or a script asks for it: options to
// table.
TableOutcome TableRun(const ProgramCommands& program, const OptionValues& values);
