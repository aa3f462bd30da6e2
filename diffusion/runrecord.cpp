// RunRecord: a run's parameters and values, by output.
#include "runrecord.h"

#include <utility>

void RunRecord::Start(RunParameters parameters, std::int16_t generations, double startDeme1, double startMean)
{
    Clear();
    parameters_ = std::move(parameters);
    generationCount_ = generations;
    starting_ = {startDeme1, startMean};
    // One allocation per run: the record must not slow the generation loop.
    for (auto& values : generations_)
        values.reserve(generations > 0 ? static_cast<std::size_t>(generations) : 0);
}

void RunRecord::Add(int output, std::int16_t generation, double c, double cPrime)
{
    if (output < 0 || output >= kOutputs)
        return;
    generations_[static_cast<std::size_t>(output)].push_back({generation, c, cPrime});
}

void RunRecord::Clear()
{
    parameters_ = {};
    generationCount_ = 0;
    starting_ = {};
    for (auto& values : generations_)
        values.clear();
}

bool RunRecord::Holds(int output) const
{
    return output >= 0 && output < kOutputs && !generations_[static_cast<std::size_t>(output)].empty();
}

double RunRecord::StartingFrequency(int output) const
{
    return starting_.at(static_cast<std::size_t>(output));
}

const std::vector<GenerationValues>& RunRecord::Generations(int output) const
{
    return generations_.at(static_cast<std::size_t>(output));
}

