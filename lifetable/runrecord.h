// The record of a BRISEL run: its inputs (the parameters as values and as
// field texts, the curves it showed, the time unit it was started with) and
// the four values of every step. Made by the run; a window keeps the record
// of the run it shows until its outputs are cleared.
#pragma once

#include "lifetablemodel.h"
#include "lifetablereport.h"
#include "runinputs.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lifetable {

struct StepValues {
    std::int16_t step;
    std::array<double, kCurveCount> values; // Curves 1 to 4
};

class RunRecord {
public:
    void Start(const RunInputs& inputs);
    void Add(const StepValues& step);
    void Clear();

    // True while the record holds at least one step.
    bool Holds() const { return !steps_.empty(); }
    const RunInputs& Inputs() const { return inputs_; }
    const Parameters& Values() const { return inputs_.values; }
    // The curves the run showed (their boxes were ticked at its start).
    const CurveSwitches& Curves() const { return inputs_.curves; }
    const std::vector<StepValues>& Steps() const { return steps_; }

private:
    RunInputs inputs_;
    std::vector<StepValues> steps_;
};

} // namespace lifetable
