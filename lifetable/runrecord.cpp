// RunRecord: a life-table run's parameters and values.
#include "runrecord.h"

namespace lifetable {

void RunRecord::Start(const RunInputs& inputs)
{
    Clear();
    inputs_ = inputs;
    // One allocation per run: the record must not slow the time loop.
    if (inputs.values.simulationLength > 0)
        steps_.reserve(static_cast<std::size_t>(inputs.values.simulationLength));
}

void RunRecord::Add(const StepValues& step)
{
    steps_.push_back(step);
}

void RunRecord::Clear()
{
    inputs_ = {};
    steps_.clear();
}

} // namespace lifetable
