// RunRecord: a run's inputs and values, by output.
#include "runrecord.h"

namespace diffusion {

void RunRecord::Start(const RunInputs& inputs, double startDeme1, double startMean)
{
    // Empties the vectors but leaves their capacity, so a record used again can often do without
    // new storage.
    Clear();
    inputs_ = inputs;
    starting_ = {startDeme1, startMean};
    // One allocation per run: the record must not slow the generation loop.
    const std::size_t generations = inputs.generations > 0 ? static_cast<std::size_t>(inputs.generations) : 0;
    generations_[0].reserve(generations);
    if (inputs.demes > 1)
        generations_[1].reserve(generations);
    demes_ = DemesInRun(inputs.demes);
    // Each generation takes two values per deme: 500 generations of 2 demes need 2000.
    demeValues_.reserve(generations * 2 * static_cast<std::size_t>(demes_));
}

void RunRecord::AddDemes(const DemeState& state)
{
    const auto n = static_cast<std::size_t>(demes_);
    // Slot 0 of the state is no deme, hence the + 1. Each call must append exactly 2n values, or
    // the index sums of DemeC and DemeCPrime no longer fit.
    demeValues_.insert(demeValues_.end(), state.CFrequency.begin() + 1, state.CFrequency.begin() + 1 + n);
    demeValues_.insert(demeValues_.end(), state.CPrimeFrequency.begin() + 1, state.CPrimeFrequency.begin() + 1 + n);
}

double RunRecord::DemeC(std::size_t generation, std::int16_t deme) const
{
    // With 3 demes, deme 2 at generation index 1 is value 1 * 2 * 3 + 1 = 7.
    return demeValues_.at(generation * 2 * static_cast<std::size_t>(demes_) + static_cast<std::size_t>(deme - 1));
}

double RunRecord::DemeCPrime(std::size_t generation, std::int16_t deme) const
{
    // The C' block follows the n values of C: in the same case, (1 * 2 + 1) * 3 + 1 = 10.
    return demeValues_.at((generation * 2 + 1) * static_cast<std::size_t>(demes_) + static_cast<std::size_t>(deme - 1));
}

void RunRecord::Add(int output, std::int16_t generation, double c, double cPrime)
{
    // An unknown output is ignored here, whereas StartingFrequency and Generations throw
    // std::out_of_range for one.
    if (output < 0 || output >= kOutputs)
        return;
    generations_[static_cast<std::size_t>(output)].push_back({generation, c, cPrime});
}

void RunRecord::Clear()
{
    inputs_ = {};
    starting_ = {};
    for (auto& values : generations_)
        values.clear();
    demes_ = 0;
    demeValues_.clear();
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

} // namespace diffusion
