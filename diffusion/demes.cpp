// The deme model. The order of every sum and product below is part of the
// result: the tables show ten decimals and must agree, bit for bit, with any
// other computation done in the same order. Do not "simplify" the formulas.
#include "demes.h"

#include <algorithm>

namespace diffusion {

std::int16_t DemesInRun(std::int16_t countRead)
{
    return std::clamp<std::int16_t>(countRead, 0, kMaxDemes);
}

double StartDemes(DemeState& state, std::int16_t n, const DemeValues& starting)
{
    n = DemesInRun(n);
    double sum = 0;
    for (std::int16_t d = 1; d <= n; ++d) {
        state.CFrequency[d] = starting[d];
        state.CPrimeFrequency[d] = 1 - state.CFrequency[d];
        sum = sum + state.CFrequency[d];
    }
    return n > 0 ? sum / n : 0.0;
}

void ApplySelection(DemeState& state, std::int16_t n, const SelectionParameters& parameters)
{
    n = DemesInRun(n);
    const double sPrime = parameters.SPrime;
    const double mlc = parameters.MLC;
    const double s = parameters.S;
    for (std::int16_t d = 1; d <= n; ++d) {
        double& c = state.CFrequency[d];
        c = ((((1 / mlc) - 1) * s) * c + (1 - sPrime)) * c;
        // CPrimeFrequency still holds last generation's C', which with the
        // fitness 1 is its own weighted share.
        c = c / (state.CPrimeFrequency[d] + c);
        state.CPrimeFrequency[d] = 1 - c;
    }
}

void ApplyDiffusion(DemeState& state, std::int16_t n, double f)
{
    state.CDiffusion.fill(0);
    state.CPrimeDiffusion.fill(0);
    n = DemesInRun(n);
    if (n <= 1)
        return;
    // Each deme i sends f x its frequency to every other deme, source by
    // source: deme d's sum takes the inflow of each deme before it, then
    // its own outflow n - 1 times, then the inflow of each deme after it.
    // Summed per deme in registers, in exactly that order, it is the same
    // number as when every transfer is written to both demes in turn.
    DemeValues cOutflow{};
    DemeValues cPrimeOutflow{};
    for (std::int16_t i = 1; i <= n; ++i) {
        cOutflow[i] = f * state.CFrequency[i];
        cPrimeOutflow[i] = f * state.CPrimeFrequency[i];
    }
    for (std::int16_t d = 1; d <= n; ++d) {
        double c = 0;
        double cPrime = 0;
        for (std::int16_t i = 1; i < d; ++i) {
            c = cOutflow[i] + c;
            cPrime = cPrimeOutflow[i] + cPrime;
        }
        for (std::int16_t k = 1; k < n; ++k) {
            c = c - cOutflow[d];
            cPrime = cPrime - cPrimeOutflow[d];
        }
        for (std::int16_t i = d + 1; i <= n; ++i) {
            c = cOutflow[i] + c;
            cPrime = cPrimeOutflow[i] + cPrime;
        }
        state.CDiffusion[d] = c;
        state.CPrimeDiffusion[d] = cPrime;
    }
    for (std::int16_t d = 1; d <= n; ++d) {
        const double total = ((state.CDiffusion[d] + state.CFrequency[d]) + state.CPrimeFrequency[d])
            + state.CPrimeDiffusion[d];
        state.CFrequency[d] = (state.CDiffusion[d] + state.CFrequency[d]) / total;
        state.CPrimeFrequency[d] = (state.CPrimeDiffusion[d] + state.CPrimeFrequency[d]) / total;
    }
}

double GenerationMean(const DemeState& state, std::int16_t n)
{
    n = DemesInRun(n);
    double sum = 0;
    for (std::int16_t d = 1; d <= n; ++d)
        sum = sum + state.CFrequency[d];
    return n > 0 ? sum / n : 0.0;
}

} // namespace diffusion
