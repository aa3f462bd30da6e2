// The results of the QUORDA run the window shows: the parameters as the run
// read them, and the C and C' values of every generation for each of the two
// outputs (0: deme 1, 1: the mean over all demes). Filled by the run as it
// reports each generation, emptied whenever the outputs are cleared.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The texts of the fields the run read, as they showed them.
struct RunParameters {
    std::string demes;
    std::string f; // empty when one deme: it takes no part
    std::string sPrime;
    std::string mlc;
    std::string s;
    std::string generations;
};

struct GenerationValues {
    std::int16_t generation;
    double c;
    double cPrime;
};

class RunRecord {
public:
    static constexpr int kOutputs = 2;

    // A run begins: what it read, its generation count, and the starting C
    // frequency of each output (deme 1, the starting mean).
    void Start(RunParameters parameters, std::int16_t generations, double startDeme1, double startMean);
    void Add(int output, std::int16_t generation, double c, double cPrime);
    void Clear();

    // True while the output holds at least one generation.
    bool Holds(int output) const;
    const RunParameters& Parameters() const { return parameters_; }
    std::int16_t GenerationCount() const { return generationCount_; }
    double StartingFrequency(int output) const;
    const std::vector<GenerationValues>& Generations(int output) const;

private:
    RunParameters parameters_;
    std::int16_t generationCount_ = 0;
    std::array<double, kOutputs> starting_{};
    std::array<std::vector<GenerationValues>, kOutputs> generations_;
};

