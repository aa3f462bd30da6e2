// The survivor recurrences. Repeated multiplication drives the wild share to
// exactly zero in long runs with a high wild mortality; from then on the
// t-gene quotient has a zero divisor, so the zero cases are settled here
// before any division: no share ever holds NaN or infinity.
#include "lifetablemodel.h"

namespace lifetable {

namespace {

constexpr double kExtinctWildShare = 0.0000001;

// Also turns -0 (a negative product that underflowed) into 0, which would
// otherwise show as "-0.0000000000".
double NotBelowZero(double share)
{
    return share > 0 ? share : 0.0;
}

} // namespace

LifeTableModel::LifeTableModel(const Parameters& parameters)
    : wildSurvival_(1 - parameters.wildMortality)
    , captiveSurvival_(1 - parameters.captiveMortality)
    , tGeneProduct_(static_cast<double>(parameters.tGeneCount) * parameters.mutationRate)
{
}

void LifeTableModel::StepWildSurvivors()
{
    if (wildSurvivors_ != 0)
        wildSurvivors_ = NotBelowZero(wildSurvival_ * wildSurvivors_);
}

void LifeTableModel::StepWildSurvivorsWithTGenes()
{
    wildSurvivorsWithTGenes_ = ShareWithTGenes(wildSurvivorsWithTGenes_, wildSurvival_);
}

void LifeTableModel::StepCaptiveSurvivorsWithTGenes()
{
    captiveSurvivorsWithTGenes_ = ShareWithTGenes(captiveSurvivorsWithTGenes_, captiveSurvival_);
}

double LifeTableModel::TGeneTerm() const
{
    // Without t genes there is no added mortality, even when the wild share
    // is 0 (0/0 would be NaN).
    if (tGeneProduct_ == 0)
        return 0.0;
    return tGeneProduct_ / wildSurvivors_;
}

double LifeTableModel::ShareWithTGenes(double share, double survival) const
{
    // A zero share stays zero: multiplying it by an infinite factor would
    // give NaN.
    if (share == 0)
        return 0.0;
    // With t genes and no wild survivors the added mortality is unbounded.
    if (tGeneProduct_ != 0 && wildSurvivors_ == 0)
        return 0.0;
    // The quotient may still overflow to infinity for a subnormal wild
    // share; the factor is then minus infinity and the share becomes 0.
    return NotBelowZero((survival - TGeneTerm()) * share);
}

double LifeTableModel::TGeneMortalityRate() const
{
    if (wildSurvivors_ <= kExtinctWildShare)
        return 1.0;
    const double rate = TGeneTerm();
    return rate > 1 ? 1.0 : rate;
}

} // namespace lifetable
