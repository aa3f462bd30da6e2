// What BRISEL's runs show through the results presenter: the run the window
// shows and the runs kept to compare with it, as copied data, readout,
// legend and description in the time unit that the label under the plot
// shows, and the kept runs drawn under the plot.
#pragma once

#include "runrecord.h"
#include "runtexts.h"

#include "forms/keepingresults.h"
#include "forms/picturebox.h"

#include <cstdint>
#include <string>

namespace lifetable {

class LifeTableResults : public forms::KeepingResults<RunRecord> {
public:
    // shownUnit: the window's time unit now, which a user may change after
    // the run; the texts follow it, as the label under the plot does.
    explicit LifeTableResults(const std::int16_t& shownUnit)
        : shownUnit_(shownUnit)
    {
    }

    // The plot that the kept runs are drawn in.
    void SetPlot(forms::PictureBox* plot) { plot_ = plot; }

    bool Holds(int output) const override;
    std::string DataText(int output) const override;
    std::optional<forms::PictureBox::Readout> ReadoutAt(int output, float x, float w) const override;
    std::string Description(int output) const override;
    std::vector<forms::LegendEntry> Legend(int output, LegendUse use) const override;
    // "Time (hours)", or "Time" while the unit is undefined.
    std::string TimeTitle() const override;

private:
    bool CurrentHoldsRun() const override { return Current().Holds(); }
    std::int16_t CurrentSteps() const override { return Current().Values().simulationLength; }
    void DrawKept() override;
    std::string Unit() const;

    const std::int16_t& shownUnit_;
    forms::PictureBox* plot_ = nullptr;
};

} // namespace lifetable
