// LifeTableResults: the record's texts; BRISEL has one output.
#include "lifetableresults.h"

#include "entryrules.h"
#include "lifetablereport.h"
#include "runtexts.h"

namespace lifetable {

bool LifeTableResults::Holds(int output) const
{
    return output == 0 && record_.Holds();
}

std::string LifeTableResults::DataText(int) const
{
    return RunDataText(record_, Unit());
}

std::optional<forms::PictureBox::Readout> LifeTableResults::ReadoutAt(int, float x, float w) const
{
    const auto nearest = NearestStep(record_, x, w);
    if (!nearest)
        return std::nullopt;
    const std::int16_t step = record_.Steps()[*nearest].step;
    return forms::PictureBox::Readout{static_cast<float>(StepX(step, record_.Values().simulationLength, w)),
                                      ReadoutText(record_, *nearest, Unit())};
}

std::string LifeTableResults::Description(int) const
{
    return PlotDescription(record_, Unit());
}

std::string LifeTableResults::Unit() const
{
    return std::string(TimeUnitWord(shownUnit_).value_or("undefined"));
}

} // namespace lifetable
