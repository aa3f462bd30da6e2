// A whole BRISEL run without a window: the life-table model through every
// unit of time, told value by value to an observer (the window draws each
// curve's segment right after its value, as the values are computed), and
// returned as the run's record.
#pragma once

#include "runinputs.h"
#include "runrecord.h"

#include <cstdint>

namespace lifetable {

class RunObserver {
public:
    virtual ~RunObserver() = default;
    // Step j begins; its values follow.
    virtual void Step(std::int16_t /*j*/) {}
    // The value of a curve (0 to 3) at step j, right after it is computed:
    // Curves 1, 2, 3, then 4, every curve whether it is shown or not.
    virtual void Value(int /*curve*/, std::int16_t /*j*/, double /*value*/) {}
    // Step j has all four values.
    virtual void StepDone(const StepValues& /*step*/) {}
};

RunRecord Run(const RunInputs& inputs, RunObserver& observer);
RunRecord Run(const RunInputs& inputs);

} // namespace lifetable
