// What BRISEL's record of a run shows through the results presenter: the
// copied data, the readout and the plot's description, in the time unit
// that the label under the plot shows.
#pragma once

#include "runrecord.h"

#include "forms/resultspresenter.h"

#include <cstdint>
#include <string>

namespace lifetable {

class LifeTableResults : public forms::ResultsSource {
public:
    // shownUnit: the window's time unit now, which a user may change after
    // the run; the texts follow it, as the label under the plot does.
    LifeTableResults(const RunRecord& record, const std::int16_t& shownUnit)
        : record_(record)
        , shownUnit_(shownUnit)
    {
    }

    bool Holds(int output) const override;
    std::string DataText(int output) const override;
    std::optional<forms::PictureBox::Readout> ReadoutAt(int output, float x, float w) const override;
    std::string Description(int output) const override;

private:
    std::string Unit() const;

    const RunRecord& record_;
    const std::int16_t& shownUnit_;
};

} // namespace lifetable
