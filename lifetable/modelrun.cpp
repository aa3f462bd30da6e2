// The time loop.
#include "modelrun.h"

namespace lifetable {

// Records one run by stepping a single model from 1 to simulationLength and telling the observer
// each value before the next one is computed, so a drawn curve follows the computation. A length
// below 1 skips the loop and returns a record that holds no step.
RunRecord Run(const RunInputs& inputs, RunObserver& observer)
{
    RunRecord record;
    record.Start(inputs);
    LifeTableModel model(inputs.values);
    // One buffer serves every step; Add stores a copy, so overwriting it leaves earlier rows
    // unchanged.
    StepValues step{};
    // An int counter: a 16-bit one would wrap and never pass a length of 32767.
    for (int time = 1; time <= inputs.values.simulationLength; ++time) {
        const auto j = static_cast<std::int16_t>(time);
        step.step = j;
        observer.Step(j);
        model.StepWildSurvivors();
        step.values[0] = model.WildSurvivors();
        observer.Value(0, j, step.values[0]);
        model.StepWildSurvivorsWithTGenes();
        step.values[1] = model.WildSurvivorsWithTGenes();
        observer.Value(1, j, step.values[1]);
        model.StepCaptiveSurvivorsWithTGenes();
        step.values[2] = model.CaptiveSurvivorsWithTGenes();
        observer.Value(2, j, step.values[2]);
        step.values[3] = model.TGeneMortalityRate();
        observer.Value(3, j, step.values[3]);
        record.Add(step);
        observer.StepDone(step);
    }
    return record;
}

RunRecord Run(const RunInputs& inputs)
{
    RunObserver none;
    return Run(inputs, none);
}

} // namespace lifetable
