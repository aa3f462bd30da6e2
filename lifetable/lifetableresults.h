// What BRISEL's runs show through the results presenter: the run the window
// shows and the runs kept to compare with it, as copied data, readout and
// description in the time unit that the label under the plot shows, and the
// kept runs drawn under the plot.
#pragma once

#include "runrecord.h"
#include "runtexts.h"

#include "keptruns.h"

#include "forms/picturebox.h"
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

    // The plot that the kept runs are drawn in.
    void SetPlot(forms::PictureBox* plot) { plot_ = plot; }

    // A run of that many units of time begins: kept runs are drawn at its
    // scale (and stay at it while no run is shown).
    void RunStarting(std::int16_t length);
    // The outputs have been cleared: the current run is gone, kept runs stay.
    void RunCleared() { currentKept_ = false; }

    bool Holds(int output) const override;
    bool CanKeep() const override;
    void Keep() override;
    bool HoldsKept() const override { return !kept_.Empty(); }
    void ForgetKept() override;
    std::string DataText(int output) const override;
    std::optional<forms::PictureBox::Readout> ReadoutAt(int output, float x, float w) const override;
    std::string Description(int output) const override;

private:
    std::string Unit() const;
    KeptRunList Kept() const;
    void DrawKept();

    const RunRecord& record_;
    const std::int16_t& shownUnit_;
    forms::PictureBox* plot_ = nullptr;
    KeptRuns<RunRecord> kept_;
    bool currentKept_ = false;
    std::int16_t scale_ = 0; // units of time across the plot's width
};

} // namespace lifetable
