// The generation loop.
#include "modelrun.h"

namespace diffusion {

// One DemeState is changed in place, so each generation starts from the frequencies the last one
// left. Record and observer are given the same numbers.
RunRecord Run(const RunInputs& inputs, RunObserver& observer)
{
    const std::int16_t n = DemesInRun(inputs.demes);
    DemeState state;
    const double startingMean = StartDemes(state, n, inputs.starting);
    RunRecord record;
    record.Start(inputs, state.CFrequency[1], startingMean);
    observer.Started(state.CFrequency[1], startingMean);

    constexpr int deme1 = 0;
    constexpr int allDemes = 1;
    // An int counter: a 16-bit one would wrap and never pass a count of 32767.
    for (int generation = 1; generation <= inputs.generations; ++generation) {
        const auto g = static_cast<std::int16_t>(generation);
        ApplySelection(state, n, inputs.selection);
        ApplyDiffusion(state, n, inputs.f);
        observer.Generation(g);
        // Added exactly once per generation, before the outputs, so that block g - 1 of the deme
        // values belongs to row g - 1 of output 0.
        record.AddDemes(state);
        record.Add(deme1, g, state.CFrequency[1], state.CPrimeFrequency[1]);
        observer.Report(deme1, g, state.CFrequency[1], state.CPrimeFrequency[1]);
        if (n > 1) {
            const double mean = GenerationMean(state, n);
            // The complement of the mean of C, not an average of its own.
            const double meanPrime = 1 - mean;
            record.Add(allDemes, g, mean, meanPrime);
            observer.Report(allDemes, g, mean, meanPrime);
        }
    }
    return record;
}

RunRecord Run(const RunInputs& inputs)
{
    // The base class's empty methods ignore every event.
    RunObserver none;
    return Run(inputs, none);
}

} // namespace diffusion
