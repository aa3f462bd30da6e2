// Texts of a recorded run.
#include "runtexts.h"

#include "celltext.h"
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

std::string ParametersLine(const RunInputs& inputs)
{
    const auto text = [&](std::int16_t index) -> const std::string& {
        return inputs.texts[static_cast<std::size_t>(index)];
    };
    std::string line = "# QUORDA: demes " + text(field::DemeCount);
    // f takes no part with one deme.
    if (FieldInUse(field::DiffusionRate, inputs.demes))
        line += ", f " + text(field::DiffusionRate);
    line += ", S' " + text(field::SPrime) + ", ML[C] " + text(field::MLC) + ", S " + text(field::SValue) +
        ", generations " + text(field::GenerationCount);
    return line;
}

} // namespace

std::string RunDataText(const RunRecord& record, int output)
{
    if (!record.Holds(output))
        return {};
    const auto& generations = record.Generations(output);
    std::string text = ParametersLine(record.Inputs());
    text += "\nGeneration\tC frequency\tC' frequency\n";
    text.reserve(text.size() + generations.size() * 32);
    for (const GenerationValues& values : generations) {
        text += NumberText(values.generation);
        text += '\t';
        text += TableValue(values.c);
        text += '\t';
        text += TableValue(values.cPrime);
        text += '\n';
    }
    return text;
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

std::string PlotDescription(const RunRecord& record, int output)
{
    if (!record.Holds(output))
        return "Empty";
    const GenerationValues& last = record.Generations(output).back();
    const std::string what = output == 0 ? "Frequency of C in deme 1" : "Mean frequency of C in all demes";
    return what + " over " + NumberText(record.GenerationCount()) + " generations: " +
        SpokenValue(record.StartingFrequency(output)) + " at the start, " + SpokenValue(last.c) + " at generation " +
        NumberText(last.generation) + ".";
}

} // namespace diffusion
