// Options to field texts to a run, and the run's table.
#include "commandline.h"

#include "celltext.h"
#include "comparetexts.h"
#include "modelrun.h"
#include "runtexts.h"
#include "texttools.h"

#include <variant>

namespace diffusion {

namespace {

constexpr const char* kNotGiven = " (not given, and no example set gives it)";

// Ties an option's name to the index of its field, for reading the option and for naming it in an
// error.
struct SingleOption {
    const char* name;
    std::int16_t field;
};

// The options that stand for one field each, in field order.
constexpr SingleOption kSingleOptions[] = {
    {"demes", field::DemeCount}, {"f", field::DiffusionRate}, {"s-prime", field::SPrime},
    {"mlc", field::MLC},         {"s", field::SValue},        {"generations", field::GenerationCount},
};

// The way back from a field to its option, for messages. All deme fields share one option, so they
// are tested as a range before the table is searched; a field in neither gives an empty name.
const char* OptionOf(std::int16_t index)
{
    if (index >= field::FirstDeme && index <= field::LastDeme)
        return "frequencies";
    for (const SingleOption& option : kSingleOptions) {
        if (option.field == index)
            return option.name;
    }
    return "";
}

std::string& Text(FieldTexts& texts, std::int16_t index)
{
    return texts[static_cast<std::size_t>(index)];
}

// The fields that a deme count leaves out of use are emptied, as the
// window's range check empties and disables them.
void EmptyFieldsOutOfUse(FieldTexts& texts)
{
    // The deme count decides which fields are in use, so it must be set before this is called.
    const std::int16_t demes = DemesInUse(Text(texts, field::DemeCount));
    for (std::int16_t k = field::FirstDeme; k <= field::DiffusionRate; ++k) {
        if (!FieldInUse(k, demes))
            Text(texts, k).clear();
    }
}

// The window after the set is loaded: its texts through the range check.
bool LoadExample(OptionReader& reader, FieldTexts& texts)
{
    // Without the option the texts stay as they are, which is no error; false means that the
    // number was not accepted.
    const auto given = reader.Value("example");
    if (!given)
        return true;
    const auto number = reader.ExampleNumber(*given);
    if (!number)
        return false;
    const auto set = ExampleSet(*number, '.');
    const auto ranges = RangeTable();
    for (std::size_t k = 0; k < texts.size(); ++k)
        texts[k] = BoundedEntryText(set->text[k], ranges[k], '.');
    EmptyFieldsOutOfUse(texts);
    return true;
}

// Runs after the example is loaded, so a given option replaces the example's text and one not
// given leaves it. The first value refused ends the reading.
bool ApplySingleOptions(OptionReader& reader, FieldTexts& texts)
{
    const auto ranges = RangeTable();
    for (const SingleOption& option : kSingleOptions) {
        const auto given = reader.Value(option.name);
        if (!given)
            continue;
        const auto text = reader.BoundedNumber(option.name, *given, ranges[static_cast<std::size_t>(option.field)]);
        if (!text)
            return false;
        Text(texts, option.field) = *text;
    }
    return true;
}

// Needs the final deme count, from --demes or the example, and so runs after both.
bool ApplyFrequencies(OptionReader& reader, FieldTexts& texts)
{
    const auto given = reader.Value("frequencies");
    if (!given)
        return true;
    // The error is put under demes, the option that is missing, not under frequencies.
    if (TrimText(Text(texts, field::DemeCount)).empty()) {
        reader.Fail("demes", std::string("a value is needed for --frequencies") + kNotGiven);
        return false;
    }
    const std::int16_t demes = DemesInUse(Text(texts, field::DemeCount));
    const std::vector<std::string> items = SplitList(*given);
    // The count must match exactly, with no filling up or cutting off: two items for three demes
    // fail with "2 values given for 3 demes".
    if (items.size() != static_cast<std::size_t>(demes)) {
        reader.Fail("frequencies", std::to_string(items.size()) + (items.size() == 1 ? " value" : " values") +
                                       " given for " + std::to_string(demes) + (demes == 1 ? " deme" : " demes"));
        return false;
    }
    const auto ranges = RangeTable();
    for (std::int16_t d = 1; d <= demes; ++d) {
        // A deme's field index is its number, so d picks both the range and the text, while the
        // items count from 0.
        const auto text = reader.BoundedNumber("frequencies", items[static_cast<std::size_t>(d - 1)],
                                               ranges[static_cast<std::size_t>(d)]);
        if (!text)
            return false;
        Text(texts, d) = *text;
    }
    return true;
}

// Stops at the first empty field in use, in field order. If --demes raises an example's count
// without --frequencies, the added demes have no text and the first of them is named here.
bool AllNeededGiven(OptionReader& reader, const FieldTexts& texts)
{
    const std::int16_t demes = DemesInUse(texts[field::DemeCount]);
    for (std::int16_t k = field::DemeCount; k <= field::GenerationCount; ++k) {
        if (FieldInUse(k, demes) && TrimText(texts[static_cast<std::size_t>(k)]).empty()) {
            const std::string what = k >= field::FirstDeme && k <= field::LastDeme
                ? "a value is needed for deme " + std::to_string(k) + kNotGiven
                : std::string("a value is needed") + kNotGiven;
            reader.Fail(OptionOf(k), what);
            return false;
        }
    }
    return true;
}

// Makes one row for each generation of the output asked for, with a point as decimal sign in both
// columns.
DataColumns ColumnsOf(const RunRecord& record, int output, const std::string& prefix)
{
    DataColumns columns;
    columns.headers = {prefix + " C frequency", prefix + " C' frequency"};
    for (const GenerationValues& values : record.Generations(output))
        columns.rows.push_back({CellText(values.c, '.'), CellText(values.cPrime, '.')});
    return columns;
}

} // namespace

// The names must match those in kSingleOptions and those asked of the reader above. The limits in
// these help texts are only words; the ones applied come from RangeTable, so a change there needs
// one here.
std::vector<OptionSpec> TableOptions()
{
    return {
        {"example", "N", "Start from example set N (1 to 6); the options below override its values."},
        {"demes", "N", "Number of demes, 1 to 10."},
        {"frequencies", "A,B,...", "Starting frequencies of C in demes 1 to N, 0 to 1 each."},
        {"f", "X", "Share f that each deme gives to each other deme, 0 to 0.1 (more than one deme)."},
        {"s-prime", "X", "S', 0.01 to 0.2."},
        {"mlc", "X", "ML[C], 0.7 to 0.99."},
        {"s", "X", "S, 0.1 to 0.5."},
        {"generations", "N", "Number of generations, 100 to 5000."},
    };
}

std::optional<RunInputs> TableInputs(OptionReader& reader)
{
    FieldTexts texts;
    // The order matters: the example first, then the options that override it, then the
    // frequencies, which need the deme count. The first failure skips the rest.
    if (!LoadExample(reader, texts) || !ApplySingleOptions(reader, texts) || !ApplyFrequencies(reader, texts))
        return std::nullopt;
    // Asks whether the option was given, not whether the field has a text, so an example's own
    // value causes no notice.
    if (reader.Value("f") && !FieldInUse(field::DiffusionRate, DemesInUse(texts[field::DemeCount])))
        reader.Note("--f: not used with one deme");
    // Needed again after the example's own pass, as --demes may have lowered the count: texts of
    // demes no longer in use would otherwise stay.
    EmptyFieldsOutOfUse(texts);
    if (!AllNeededGiven(reader, texts))
        return std::nullopt;
    auto read = ReadInputs(texts);
    // ReadInputs gives either the inputs or a message; once the message is ruled out, the std::get
    // below cannot throw.
    if (const auto* message = std::get_if<std::string>(&read)) {
        reader.Fail("table", *message);
        return std::nullopt;
    }
    return std::get<RunInputs>(std::move(read));
}

std::string TableText(const RunRecord& record)
{
    std::vector<DataColumns> sets{ColumnsOf(record, 0, "Deme 1")};
    // The mean's columns are added only when the record holds output 1; otherwise the table has
    // Deme 1 alone.
    if (record.Holds(1))
        sets.push_back(ColumnsOf(record, 1, "Mean"));
    return "# QUORDA: " + JoinParameters(ParameterItems(record.Inputs())) + "\n" + MergedTable("Generation", sets);
}

TableOutcome TableRun(const OptionValues& values)
{
    OptionReader reader(values);
    const auto inputs = TableInputs(reader);
    // Without inputs nothing is run, and the reader finishes with an empty text.
    if (!inputs)
        return reader.Finish({});
    return reader.Finish(TableText(Run(*inputs)));
}

} // namespace diffusion
