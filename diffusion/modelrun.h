// A whole QUORDA run without a window: the deme model from its inputs
// through every generation, told step by step to an observer (the window
// shows each generation as it comes; tests and benchmarks watch the same
// run), and returned as the run's record.
#pragma once

#include "runinputs.h"
#include "runrecord.h"

#include <cstdint>

namespace diffusion {

class RunObserver {
public:
    virtual ~RunObserver() = default;
    // Before the first generation: the starting C frequency of deme 1 and the
    // starting mean over the demes in use.
    virtual void Started(double /*deme1*/, double /*mean*/) {}
    // Generation g has been through selection and then diffusion.
    virtual void Generation(std::int16_t /*g*/) {}
    // What an output holds at generation g, told right after Generation(g):
    // deme 1 (output 0), then, with more than one deme, the mean (output 1).
    virtual void Report(int /*output*/, std::int16_t /*g*/, double /*c*/, double /*cPrime*/) {}
};

RunRecord Run(const RunInputs& inputs, RunObserver& observer);
RunRecord Run(const RunInputs& inputs);

} // namespace diffusion
