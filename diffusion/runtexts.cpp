// Texts of a recorded run and of the runs kept beside it.
#include "runtexts.h"

#include "celltext.h"
#include "comparetexts.h"
#include "generationreport.h"
#include "nearestpoint.h"
#include "numbertext.h"

namespace diffusion {

namespace {

// As the tables show a value, whatever the locale's separator.
std::string TableValue(double value)
{
    return CellText(value, '.');
}

// Four decimals are enough to be read out.
std::string SpokenValue(double value)
{
    return FormatFixed(value, 4, '.');
}

// A minus zero (typed as -0) is written 0, as the tables write it.
std::string Number(double value)
{
    return NumberText(value == 0 ? 0.0 : value, '.');
}

// The run that kept runs are compared with: the current one, or else the
// most recent kept run.
const RunInputs* Reference(const RunRecord& record, const KeptRunList& kept)
{
    if (record.Holds(0))
        return &record.Inputs();
    return kept.empty() ? nullptr : &kept.back().record->Inputs();
}

DataColumns ColumnsOf(const RunRecord& record, int output, const std::string& prefix)
{
    DataColumns columns;
    columns.headers = {prefix + "C frequency", prefix + "C' frequency"};
    const auto& generations = record.Generations(output);
    columns.rows.reserve(generations.size());
    for (const GenerationValues& values : generations)
        columns.rows.push_back({TableValue(values.c), TableValue(values.cPrime)});
    return columns;
}

} // namespace

std::vector<std::string> ParameterItems(const RunInputs& inputs)
{
    std::vector<std::string> items;
    items.push_back("demes " + NumberText(inputs.demes));
    std::string start = "start ";
    for (std::int16_t d = 1; d <= inputs.demes; ++d) {
        if (d > 1)
            start += ", ";
        start += Number(inputs.starting[static_cast<std::size_t>(d)]);
    }
    items.push_back(start);
    // f takes no part with one deme.
    if (FieldInUse(field::DiffusionRate, inputs.demes))
        items.push_back("f " + Number(inputs.f));
    items.push_back("S' " + Number(inputs.selection.SPrime));
    items.push_back("ML[C] " + Number(inputs.selection.MLC));
    items.push_back("S " + Number(inputs.selection.S));
    items.push_back("generations " + NumberText(inputs.generations));
    return items;
}

std::string KeptRunLabel(const KeptRun& kept, const RunInputs& reference)
{
    return KeptRunName(kept.number,
                       DifferingParameters(ParameterItems(kept.record->Inputs()), ParameterItems(reference)));
}

std::string RunDataText(const RunRecord& record, int output, const KeptRunList& kept)
{
    std::vector<DataColumns> sets;
    std::string text;
    if (record.Holds(output)) {
        text = "# QUORDA: " + JoinParameters(ParameterItems(record.Inputs())) + "\n";
        sets.push_back(ColumnsOf(record, output, ""));
    }
    for (const KeptRun& run : kept) {
        if (!run.record->Holds(output))
            continue;
        if (sets.empty())
            text = "# QUORDA: kept runs\n";
        const std::string number = std::to_string(run.number);
        text += "# " + number + ": " + JoinParameters(ParameterItems(run.record->Inputs())) + "\n";
        sets.push_back(ColumnsOf(*run.record, output, number + ": "));
    }
    if (sets.empty())
        return {};
    return text + MergedTable("Generation", sets);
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
