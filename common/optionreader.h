// The plain side of a run started from the command line: the value options
// a program offers, the values given, and their reading by the same entry
// rules as the window's fields, with the notices and the one error line that
// such a run writes to standard error.
#pragma once

#include "entryrange.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An option: its name without dashes ("s-prime"), the name of its value in
// the help ("X"; empty for a switch), one line of help, a one-letter name
// it also answers to ("h"), and the options it works only with, as the help
// names them ("--table or --summary"; empty: none).
struct CommandOption {
    std::string name;
    std::string valueName;
    std::string description;
    std::string shortName = {};
    std::string needs = {};
};

// The options given, by name without dashes, with the value given last.
using OptionValues = std::map<std::string, std::string, std::less<>>;

// What a run from the command line writes: the table on standard output and
// a line on standard error for each notice; or, when error is not empty,
// that line alone and nothing on standard output.
struct TableOutcome {
    std::string table;
    std::vector<std::string> notices;
    std::string error;
};

// Whether a text, once trimmed and through FixDecimalText, is one number and
// nothing else: [sign] digits [. digits] [(e|E) [sign] digits]. The window
// reads "0.3abc" as 0.3; a script that wrote it has made a mistake.
bool IsNumberText(std::string_view text);

// A value as given on a command line, without the spaces, tabs, carriage
// returns and line feeds around it that a script may leave.
std::string TrimValue(std::string_view text);

// The text with its control characters written as escapes ("\n", "\t",
// "\r", "\x1b"), so that a message that quotes it stays on one line.
std::string EscapedText(std::string_view text);

// An option's name as it is written: "--" before it.
std::string Dashed(std::string_view option);

// The value in double quotes, escaped, as messages quote it.
std::string QuotedValue(std::string_view text);

// The items of a list of values, untrimmed ("" gives one empty item):
// separated by semicolons where it has one, so that each may hold a decimal
// comma ("0,75;0"), else by commas.
std::vector<std::string> SplitValues(std::string_view text);

// Reads the given options one by one, keeping the notices and the first
// error. Options are named in messages as "--name".
class OptionReader {
public:
    explicit OptionReader(const OptionValues& values);

    // The value given to option, trimmed (TrimValue), if it was given.
    std::optional<std::string> Value(std::string_view option) const;

    // The field text for a number given to option: trimmed and normalised,
    // or the bound it crossed, with a notice naming the option, the text
    // given and the bound used. None, with an error, when it is not a number.
    std::optional<std::string> BoundedNumber(std::string_view option, std::string_view given,
                                             const EntryRange& range);

    // A single digit from 1 to sets; none, with an error, for anything else.
    std::optional<std::int16_t> ExampleNumber(std::string_view option, std::string_view given, std::int16_t sets);

    void Fail(std::string_view option, std::string_view what);
    // A notice, once: a line already noted is not noted again (the runs of
    // a sweep share their values).
    void Note(std::string line);
    bool Failed() const { return !outcome_.error.empty(); }

    // The outcome with this table, or with the error alone.
    TableOutcome Finish(std::string table);

private:
    const OptionValues& values_;
    TableOutcome outcome_;
};
