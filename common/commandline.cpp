// Options to entries, by the program's table.
#include "commandline.h"

#include "numbertext.h"
#include "texttools.h"

#include <algorithm>

namespace {

constexpr const char* kNotGiven = " (not given, and no example set gives it)";

std::string RangeText(const EntryRange& range)
{
    return NumberText(range.lower, '.') + " to " + NumberText(range.upper, '.');
}

std::string& Text(EntryState& state, std::int16_t field)
{
    return state.texts.at(static_cast<std::size_t>(field));
}

// Fields out of use are emptied, as the window's range check empties and
// disables them.
void EmptyFieldsOutOfUse(const ProgramEntries& program, EntryState& state)
{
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
    if (!given)
        return true;
    const auto number = reader.ExampleNumber(option::Example, *given, program.examples.count);
    if (!number)
        return false;
    state = program.examples.entries(*number, '.');
    for (const NumberEntry& entry : program.numbers) {
        for (std::int16_t field = entry.field; field < entry.field + entry.fields; ++field)
            Text(state, field) = BoundedEntryText(Text(state, field), entry.range, '.');
    }
    EmptyFieldsOutOfUse(program, state);
    return true;
}

bool ApplySingleEntries(const ProgramEntries& program, OptionReader& reader, EntryState& state)
{
    for (const NumberEntry& entry : program.numbers) {
        const auto given = reader.Value(entry.option);
        if (!given || entry.fields != 1)
            continue;
        const auto text = reader.BoundedNumber(entry.option, *given, entry.range);
        if (!text)
            return false;
        Text(state, entry.field) = *text;
    }
    return true;
}

// A row of fields from one list: as many values as its fields in use.
bool ApplyList(const ProgramEntries& program, const NumberEntry& entry, OptionReader& reader, EntryState& state)
{
    const auto given = reader.Value(entry.option);
    if (!given)
        return true;
    const NumberEntry* counter = program.EntryOf(entry.countedBy);
    if (counter && TrimText(Text(state, counter->field)).empty()) {
        reader.Fail(counter->option, "a value is needed for --" + std::string(entry.option) + kNotGiven);
        return false;
    }
    std::int16_t inUse = 0;
    for (std::int16_t field = entry.field; field < entry.field + entry.fields; ++field)
        inUse += program.InUse(state, field) ? 1 : 0;
    const std::vector<std::string> items = SplitList(*given);
    if (items.size() != static_cast<std::size_t>(inUse)) {
        reader.Fail(entry.option, std::to_string(items.size()) + (items.size() == 1 ? " value" : " values") +
                                      " given for " + std::to_string(inUse) + " " +
                                      std::string(inUse == 1 ? entry.item : entry.items));
        return false;
    }
    for (std::int16_t k = 0; k < inUse; ++k) {
        const auto text = reader.BoundedNumber(entry.option, items[static_cast<std::size_t>(k)], entry.range);
        if (!text)
            return false;
        Text(state, entry.field + k) = *text;
    }
    return true;
}

bool ApplySwitches(const ChoiceEntry& choice, const std::string& given, OptionReader& reader, std::vector<bool>& on)
{
    std::vector<bool> chosen(choice.words.size(), false);
    for (const std::string& item : SplitList(given)) {
        const std::string word = TrimValue(item);
        bool found = false;
        for (std::size_t i = 0; i < choice.words.size(); ++i) {
            if (word == choice.words[i]) {
                chosen[i] = true;
                found = true;
            }
        }
        if (!found) {
            reader.Fail(choice.option, QuotedValue(item) + " is not a " + std::string(choice.item) + ": give " +
                                           std::string(choice.words.front()) + " to " +
                                           std::string(choice.words.back()) + ", separated by commas");
            return false;
        }
    }
    on = std::move(chosen);
    return true;
}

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

void NoteUnusedOptions(const ProgramEntries& program, OptionReader& reader, const EntryState& state)
{
    for (const NumberEntry& entry : program.numbers) {
        if (entry.fields == 1 && reader.Value(entry.option) && !program.InUse(state, entry.field))
            reader.Note("--" + std::string(entry.option) + ": not used " + std::string(program.unusedBecause));
    }
}

bool AllNeededGiven(const ProgramEntries& program, OptionReader& reader, const EntryState& state)
{
    for (const NumberEntry& entry : program.numbers) {
        for (std::int16_t field = entry.field; field < entry.field + entry.fields; ++field) {
            if (!program.InUse(state, field) || !TrimText(state.texts.at(static_cast<std::size_t>(field))).empty())
                continue;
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

std::vector<OptionSpec> TableOptions(const ProgramEntries& program)
{
    std::vector<OptionSpec> options;
    options.push_back({std::string(option::Example), "N",
                       "Start from example set N (1 to " + std::to_string(program.examples.count) +
                           "); the options below override its values.",
                       {}, true});
    for (const NumberEntry& entry : program.numbers) {
        const std::string name(entry.option);
        options.push_back({name, std::string(entry.valueName),
                           std::string(entry.meaning) + ", " + RangeText(entry.range) + std::string(entry.rangeNote) +
                               ".",
                           name.size() == 1 ? name : std::string(), true});
    }
    for (const ChoiceEntry& choice : program.choices) {
        options.push_back(
            {std::string(choice.option), std::string(choice.valueName), std::string(choice.meaning), {}, true});
    }
    return options;
}

std::vector<OptionSpec> GeneralOptions()
{
    return {
        {std::string(option::Help), "", "Print this summary of the options and exit.", "h"},
        {std::string(option::Version), "", "Print the program's name and version and exit.", "v"},
        {std::string(option::Table), "", "Run without a window and write the run's data to standard output."},
    };
}

namespace {

constexpr std::size_t kHelpWidth = 79;

// "  -f, --f <X>", "  --table".
std::string OptionNames(const OptionSpec& option)
{
    std::string names = "  ";
    if (!option.shortName.empty())
        names += "-" + option.shortName + ", ";
    names += "--" + option.name;
    if (!option.valueName.empty())
        names += " <" + option.valueName + ">";
    return names;
}

// The words of text, wrapped into lines that start at column indent.
void AppendWrapped(std::string& help, std::string_view text, std::size_t column, std::size_t indent)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(start, end - start);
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
        start = end + 1;
    }
    help += '\n';
}

} // namespace

std::string HelpText(const ProgramEntries& program, const std::vector<OptionSpec>& options)
{
    std::size_t width = 0;
    for (const OptionSpec& option : options)
        width = std::max(width, OptionNames(option).size());
    const std::size_t indent = width + 2;
    std::string help = "Usage: " + program.Command() + " [options]\n";
    help += program.summary;
    help += "\nWithout options it opens its window.\n\nOptions:\n";
    for (const OptionSpec& option : options) {
        const std::string names = OptionNames(option);
        help += names;
        help += std::string(indent - names.size(), ' ');
        std::string line = option.description;
        if (option.needsTable)
            line += " Needs --" + std::string(option::Table) + ".";
        AppendWrapped(help, line, indent, indent);
    }
    return help;
}

std::optional<EntryState> TableEntries(const ProgramEntries& program, OptionReader& reader)
{
    EntryState state = program.Blank();
    if (!LoadExample(program, reader, state) || !ApplySingleEntries(program, reader, state))
        return std::nullopt;
    for (const NumberEntry& entry : program.numbers) {
        if (entry.fields > 1 && !ApplyList(program, entry, reader, state))
            return std::nullopt;
    }
    if (!ApplyChoices(program, reader, state))
        return std::nullopt;
    NoteUnusedOptions(program, reader, state);
    if (program.warning) {
        if (const auto warning = program.warning(state))
            reader.Note(*warning);
    }
    EmptyFieldsOutOfUse(program, state);
    if (!AllNeededGiven(program, reader, state))
        return std::nullopt;
    const auto read = ReadValues(program, state);
    if (const auto* message = std::get_if<std::string>(&read)) {
        reader.Fail(option::Table, *message);
        return std::nullopt;
    }
    return state;
}

TableOutcome TableRun(const ProgramCommands& program, const OptionValues& values)
{
    OptionReader reader(values);
    const auto state = TableEntries(*program.entries, reader);
    if (!state)
        return reader.Finish({});
    return reader.Finish(program.table(*state));
}
