// Reading a panel's entries by its program's table.
#include "programentries.h"

#include "decimaltext.h"
#include "numbertext.h"
#include "texttools.h"

#include <algorithm>

// Turns a program's table of number entries and choices into a blank panel state, parsed values
// and parameter texts. ReadValues is the one step here from texts to numbers, and ParameterItems
// goes through it before formatting the fields in use. Texts and values share the field index, so
// a state needs a text for every field in the table, as Blank makes it. The lookups return
// pointers into the table's own vectors, or null, so a pointer lasts only while its vector is
// unchanged.
std::string ProgramEntries::Command() const
{
    std::string command(name);
    for (char& c : command) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return command;
}

std::string ProgramEntries::ExamplePrompt() const
{
    return "Select and set example values (examples from 1 to " + std::to_string(examples.count) + ")";
}

EntryState ProgramEntries::Blank() const
{
    EntryState state;
    state.texts.assign(static_cast<std::size_t>(fields.count), std::string());
    for (const ChoiceEntry& choice : choices) {
        // Switches start all on; a OneOf starts all off, and then its first word is set. at()
        // throws when first is not an index into words.
        std::vector<bool> on(choice.words.size(), choice.kind == ChoiceEntry::Kind::Switches);
        if (choice.kind == ChoiceEntry::Kind::OneOf)
            on.at(static_cast<std::size_t>(choice.first)) = true;
        state.choices.push_back(std::move(on));
    }
    return state;
}

const NumberEntry* ProgramEntries::EntryOf(std::int16_t field) const
{
    for (const NumberEntry& entry : numbers) {
        // The range is half open: an entry with field 3 and fields 2 answers for 3 and 4. An index
        // of -1 matches nothing as long as fields count from 0.
        if (field >= entry.field && field < entry.field + entry.fields)
            return &entry;
    }
    return nullptr;
}

const NumberEntry* ProgramEntries::NumberOf(std::string_view option) const
{
    for (const NumberEntry& entry : numbers) {
        if (entry.option == option)
            return &entry;
    }
    return nullptr;
}

const ChoiceEntry* ProgramEntries::ChoiceOf(std::string_view option) const
{
    for (const ChoiceEntry& choice : choices) {
        if (choice.option == option)
            return &choice;
    }
    return nullptr;
}

bool ProgramEntries::InUse(const EntryState& state, std::int16_t field) const
{
    // Calling an empty std::function would throw, so it is tested first.
    return !inUse || inUse(state, field);
}

double EntryValue(std::string_view text)
{
    return ParseNumber(FixDecimalText(TrimText(text)));
}

std::variant<std::vector<double>, std::string> ReadValues(const ProgramEntries& program, const EntryState& state)
{
    std::vector<double> values(static_cast<std::size_t>(program.fields.count), 0.0);
    for (const NumberEntry& entry : program.numbers) {
        for (std::int16_t field = entry.field; field < entry.field + entry.fields; ++field) {
            // A field out of use is read all the same (an empty one gives 0),
            // but it is not needed.
            const std::string& text = state.texts.at(static_cast<std::size_t>(field));
            // Blanks alone count as empty. The first such field in table order decides the
            // message.
            if (TrimText(text).empty() && program.InUse(state, field))
                return std::string(entry.missing);
            const double value = EntryValue(text);
            // Rounded first, then capped: with most 100, 250.3 becomes 250 and then 100. There is
            // no lower limit here.
            values[static_cast<std::size_t>(field)] =
                entry.count ? std::min(RoundToCount(value), entry.most) : value;
        }
    }
    return values;
}

std::string ParameterValueText(const NumberEntry& entry, double value)
{
    if (entry.count)
        return NumberText(static_cast<std::int16_t>(value));
    // -0.0 == 0 holds, so a minus zero is replaced too.
    return NumberText(value == 0 ? 0.0 : value, '.');
}

std::vector<std::string> ParameterItems(const ProgramEntries& program, const EntryState& state)
{
    const auto read = ReadValues(program, state);
    const auto* values = std::get_if<std::vector<double>>(&read);
    if (!values)
        return {};
    std::vector<std::string> items;
    for (const NumberEntry& entry : program.numbers) {
        std::string item;
        for (std::int16_t field = entry.field; field < entry.field + entry.fields; ++field) {
            if (!program.InUse(state, field))
                continue;
            // The label comes once, before the first field in use. A row with none in use leaves
            // item empty and is dropped below.
            item += item.empty() ? std::string(entry.label) + " " : std::string(", ");
            item += ParameterValueText(entry, (*values)[static_cast<std::size_t>(field)]);
        }
        if (!item.empty())
            items.push_back(std::move(item));
    }
    return items;
}

std::string WordList(const std::vector<std::string_view>& words)
{
    std::string list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            list += i + 1 == words.size() ? " or " : ", ";
        list += words[i];
    }
    return list;
}
