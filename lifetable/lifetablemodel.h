// The life-table model: the three survivor shares and the mortality rate due
// to t genes, moved on by one unit of time per Step.
#pragma once

#include <cstdint>

namespace lifetable {

struct Parameters {
    double wildMortality = 0;
    double captiveMortality = 0;
    std::int16_t tGeneCount = 0;
    double mutationRate = 0;
    std::int16_t simulationLength = 0;
};

class LifeTableModel {
public:
    explicit LifeTableModel(const Parameters& parameters);

    // One unit of time moves the shares on in this order (the run calls
    // them so), each with its own multiplication, so that rounding builds up
    // as in the repeated product. Curves 2 and 3 divide by the wild share of
    // the same step.
    void StepWildSurvivors();
    void StepWildSurvivorsWithTGenes();
    void StepCaptiveSurvivorsWithTGenes();

    double WildSurvivors() const { return wildSurvivors_; }
    double WildSurvivorsWithTGenes() const { return wildSurvivorsWithTGenes_; }
    double CaptiveSurvivorsWithTGenes() const { return captiveSurvivorsWithTGenes_; }
    // Derived from the present wild share; 1 once that share is at or below
    // 1e-7, whatever the t-gene product.
    double TGeneMortalityRate() const;

private:
    // The mortality that t genes add at this step.
    double TGeneTerm() const;
    double ShareWithTGenes(double share, double survival) const;

    double wildSurvival_;
    double captiveSurvival_;
    double tGeneProduct_;
    double wildSurvivors_ = 1.0;
    double wildSurvivorsWithTGenes_ = 1.0;
    double captiveSurvivorsWithTGenes_ = 1.0;
};

} // namespace lifetable
