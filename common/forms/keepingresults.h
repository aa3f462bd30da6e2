// The part of a program's results that both programs keep alike: the record
// of the run the window shows, the runs kept for comparison, whether the run
// shown is kept yet, and the time scale the kept runs are drawn at. A program
// derives from it, says whether its record holds a run and how many steps it
// has, and draws the kept runs into its plots.
#pragma once

#include "resultspresenter.h"

#include "keptruns.h"
#include "nearestpoint.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace forms {

template <class Record>
class KeepingResults : public ResultsSource {
public:
    // The run the window shows; empty until a run has ended.
    const Record& Current() const { return record_; }
    void SetCurrent(Record record)
    {
        record_ = std::move(record);
        if (LayersCurrent())
            DrawKept();
    }

    // A run of that many steps begins: kept runs are drawn at its scale
    // (and stay at it while no run is shown). They are drawn again only
    // when the scale changes: a run of the same length starts from the plot
    // image that holds them.
    void RunStarting(std::int16_t steps)
    {
        currentKept_ = false;
        if (steps == scale_)
            return;
        scale_ = steps;
        DrawKept();
    }
    // The outputs have been cleared: the current run is gone, kept runs stay.
    void RunCleared() override
    {
        record_.Clear();
        currentKept_ = false;
        if (LayersCurrent())
            DrawKept();
    }

    bool CanKeep() const override { return CurrentHoldsRun() && !currentKept_; }
    void Keep() override
    {
        kept_.Keep(record_);
        currentKept_ = true;
        scale_ = CurrentSteps();
        DrawKept();
    }
    bool HoldsKept() const override { return !kept_.Empty(); }
    std::int16_t PlotSteps() const override { return scale_; }
    void ForgetKept() override
    {
        kept_.ForgetAll();
        DrawKept();
    }

protected:
    // Whether the record shows a finished run, and its number of steps.
    virtual bool CurrentHoldsRun() const = 0;
    virtual std::int16_t CurrentSteps() const = 0;
    // Sets every plot's layer to the kept runs, at Scale(), and to the
    // curves of the current run that its drawing does not hold.
    virtual void DrawKept() = 0;
    // Whether the layer holds curves of the current run: it is then drawn
    // again whenever the current run changes.
    virtual bool LayersCurrent() const { return false; }

    std::int16_t Scale() const { return scale_; }
    std::vector<KeptRunOf<Record>> KeptList() const { return kept_.List(); }

    // Sets plot's layer to every kept run's curves at Scale(), then the
    // current run's own: curvesOf(run, w, h) gives one run's curves in a
    // plot of inner size w by h, marked with the kept run's number as each
    // kept run's are. A kept run is drawn at the current scale, so that a
    // longer run is cut at the right edge.
    template <class CurvesOf>
    void LayerKept(PictureBox* plot, CurvesOf curvesOf, std::vector<LayerCurve> current = {}) const
    {
        if (!plot)
            return;
        std::vector<LayerCurve> curves;
        for (const KeptRunOf<Record>& kept : kept_.List()) {
            if (scale_ <= 0)
                break;
            for (LayerCurve& curve : curvesOf(*kept.record, plot->ScaleWidth(), plot->ScaleHeight())) {
                curve.kept = kept.number;
                curves.push_back(std::move(curve));
            }
        }
        for (LayerCurve& curve : current)
            curves.push_back(std::move(curve));
        plot->SetLayer(std::move(curves));
    }

    // The step under the inner x while no run is current: of steps 1 to
    // Scale(), the one whose x (xOf(step)) lies nearest; none when no kept
    // run reaches it. stepsOf(record) is how many steps a kept run has on
    // the output read.
    template <class XOf, class StepsOf>
    std::optional<std::int16_t> KeptStepAt(float x, XOf xOf, StepsOf stepsOf) const
    {
        if (scale_ <= 0)
            return std::nullopt;
        const auto step = static_cast<std::int16_t>(
            NearestPoint(static_cast<std::size_t>(scale_), x,
                         [&](std::size_t i) { return xOf(static_cast<std::int16_t>(i + 1)); }) +
            1);
        for (const KeptRunOf<Record>& run : kept_.List()) {
            if (static_cast<std::size_t>(step) <= stepsOf(*run.record))
                return step;
        }
        return std::nullopt;
    }

private:
    Record record_;
    KeptRuns<Record> kept_;
    bool currentKept_ = false;
    std::int16_t scale_ = 0; // steps across the plots' width
};

} // namespace forms
