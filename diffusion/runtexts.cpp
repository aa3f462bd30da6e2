// Texts of a recorded run and of the runs kept beside it.
#include "runtexts.h"

#include "generationreport.h"
#include "modelrun.h"

#include "celltext.h"
#include "comparetexts.h"
#include "datatable.h"
#include "nearestpoint.h"
#include "numbertext.h"

#include <algorithm>

namespace diffusion {

namespace {

// As the tables show a value, whatever the locale's separator.
std::string SpokenValue(double value)
{
    // The leading :: is needed: without it the name would find this one-argument function and not
    // the global one that takes the number of digits.
    return ::SpokenValue(value, 4);
}

// Finds the run whose parameters the kept runs are compared with in their labels. The result may
// be null, and its callers follow it only inside their loops over the kept runs. It points into a
// record, so it is valid only as long as that record.
const RunInputs* Reference(const RunRecord& record, const KeptRunList& kept)
{
    const RunRecord* run = ComparedRun(record, record.Holds(0), kept);
    return run ? &run->Inputs() : nullptr;
}

// The columns of one output, named by the program's series after prefix.
std::vector<NumberColumn> OutputColumns(const RunRecord& record, int output, const std::string& prefix)
{
    // The columns copy no values: their functions refer to the vector inside the record. They may
    // be used only while the record lives and is not started again or cleared.
    const auto& generations = record.Generations(output);
    return {{prefix + std::string(Program().series[0]), [&generations](std::size_t row) { return generations[row].c; }},
            {prefix + std::string(Program().series[1]),
             [&generations](std::size_t row) { return generations[row].cPrime; }}};
}

ColumnSet ColumnsOf(const RunRecord& record, int output, const std::string& prefix)
{
    return {OutputColumns(record, output, prefix), record.Generations(output).size()};
}

std::string Prefix(int output)
{
    return std::string(Program().outputs[static_cast<std::size_t>(output)].prefix);
}

// The columns that the command line writes: deme 1's C and C', or those of
// every deme, then the mean's with more than one deme.
std::vector<NumberColumn> TableColumns(const RunRecord& record, bool everyDeme)
{
    // TableHeaders must give the same names in the same order, since it announces these columns
    // without a run. A change to one needs the same change in the other.
    std::vector<NumberColumn> columns;
    if (everyDeme) {
        for (std::int16_t d = 1; d <= record.Demes(); ++d) {
            const std::string prefix = "Deme " + std::to_string(d) + " ";
            // d is captured by value because the loop goes on changing it; by reference, every
            // column would look at a variable that no longer exists.
            columns.push_back({prefix + std::string(Program().series[0]),
                               [&record, d](std::size_t row) { return record.DemeC(row, d); }});
            columns.push_back({prefix + std::string(Program().series[1]),
                               [&record, d](std::size_t row) { return record.DemeCPrime(row, d); }});
        }
    } else {
        columns = OutputColumns(record, 0, Prefix(0));
    }
    // Output 1 has values only in a run with more than one deme, so a table of a single deme ends
    // with that deme's columns.
    if (record.Holds(1)) {
        for (NumberColumn& column : OutputColumns(record, 1, Prefix(1)))
            columns.push_back(std::move(column));
    }
    return columns;
}

// The headers of TableColumns before the run: they follow from its demes.
std::vector<std::string> TableHeaders(std::int16_t demes, bool everyDeme)
{
    std::vector<std::string> headers;
    // Without everyDeme the loop runs once, for deme 1, whatever the count. For 3 demes there are
    // 3 * 2 + 2 = 8 headers with everyDeme and 2 + 2 = 4 without.
    for (std::int16_t d = 1; d <= (everyDeme ? demes : std::int16_t(1)); ++d) {
        const std::string prefix = everyDeme ? "Deme " + std::to_string(d) + " " : Prefix(0);
        for (const std::string_view name : Program().series)
            headers.push_back(prefix + std::string(name));
    }
    // With one deme the loop goes over an empty vector, as there is no mean to name. This is the
    // counterpart of Holds(1) in TableColumns.
    for (const std::string_view name : demes > 1 ? Program().series : std::vector<std::string_view>{})
        headers.push_back(Prefix(1) + std::string(name));
    return headers;
}

// The one spelling of the switch, used both to declare it and to ask for it in Commands().
constexpr std::string_view kEveryDeme = "every-deme";

RunRecord RunOf(const EntryState& state)
{
    // The entries must be complete: if ReadInputs gives its message instead of inputs, std::get
    // throws std::bad_variant_access.
    return Run(std::get<RunInputs>(ReadInputs(state)));
}

// The first generation whose C is at least the threshold, from 1; empty if
// none.
std::string FirstReaching(const std::vector<GenerationValues>& generations, double threshold)
{
    // Looks for the first crossing only; C may fall below the threshold again later. A value equal
    // to the threshold counts as reaching it.
    const auto found = std::find_if(generations.begin(), generations.end(),
                                    [&](const GenerationValues& values) { return values.c >= threshold; });
    return found == generations.end() ? std::string() : NumberText(found->generation);
}

std::vector<std::string> SummaryCells(const EntryState& state)
{
    const RunRecord record = RunOf(state);
    const auto& deme1 = record.Generations(0);
    // Eight empty cells, one for each of the summaryColumns, keep the row as wide as its header.
    // The return also protects back() and the dereferenced iterators below, which need at least
    // one generation.
    if (deme1.empty())
        return std::vector<std::string>(8);
    const bool mean = record.Holds(1);
    // The two threshold columns follow the mean when there is one and deme 1 otherwise, while
    // lowest and highest are taken from deme 1 in either case.
    const auto& followed = record.Generations(mean ? 1 : 0);
    const auto byC = [](const GenerationValues& a, const GenerationValues& b) { return a.c < b.c; };
    // The first of equal values: min_element and max_element give the first.
    const GenerationValues& lowest = *std::min_element(deme1.begin(), deme1.end(), byC);
    const GenerationValues& highest = *std::max_element(deme1.begin(), deme1.end(), byC);
    // The order must match commands.summaryColumns, which names these cells by position.
    return {TableValue(deme1.back().c),
            mean ? TableValue(record.Generations(1).back().c) : std::string(),
            FirstReaching(followed, 0.5),
            FirstReaching(followed, 0.99),
            TableValue(lowest.c),
            NumberText(lowest.generation),
            TableValue(highest.c),
            NumberText(highest.generation)};
}

RunData DataOf(const RunRecord& record, int output, bool everyDeme = false)
{
    // The columns still refer to the record, so the result must not outlive it. The empty prefix
    // leaves the plain series names.
    RunData data{JoinParameters(ParameterItems(record.Inputs())), {}, ColumnsOf(record, output, "")};
    // Only the columns are replaced. The number of rows stays that of the output, which fits
    // because a run adds one row to each output it uses and one block of deme values per
    // generation.
    if (everyDeme)
        data.columns.columns = TableColumns(record, true);
    return data;
}

} // namespace

std::vector<std::string> ParameterItems(const RunInputs& inputs)
{
    // Goes by the field texts and not by the rounded numbers, so a run is described with what its
    // fields showed.
    return ::ParameterItems(Program(), EntriesOf(inputs.texts));
}

std::string KeptRunLabel(const KeptRun& kept, const RunInputs& reference)
{
    // Only the parameters in which the kept run differs from the reference go into the name, next
    // to its number.
    return KeptRunName(kept.number,
                       DifferingParameters(ParameterItems(kept.record->Inputs()), ParameterItems(reference)));
}

std::string RunDataText(const RunRecord& record, int output, const KeptRunList& kept, bool everyDeme)
{
    std::optional<RunData> current;
    // The columns of every deme belong to the output of the mean. Kept runs below are added
    // without them, whatever everyDeme says.
    if (record.Holds(output))
        current = DataOf(record, output, everyDeme && output == 1);
    std::vector<std::pair<std::size_t, RunData>> kepts;
    for (const KeptRun& run : kept) {
        if (run.record->Holds(output))
            kepts.emplace_back(run.number, DataOf(*run.record, output));
    }
    return CopiedData(Program().name, Program().step.column, std::move(current), std::move(kepts));
}

std::string TableText(const RunRecord& record, bool everyDeme)
{
    std::string text = "# " + std::string(Program().name) + ": " + JoinParameters(ParameterItems(record.Inputs())) + "\n";
    // Output 0 gives the number of rows because every run fills it, even one with a single deme.
    AppendTable(text, Program().step.column, {{TableColumns(record, everyDeme), record.Generations(0).size()}});
    return text;
}

ProgramCommands Commands()
{
    ProgramCommands commands;
    commands.entries = &Program();
    commands.switches = {{std::string(kEveryDeme), "",
                          "Write C and C' of every deme in use (\"Deme 1 C frequency\", \"Deme 1 C' frequency\" to "
                          "\"Deme N ...\"), then the mean's, where the table has deme 1 and the mean."}};
    // Each of the table, rows and summary commands computes its run anew from the entries; nothing
    // is shared between them.
    commands.table = [](const EntryState& state, const OutputChoice& choice) {
        return TableText(RunOf(state), choice.Has(kEveryDeme));
    };
    commands.headers = [](const EntryState& state, const OutputChoice& choice) {
        // Only reads the inputs and runs no generation. The result needs a name, as get_if points
        // into it. When a value is missing the deme count is taken as 0, which gives no headers
        // with every-deme and the two of deme 1 without.
        const auto read = ReadInputs(state);
        const auto* inputs = std::get_if<RunInputs>(&read);
        return TableHeaders(inputs ? DemesInRun(inputs->demes) : std::int16_t(0), choice.Has(kEveryDeme));
    };
    commands.rows = [](const EntryState& state, const OutputChoice& choice, const std::vector<std::string>& headers,
                       std::string_view prefix) {
        // Held in a variable because the columns read from it until TableRows has returned.
        const RunRecord record = RunOf(state);
        return TableRows(TableColumns(record, choice.Has(kEveryDeme)), record.Generations(0).size(), headers, prefix);
    };
    commands.summaryColumns = {"final deme 1 C",    "final mean C",        "first generation C >= 0.5",
                               "first generation C >= 0.99", "lowest deme 1 C", "generation of lowest",
                               "highest deme 1 C",  "generation of highest"};
    commands.summary = SummaryCells;
    return commands;
}

std::optional<std::size_t> NearestGeneration(const RunRecord& record, int output, float x, float w)
{
    if (!record.Holds(output))
        return std::nullopt;
    const auto& generations = record.Generations(output);
    // The scale uses the number of generations asked for, not the number recorded. Row 0 is
    // generation 1: with w 500 and 500 generations, row 41 lies at x = 42.
    const std::int16_t count = record.GenerationCount();
    return NearestPoint(generations.size(), x, [&](std::size_t i) { return PlotX(generations[i].generation, w, count); });
}

std::string ReadoutText(const GenerationValues& values)
{
    return "Generation " + NumberText(values.generation) + ": C " + TableValue(values.c);
}

std::string DemeName(std::int16_t deme)
{
    return "deme " + NumberText(deme);
}

std::string ReadoutText(const RunRecord& record, int output, std::int16_t g, const KeptRunList& kept,
                        bool everyDeme)
{
    std::string text;
    // g counts from 1 and the rows from 0, so both bounds are checked before g - 1 is used. When
    // the current run lacks the generation, the text still opens with its number, and kept runs
    // that have it are listed below.
    const bool current = record.Holds(output) && g >= 1 && g <= static_cast<std::int16_t>(record.Generations(output).size());
    if (current)
        text = ReadoutText(record.Generations(output)[static_cast<std::size_t>(g - 1)]);
    else
        text = "Generation " + NumberText(g);
    if (current && everyDeme && output == 1) {
        for (std::int16_t d = 1; d <= record.Demes(); ++d) {
            text += '\n';
            text += DemeName(d);
            text += ": C ";
            text += TableValue(record.DemeC(static_cast<std::size_t>(g - 1), d));
        }
    }
    const RunInputs* reference = Reference(record, kept);
    for (const KeptRun& run : kept) {
        const auto& generations = run.record->Generations(output);
        // Skips a kept run that ended before g or has no values for this output. The test for g <
        // 1 comes first, since a negative g would turn into a huge unsigned number.
        if (g < 1 || static_cast<std::size_t>(g) > generations.size())
            continue;
        // Appended piece by piece: GCC 12 warns falsely of overlapping copies
        // in "\n" + a temporary string.
        text += '\n';
        text += KeptRunLabel(run, *reference);
        text += ": C ";
        text += TableValue(generations[static_cast<std::size_t>(g - 1)].c);
    }
    return text;
}

std::string PlotDescription(const RunRecord& record, int output, const KeptRunList& kept, bool everyDeme)
{
    std::string text;
    if (record.Holds(output)) {
        // back() needs a generation, which Holds has just confirmed. The sentence gives the
        // planned length and the last recorded generation separately, as the two come from
        // different sources.
        const GenerationValues& last = record.Generations(output).back();
        const std::string what = output == 0 ? "Frequency of C in deme 1" : "Mean frequency of C in all demes";
        text = what + " over " + NumberText(record.GenerationCount()) + " generations: " +
            SpokenValue(record.StartingFrequency(output)) + " at the start, " + SpokenValue(last.c) +
            " at generation " + NumberText(last.generation) + ".";
        if (everyDeme && output == 1)
            text += " Under it, the curve of each of the " + NumberText(record.Demes()) + " demes.";
    }
    const RunInputs* reference = Reference(record, kept);
    for (const KeptRun& run : kept) {
        // A kept run with one deme has no mean, so it is left out of the description of output 1.
        if (!run.record->Holds(output))
            continue;
        const GenerationValues& last = run.record->Generations(output).back();
        // A space is needed only between sentences; when the current run holds nothing, the first
        // kept run opens the text.
        if (!text.empty())
            text += ' ';
        text += "Kept run " + KeptRunLabel(run, *reference) + " ends at generation " + NumberText(last.generation) +
            " at " + SpokenValue(last.c) + ".";
    }
    // "Empty" stands for a plot where neither the current run nor a kept one has values for this
    // output.
    return text.empty() ? "Empty" : text;
}

} // namespace diffusion
