// The record of a QUORDA run: its inputs (as values and as the field texts),
// the C and C' values of every generation for each of the two outputs
// (0: deme 1, 1: the mean over all demes), and those of every deme in use.
// Made by the run; a window keeps the record of the run it shows until its
// outputs are cleared.
#pragma once

#include "demes.h"
#include "runinputs.h"

#include <array>
#include <cstdint>
#include <vector>

namespace diffusion {

struct GenerationValues {
    std::int16_t generation;
    double c;
    double cPrime;
};

class RunRecord {
public:

    // A run begins: its inputs and the starting C frequency of each output
    // (deme 1, the starting mean).
    void Start(const RunInputs& inputs, double startDeme1, double startMean);
    void Add(int output, std::int16_t generation, double c, double cPrime);
    // Every deme's C and C' after generation g, demes 1 to Demes().
    void AddDemes(const DemeState& state);
    void Clear();

    // True while the output holds at least one generation.
    bool Holds(int output) const;
    const RunInputs& Inputs() const { return inputs_; }
    std::int16_t GenerationCount() const { return inputs_.generations; }
    double StartingFrequency(int output) const;
    const std::vector<GenerationValues>& Generations(int output) const;

    // The demes of the run (as the model holds them) and their values, by
    // generation index (0 for generation 1) and deme from 1.
    std::int16_t Demes() const { return demes_; }
    double DemeC(std::size_t generation, std::int16_t deme) const;
    double DemeCPrime(std::size_t generation, std::int16_t deme) const;

private:
    RunInputs inputs_;
    std::array<double, kOutputs> starting_{};
    std::array<std::vector<GenerationValues>, kOutputs> generations_;
    std::int16_t demes_ = 0;
    // C of demes 1 to n, then their C', for each generation in turn.
    std::vector<double> demeValues_;
};

} // namespace diffusion
