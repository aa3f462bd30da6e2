// The deme model of one run: the frequencies of C and C' in up to ten demes,
// changed in every generation by selection and then by diffusion between the
// demes. Arrays are indexed by deme number; element 0 is never used.
#pragma once

#include <array>
#include <cstdint>

namespace diffusion {

constexpr std::int16_t kMaxDemes = 10;

using DemeValues = std::array<double, kMaxDemes + 1>;

struct DemeState {
    DemeValues CFrequency{};
    DemeValues CPrimeFrequency{};
    DemeValues CDiffusion{};
    DemeValues CPrimeDiffusion{};
};

struct SelectionParameters {
    double SPrime = 0; // S': disadvantage of C due to a reduced mean life
    double MLC = 1;    // ML[C]: mean duration of life with C
    double S = 0;      // summation of the advantages of the favourable genes
};

// The number of demes a run works with, from the count read off DemeCount.
// A text from 10.5 up to 11 passes the range check and rounds to 11, but
// there is no deme 11: the run stays within the demes the model holds.
std::int16_t DemesInRun(std::int16_t countRead);

// Sets the starting frequencies of demes 1 to n from starting[1..n] and
// returns their mean (0 when there is no deme).
double StartDemes(DemeState& state, std::int16_t n, const DemeValues& starting);

// Selection in demes 1 to n; C' keeps the fitness 1.
void ApplySelection(DemeState& state, std::int16_t n, const SelectionParameters& parameters);

// Clears the flows, then, with more than one deme, lets every deme give the
// share f of its C and of its C' to each other deme and brings every deme
// back to a total of one.
void ApplyDiffusion(DemeState& state, std::int16_t n, double f);

// Mean C frequency over demes 1 to n (0 when there is no deme).
double GenerationMean(const DemeState& state, std::int16_t n);

} // namespace diffusion
