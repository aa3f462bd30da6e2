// The record of a QUORDA run: its inputs (as values and as the field texts),
// and the C and C' values of every generation for each of the two outputs
// (0: deme 1, 1: the mean over all demes). Made by the run; a window keeps
// the record of the run it shows until its outputs are cleared.
#pragma once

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
    void Clear();

    // True while the output holds at least one generation.
    bool Holds(int output) const;
    const RunInputs& Inputs() const { return inputs_; }
    std::int16_t GenerationCount() const { return inputs_.generations; }
    double StartingFrequency(int output) const;
    const std::vector<GenerationValues>& Generations(int output) const;

private:
    RunInputs inputs_;
    std::array<double, kOutputs> starting_{};
    std::array<std::vector<GenerationValues>, kOutputs> generations_;
};

} // namespace diffusion
