// RunRecord: a life-table run's parameters and values.
#include "runrecord.h"

#include <utility>

namespace lifetable {

void RunRecord::Start(RunTexts texts, const Parameters& parameters, const std::array<bool, kCurveCount>& curves)
{
    Clear();
    texts_ = std::move(texts);
    parameters_ = parameters;
    curves_ = curves;
    // One allocation per run: the record must not slow the time loop.
    if (parameters.simulationLength > 0)
        steps_.reserve(static_cast<std::size_t>(parameters.simulationLength));
}

void RunRecord::Add(std::int16_t step, const std::array<double, kCurveCount>& values)
{
    steps_.push_back({step, values});
}

void RunRecord::Clear()
{
    texts_ = {};
    parameters_ = {};
    curves_ = {};
    steps_.clear();
}

} // namespace lifetable
