// Options to entries, by the program's table.
#include "commandline.h"

#include "zoomsteps.h"

#include "numbertext.h"
#include "texttools.h"

#include <algorithm>

namespace {

// Turns command-line options into an EntryState, which holds a text for each entry field and a
// list of flags for each choice, and writes the option tables and the help text from the same
// program table. TableEntries fills the state in a fixed order: example set, single entries, rows
// of fields, choices. Each step works on what the steps before it left, and one that meets a value
// it cannot take returns false, which ends the reading. WindowTyping turns the options into a list
// of typings for the window instead. The summary functions walk entries and choices in one order,
// so that names and cells line up.
constexpr const char* kNotGiven = " (not given, and no example set gives it)";

// Both bounds are written with a point, whatever the locale's separator.
std::string RangeText(const EntryRange& range)
{
    return NumberText(range.lower, '.') + " to " + NumberText(range.upper, '.');
}

// The field number is the index into texts. It is looked up with at(), so a number outside the
// table throws instead of reading past the end; a negative one becomes a huge index in the cast
// and throws too.
std::string& Text(EntryState& state, std::int16_t field)
{
    return state.texts.at(static_cast<std::size_t>(field));
}

// Fields out of use are emptied, as the window's range check empties and
// disables them.
void EmptyFieldsOutOfUse(const ProgramEntries& program, EntryState& state)
{
    // An entry covers the fields from entry.field up to, but not including, entry.field +
    // entry.fields: field 4 with 3 fields covers 4, 5 and 6. The other loops over fields here
    // count the same way.
    for (const NumberEntry& entry : program.numbers) {
        for (std::int16_t field = entry.field; field < entry.field + entry.fields; ++field) {
            if (!program.InUse(state, field))
                Text(state, field).clear();
        }
    }
}

// The window after the set is loaded: its texts through the range check.
bool LoadExample(const ProgramEntries& program, OptionReader& reader, EntryState& state)
{
    const auto given = reader.Value(option::Example);
    // No example set is not an error: the state stays as the caller passed it in.
    if (!given)
        return true;
    const auto number = reader.ExampleNumber(option::Example, *given, program.examples.count);
    if (!number)
        return false;
    // This replaces the whole state, so the set has to be loaded before any other option is
    // applied; a value set earlier would be lost.
    state = program.examples.entries(*number, '.');
    for (const NumberEntry& entry : program.numbers) {
        for (std::int16_t field = entry.field; field < entry.field + entry.fields; ++field)
            Text(state, field) = BoundedEntryText(Text(state, field), entry.range, '.');
    }
    // Done after the loop above, so that InUse judges the texts already brought into range.
    EmptyFieldsOutOfUse(program, state);
    return true;
}

// Only options that were given change a field, so the example set's values stay for the rest.
// After a false return the state may be partly filled and must not be used.
bool ApplySingleEntries(const ProgramEntries& program, OptionReader& reader, EntryState& state)
{
    for (const NumberEntry& entry : program.numbers) {
        const auto given = reader.Value(entry.option);
        // Rows of several fields wait for ApplyList, which needs the single entries in place to
        // know how many of the fields are in use.
        if (!given || entry.fields != 1)
            continue;
        const auto text = reader.BoundedNumber(entry.option, *given, entry.range);
        if (!text)
            return false;
        Text(state, entry.field) = *text;
    }
    return true;
}

// A row of fields from one list: as many values as its fields in use, or
// more where longer lists are taken.
bool ApplyList(const ProgramEntries& program, const NumberEntry& entry, OptionReader& reader, EntryState& state,
               bool longerLists)
{
    const auto given = reader.Value(entry.option);
    if (!given)
        return true;
    // A row may have no counter, and then this is null. Where there is one, its field must hold a
    // text before the fields in use are counted; the failure is reported on the counter's option,
    // since that is the value to supply, and names the row's option in the message.
    const NumberEntry* counter = program.EntryOf(entry.countedBy);
    if (counter && TrimText(Text(state, counter->field)).empty()) {
        reader.Fail(counter->option, "a value is needed for --" + std::string(entry.option) + kNotGiven);
        return false;
    }
    std::int16_t inUse = 0;
    for (std::int16_t field = entry.field; field < entry.field + entry.fields; ++field)
        inUse += program.InUse(state, field) ? 1 : 0;
    const std::vector<std::string> items = SplitValues(*given);
    // With 3 fields in use, a list of 4 passes only where longer lists are taken, a list of 2 is
    // refused either way, and a list of 3 always fits.
    const bool fits = longerLists ? items.size() >= static_cast<std::size_t>(inUse)
                                  : items.size() == static_cast<std::size_t>(inUse);
    if (!fits) {
        reader.Fail(entry.option, std::to_string(items.size()) + (items.size() == 1 ? " value" : " values") +
                                      " given for " + std::to_string(inUse) + " " +
                                      std::string(inUse == 1 ? entry.item : entry.items));
        return false;
    }
    // Item k goes into the row's k-th field, so the fields in use are taken to be the first ones
    // of the row. Items beyond inUse in a longer list are neither checked nor stored.
    for (std::int16_t k = 0; k < inUse; ++k) {
        const auto text = reader.BoundedNumber(entry.option, items[static_cast<std::size_t>(k)], entry.range);
        if (!text)
            return false;
        Text(state, entry.field + k) = *text;
    }
    return true;
}

// The list given replaces the whole set of switches: those it does not name go off, even if the
// example set had them on. With the words a, b, c the list "c,a" gives on, off, on. A word named
// twice counts once.
bool ApplySwitches(const ChoiceEntry& choice, const std::string& given, OptionReader& reader, std::vector<bool>& on)
{
    std::vector<bool> chosen(choice.words.size(), false);
    for (const std::string& item : SplitValues(given)) {
        const std::string word = TrimValue(item);
        bool found = false;
        for (std::size_t i = 0; i < choice.words.size(); ++i) {
            if (word == choice.words[i]) {
                chosen[i] = true;
                found = true;
            }
        }
        if (!found) {
            // The message names the first and last word, so the table's word list must not be
            // empty.
            reader.Fail(choice.option, QuotedValue(item) + " is not a " + std::string(choice.item) + ": give " +
                                           std::string(choice.words.front()) + " to " +
                                           std::string(choice.words.back()) + ", separated by commas");
            return false;
        }
    }
    // Stored only once every item has matched, so a failure leaves the earlier flags as they were.
    on = std::move(chosen);
    return true;
}

// A match clears all flags and sets one, so exactly one word is on afterwards; without a match the
// flags stay unchanged.
bool ApplyOneOf(const ChoiceEntry& choice, const std::string& given, OptionReader& reader, std::vector<bool>& on)
{
    for (std::size_t i = 0; i < choice.words.size(); ++i) {
        if (given == choice.words[i]) {
            on.assign(choice.words.size(), false);
            on[i] = true;
            return true;
        }
    }
    reader.Fail(choice.option,
                QuotedValue(given) + " is not a " + std::string(choice.item) + ": give " + WordList(choice.words));
    return false;
}

bool ApplyChoices(const ProgramEntries& program, OptionReader& reader, EntryState& state)
{
    // The index c links the two lists: state.choices[c] holds the flags of program.choices[c], so
    // both must have the same order and length.
    for (std::size_t c = 0; c < program.choices.size(); ++c) {
        const ChoiceEntry& choice = program.choices[c];
        const auto given = reader.Value(choice.option);
        if (!given)
            continue;
        const bool applied = choice.kind == ChoiceEntry::Kind::Switches
            ? ApplySwitches(choice, *given, reader, state.choices[c])
            : ApplyOneOf(choice, *given, reader, state.choices[c]);
        if (!applied)
            return false;
    }
    return true;
}

// A value for a field out of use is only noted and does not stop the run. Rows are left out here,
// as ApplyList has already compared them with their fields in use.
void NoteUnusedOptions(const ProgramEntries& program, OptionReader& reader, const EntryState& state)
{
    for (const NumberEntry& entry : program.numbers) {
        if (entry.fields == 1 && reader.Value(entry.option) && !program.InUse(state, entry.field))
            reader.Note(Dashed(entry.option) + ": not used " + std::string(program.unusedBecause));
    }
}

bool AllNeededGiven(const ProgramEntries& program, OptionReader& reader, const EntryState& state)
{
    for (const NumberEntry& entry : program.numbers) {
        for (std::int16_t field = entry.field; field < entry.field + entry.fields; ++field) {
            // A field out of use may stay empty; one in use counts as missing when it holds
            // nothing but blanks.
            if (!program.InUse(state, field) || !TrimText(state.texts.at(static_cast<std::size_t>(field))).empty())
                continue;
            // Fields of a row are numbered from 1 in the message: for a row that starts at field
            // 4, field 6 is number 3.
            const std::string what = entry.fields > 1
                ? "a value is needed for " + std::string(entry.item) + " " + std::to_string(field - entry.field + 1) +
                    kNotGiven
                : std::string("a value is needed") + kNotGiven;
            reader.Fail(entry.option, what);
            return false;
        }
    }
    return true;
}

} // namespace

bool OutputChoice::Has(std::string_view name) const
{
    return std::find(switches.begin(), switches.end(), name) != switches.end();
}

std::vector<CommandOption> EntryOptions(const ProgramEntries& program)
{
    std::vector<CommandOption> options;
    options.push_back({std::string(option::Example), "N",
                       "Start from example set N (1 to " + std::to_string(program.examples.count) +
                           "); the options below override its values."});
    for (const NumberEntry& entry : program.numbers) {
        const std::string name(entry.option);
        // A name of one letter is also its own short name, so that f can be given as -f or --f;
        // longer names get none.
        options.push_back({name, std::string(entry.valueName),
                           std::string(entry.meaning) + ", " + RangeText(entry.range) + std::string(entry.rangeNote) +
                               ".",
                           name.size() == 1 ? name : std::string()});
    }
    for (const ChoiceEntry& choice : program.choices)
        options.push_back({std::string(choice.option), std::string(choice.valueName), std::string(choice.meaning)});
    return options;
}

// The short names h and v are taken here, so an entry whose option is the single letter h or v
// would clash with them.
std::vector<CommandOption> GeneralOptions()
{
    return {
        {std::string(option::Help), "", "Print this summary of the options and exit.", "h"},
        {std::string(option::Version), "", "Print the program's name and version and exit.", "v"},
    };
}

std::vector<CommandOption> RunOptions(const ProgramCommands& program)
{
    const std::string table = Dashed(option::Table);
    const std::string either = table + " or --" + std::string(option::Summary);
    std::vector<CommandOption> options = {
        {std::string(option::Table), "", "Run without a window and write the run's data to standard output."},
        {std::string(option::Summary), "",
         "Run without a window and write, under a header line, one line of the run's inputs and results "
         "(columns below)."},
        {std::string(option::Sweep), "NAME=FROM:TO:STEP",
         "Run once for each value of the option NAME (without its dashes): FROM, FROM + STEP, ... up to TO, or "
         "each of the values of NAME=A,B,C (or A;B;C). A second sweep of another option makes a grid.",
         {}, either},
        {std::string(option::Jobs), "N",
         "Run a sweep's runs on N threads (one for each processor the program may use).", {}, either},
        {std::string(option::Part), "K/N",
         "Write only the K-th of N shares of a sweep's runs, with the whole sweep's header.", {}, either},
    };
    // Each switch is copied, so that its needs can be set without touching the program's table;
    // whatever the table had there is overwritten.
    for (CommandOption own : program.switches) {
        own.needs = table;
        options.push_back(std::move(own));
    }
    options.push_back({std::string(option::Start), "", "In the window: press Start simulation once it is open."});
    options.push_back({std::string(option::Zoom), "PERCENT",
                       "In the window: open it at that zoom, " + ZoomStepList() +
                           " (the largest step below it where the screen is too small)."});
    return options;
}

std::vector<CommandOption> AllOptions(const ProgramCommands& program)
{
    std::vector<CommandOption> options = GeneralOptions();
    // The elements of a braced list are const, so the loop takes each vector by value; its options
    // can then be moved out. The order here, after the general options, is also the order in the
    // help.
    for (std::vector<CommandOption> more : {RunOptions(program), EntryOptions(*program.entries)}) {
        for (CommandOption& option : more)
            options.push_back(std::move(option));
    }
    return options;
}

namespace {

constexpr std::size_t kHelpWidth = 79;

// "  -f, --f <X>", "  --table".
std::string OptionNames(const CommandOption& option)
{
    std::string names = "  ";
    if (!option.shortName.empty())
        names += "-" + option.shortName + ", ";
    names += Dashed(option.name);
    if (!option.valueName.empty())
        names += " <" + option.valueName + ">";
    return names;
}

// The words of text, wrapped into lines that start at column indent.
void AppendWrapped(std::string& help, std::string_view text, std::size_t column, std::size_t indent)
{
    // The text starts at column, which may already lie beyond indent; a column equal to indent
    // means that the line has no word yet.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(start, end - start);
        // The 1 is the blank before the word: at column 70 a word of 8 letters ends at 79 and
        // fits, one of 9 goes to the next line. A line's first word is never moved, so a word
        // wider than the line is written whole instead of breaking again and again.
        if (column > indent && column + 1 + word.size() > kHelpWidth) {
            help += '\n';
            help += std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            help += ' ';
            ++column;
        }
        help += word;
        column += word.size();
        // Steps over the blank. After the last word start lies past the end of the text, which
        // ends the loop.
        start = end + 1;
    }
    help += '\n';
}

} // namespace

std::string HelpText(const ProgramCommands& commands)
{
    const ProgramEntries& program = *commands.entries;
    const std::vector<CommandOption> options = AllOptions(commands);
    // A first pass finds the widest names, since the column of the descriptions must be known
    // before the first line is written.
    std::size_t width = 0;
    for (const CommandOption& option : options)
        width = std::max(width, OptionNames(option).size());
    // Two blanks follow the widest names: a width of 20 puts the descriptions at column 22. The
    // padding below, indent less the names' size, is therefore at least 2 and cannot wrap below
    // zero.
    const std::size_t indent = width + 2;
    std::string help = "Usage: " + program.Command() + " [options]\n";
    help += program.summary;
    help += "\nWithout --table or --summary it opens its window, with the entries that the options give typed "
            "in.\n\nOptions:\n";
    for (const CommandOption& option : options) {
        const std::string names = OptionNames(option);
        help += names;
        help += std::string(indent - names.size(), ' ');
        AppendWrapped(help, OptionHelpLine(option), indent, indent);
    }
    help += "\nColumns of --summary:\n";
    AppendWrapped(help, SummaryColumnList(commands) + ".", 0, 0);
    return help;
}

std::string OptionHelpLine(const CommandOption& option)
{
    if (option.needs.empty())
        return option.description;
    return option.description + " Needs " + option.needs + ".";
}

// Inputs come first, then the program's own result columns; a summary line has to give its cells
// in this order.
std::vector<std::string> SummaryColumns(const ProgramCommands& commands)
{
    std::vector<std::string> names = SummaryInputs(*commands.entries);
    names.insert(names.end(), commands.summaryColumns.begin(), commands.summaryColumns.end());
    return names;
}

std::string SummaryColumnList(const ProgramCommands& commands)
{
    std::string columns;
    for (const std::string& name : SummaryColumns(commands)) {
        if (!columns.empty())
            columns += ", ";
        columns += name;
    }
    return columns;
}

std::optional<EntryState> TableEntries(const ProgramEntries& program, OptionReader& reader, bool longerLists,
                                       bool needAll)
{
    EntryState state = program.Blank();
    // The order matters: loading the set overwrites the state, and the single entries then replace
    // the set's values. The || skips the entries when the set has failed.
    if (!LoadExample(program, reader, state) || !ApplySingleEntries(program, reader, state))
        return std::nullopt;
    // Rows come after all single entries, because the number of values they take depends on them.
    for (const NumberEntry& entry : program.numbers) {
        if (entry.fields > 1 && !ApplyList(program, entry, reader, state, longerLists))
            return std::nullopt;
    }
    if (!ApplyChoices(program, reader, state))
        return std::nullopt;
    // Notes and warning come after every option is applied, so that they judge the final state.
    NoteUnusedOptions(program, reader, state);
    if (program.warning) {
        if (const auto warning = program.warning(state))
            reader.Note(*warning);
    }
    // Options can have filled fields that are out of use; emptying them again keeps such values
    // out of the run.
    EmptyFieldsOutOfUse(program, state);
    // Without needAll, fields in use may still be empty, and the caller has to fill them before a
    // run.
    if (!needAll)
        return state;
    if (!AllNeededGiven(program, reader, state))
        return std::nullopt;
    // Read here only to find out whether the texts make valid values. The result is either the
    // values, which are dropped, or a message, which becomes the failure.
    const auto read = ReadValues(program, state);
    if (const auto* message = std::get_if<std::string>(&read)) {
        reader.Fail(option::Table, *message);
        return std::nullopt;
    }
    return state;
}

std::vector<Typing> WindowTyping(const ProgramEntries& program, const OptionValues& values)
{
    std::vector<Typing> typing;
    if (const auto found = values.find(option::Example); found != values.end())
        typing.push_back({Typing::Kind::Example, program.fields.example, TrimValue(found->second)});
    // Typings follow the table's order, not that of the command line, with the example set first
    // so that its loading does not undo them. Texts are passed on without the range and count
    // checks of TableEntries.
    for (const NumberEntry& entry : program.numbers) {
        const auto found = values.find(entry.option);
        if (found == values.end())
            continue;
        const std::vector<std::string> items =
            entry.fields > 1 ? SplitValues(found->second) : std::vector<std::string>{found->second};
        // Values beyond the row's fields are dropped, so that no typing reaches the fields of the
        // next entry.
        for (std::size_t k = 0; k < items.size() && k < static_cast<std::size_t>(entry.fields); ++k)
            typing.push_back({Typing::Kind::Field, static_cast<std::int16_t>(entry.field + k), TrimValue(items[k])});
    }
    // The choices as the options make them; only those given.
    OptionReader reader(values);
    // The choices are worked out on a blank state, so the flags come from the options alone. If
    // one of them cannot be applied, no choice is added to the typings.
    EntryState state = program.Blank();
    if (ApplyChoices(program, reader, state)) {
        for (std::size_t c = 0; c < program.choices.size(); ++c) {
            if (values.count(program.choices[c].option) != 0)
                typing.push_back({Typing::Kind::Choice, -1, {}, c, state.choices[c]});
        }
    }
    return typing;
}

std::vector<std::string> SummaryInputs(const ProgramEntries& program)
{
    std::vector<std::string> names;
    for (const NumberEntry& entry : program.numbers) {
        if (entry.fields == 1)
            names.emplace_back(entry.label);
        // Runs only for rows: three fields labelled q give "q 1", "q 2" and "q 3". A single entry
        // has its plain label from the line above.
        for (std::int16_t k = 1; entry.fields > 1 && k <= entry.fields; ++k)
            names.push_back(std::string(entry.label) + " " + std::to_string(k));
    }
    for (const ChoiceEntry& choice : program.choices) {
        if (!choice.label.empty())
            names.emplace_back(choice.label);
    }
    return names;
}

// Gives one cell for each name of SummaryInputs, in the same order. A field out of use gets an
// empty cell instead of being left out, so that the columns stay aligned; a change to one
// function's loops needs the same change in the other.
std::vector<std::string> SummaryInputCells(const ProgramEntries& program, const EntryState& state)
{
    const auto read = ReadValues(program, state);
    // Null when ReadValues gave a message instead of values; all number cells are then empty.
    const auto* values = std::get_if<std::vector<double>>(&read);
    std::vector<std::string> cells;
    for (const NumberEntry& entry : program.numbers) {
        for (std::int16_t field = entry.field; field < entry.field + entry.fields; ++field) {
            const bool shown = values && program.InUse(state, field);
            cells.push_back(shown ? ParameterValueText(entry, (*values)[static_cast<std::size_t>(field)]) : std::string());
        }
    }
    for (std::size_t c = 0; c < program.choices.size(); ++c) {
        const ChoiceEntry& choice = program.choices[c];
        // A choice without a label has no column in SummaryInputs, so it gets no cell either.
        if (choice.label.empty())
            continue;
        const std::vector<bool>& on = state.choices[c];
        // The position of the first flag that is on: off, on, off gives 1 and so the second word.
        // With none on it is the length of the list, which the check below turns into an empty
        // cell.
        const auto chosen = static_cast<std::size_t>(std::find(on.begin(), on.end(), true) - on.begin());
        cells.push_back(chosen < choice.words.size() ? std::string(choice.words[chosen]) : std::string());
    }
    return cells;
}

TableOutcome TableRun(const ProgramCommands& program, const OptionValues& values)
{
    OptionReader reader(values);
    const auto state = TableEntries(*program.entries, reader);
    // On failure the program's table function is not called; the reader, which took the failures
    // and notes on the way, makes the outcome from an empty result.
    if (!state)
        return reader.Finish({});
    return reader.Finish(program.table(*state, {}));
}
