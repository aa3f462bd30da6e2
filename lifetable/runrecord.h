// The results of the BRISEL run the window shows: the parameters as the run
// read them (their field texts and values), which curves it showed, and the
// four values of every step. Filled by the run step by step, emptied
// whenever the outputs are cleared.
#pragma once

#include "lifetablemodel.h"
#include "lifetablereport.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lifetable {

// The five parameter fields' texts, as they showed them.
struct RunTexts {
    std::string wildMortality;
    std::string captiveMortality;
    std::string tGeneCount;
    std::string mutationRate;
    std::string simulationLength;
};

struct StepValues {
    std::int16_t step;
    std::array<double, kCurveCount> values; // Curves 1 to 4
};

class RunRecord {
public:
    void Start(RunTexts texts, const Parameters& parameters, const std::array<bool, kCurveCount>& curves);
    void Add(std::int16_t step, const std::array<double, kCurveCount>& values);
    void Clear();

    // True while the record holds at least one step.
    bool Holds() const { return !steps_.empty(); }
    const RunTexts& Texts() const { return texts_; }
    const Parameters& Values() const { return parameters_; }
    // The curves the run showed (their boxes were ticked at its start).
    const std::array<bool, kCurveCount>& Curves() const { return curves_; }
    const std::vector<StepValues>& Steps() const { return steps_; }

private:
    RunTexts texts_;
    Parameters parameters_;
    std::array<bool, kCurveCount> curves_{};
    std::vector<StepValues> steps_;
};

} // namespace lifetable
