// Texts of a recorded run and of the runs kept beside it.
#include "runtexts.h"

#include "generationreport.h"
#include "modelrun.h"

#include "celltext.h"
#include "comparetexts.h"
#include "nearestpoint.h"
#include "numbertext.h"

namespace diffusion {

namespace {

// As the tables show a value, whatever the locale's separator.
std::string SpokenValue(double value)
{
    return ::SpokenValue(value, 4);
}

const RunInputs* Reference(const RunRecord& record, const KeptRunList& kept)
{
    const RunRecord* run = ComparedRun(record, record.Holds(0), kept);
    return run ? &run->Inputs() : nullptr;
}

// The columns of one output, named by the program's series after prefix.
DataColumns ColumnsOf(const RunRecord& record, int output, const std::string& prefix)
{
    DataColumns columns;
    for (const std::string_view name : Program().series)
        columns.headers.push_back(prefix + std::string(name));
    const auto& generations = record.Generations(output);
    columns.rows.reserve(generations.size());
    for (const GenerationValues& values : generations)
        columns.rows.push_back({TableValue(values.c), TableValue(values.cPrime)});
    return columns;
}

RunData DataOf(const RunRecord& record, int output)
{
    return {JoinParameters(ParameterItems(record.Inputs())), {}, ColumnsOf(record, output, "")};
}

} // namespace

std::vector<std::string> ParameterItems(const RunInputs& inputs)
{
    return ::ParameterItems(Program(), EntriesOf(inputs.texts));
}

std::string KeptRunLabel(const KeptRun& kept, const RunInputs& reference)
{
    return KeptRunName(kept.number,
                       DifferingParameters(ParameterItems(kept.record->Inputs()), ParameterItems(reference)));
}

std::string RunDataText(const RunRecord& record, int output, const KeptRunList& kept)
{
    std::optional<RunData> current;
    if (record.Holds(output))
        current = DataOf(record, output);
    std::vector<std::pair<std::size_t, RunData>> kepts;
    for (const KeptRun& run : kept) {
        if (run.record->Holds(output))
            kepts.emplace_back(run.number, DataOf(*run.record, output));
    }
    return CopiedData(Program().name, Program().step.column, std::move(current), std::move(kepts));
}

std::string TableText(const RunRecord& record)
{
    std::vector<DataColumns> sets;
    for (int output = 0; output < kOutputs; ++output) {
        if (record.Holds(output))
            sets.push_back(ColumnsOf(record, output, std::string(Program().outputs[static_cast<std::size_t>(output)].prefix)));
    }
    return "# " + std::string(Program().name) + ": " + JoinParameters(ParameterItems(record.Inputs())) + "\n" +
        MergedTable(Program().step.column, sets);
}

ProgramCommands Commands()
{
    return {&Program(), [](const EntryState& state) { return TableText(Run(std::get<RunInputs>(ReadInputs(state)))); }};
}

std::optional<std::size_t> NearestGeneration(const RunRecord& record, int output, float x, float w)
{
    if (!record.Holds(output))
        return std::nullopt;
    const auto& generations = record.Generations(output);
    const std::int16_t count = record.GenerationCount();
    return NearestPoint(generations.size(), x, [&](std::size_t i) { return PlotX(generations[i].generation, w, count); });
}

std::string ReadoutText(const GenerationValues& values)
{
    return "Generation " + NumberText(values.generation) + ": C " + TableValue(values.c);
}

std::string ReadoutText(const RunRecord& record, int output, std::int16_t g, const KeptRunList& kept)
{
    std::string text;
    const bool current = record.Holds(output) && g >= 1 && g <= static_cast<std::int16_t>(record.Generations(output).size());
    if (current)
        text = ReadoutText(record.Generations(output)[static_cast<std::size_t>(g - 1)]);
    else
        text = "Generation " + NumberText(g);
    const RunInputs* reference = Reference(record, kept);
    for (const KeptRun& run : kept) {
        const auto& generations = run.record->Generations(output);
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

std::string PlotDescription(const RunRecord& record, int output, const KeptRunList& kept)
{
    std::string text;
    if (record.Holds(output)) {
        const GenerationValues& last = record.Generations(output).back();
        const std::string what = output == 0 ? "Frequency of C in deme 1" : "Mean frequency of C in all demes";
        text = what + " over " + NumberText(record.GenerationCount()) + " generations: " +
            SpokenValue(record.StartingFrequency(output)) + " at the start, " + SpokenValue(last.c) +
            " at generation " + NumberText(last.generation) + ".";
    }
    const RunInputs* reference = Reference(record, kept);
    for (const KeptRun& run : kept) {
        if (!run.record->Holds(output))
            continue;
        const GenerationValues& last = run.record->Generations(output).back();
        if (!text.empty())
            text += ' ';
        text += "Kept run " + KeptRunLabel(run, *reference) + " ends at generation " + NumberText(last.generation) +
            " at " + SpokenValue(last.c) + ".";
    }
    return text.empty() ? "Empty" : text;
}

} // namespace diffusion
