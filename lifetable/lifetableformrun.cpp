// The run behind "Start simulation", once the forms layer has given the
// warning and cleared the outputs: one life-table run from the entries,
// drawn and tabulated step by step as the model's run reports it. It never
// hands control back to the event loop; the repaints it asks for are the
// only screen updates.
#include "lifetableform.h"

#include "lifetablereport.h"
#include "modelrun.h"

#include "celltext.h"
#include "numbertext.h"
#include "singleprecision.h"

#include <cmath>
#include <variant>

namespace lifetable {

namespace {

constexpr std::int16_t kTableRepaintStep = 20;

// The previous point of each curve, and the drawing of its segments.
class CurvePlotter {
public:
    CurvePlotter(forms::PictureBox* plot, std::int16_t length)
        : plot_(plot)
        , length_(length)
    {
        // Curves 1 to 3 start at the value 1, Curve 4 (a rate) at 0.
        previous_[3] = Point{0, static_cast<double>(plot_->ScaleHeight()) - 1};
    }

    void Draw(int curve, std::int16_t step, double value)
    {
        const Point next{StepX(step, length_, plot_->ScaleWidth()), ValueY(value, plot_->ScaleHeight())};
        Point& previous = previous_[static_cast<std::size_t>(curve)];
        plot_->Line(ToSingle(previous.x), ToSingle(previous.y), ToSingle(next.x), ToSingle(next.y),
                    CurveColour(curve));
        previous = next;
    }

private:
    struct Point {
        double x = 0;
        double y = 0;
    };
    forms::PictureBox* plot_;
    std::int16_t length_;
    std::array<Point, kCurveCount> previous_{};
};

} // namespace

// The window's side of a run: the counter, each curve's segment right after
// its value, and the table line of every step.
class LifeTableForm::RunView : public RunObserver {
public:
    RunView(LifeTableForm& form, const RunInputs& inputs)
        : form_(form)
        , curves_(inputs.curves)
        , plotter_(form.pictBox_, inputs.values.simulationLength)
    {
    }

    void Step(std::int16_t j) override
    {
        forms::EntryField* counter = form_.Txt(kStepCounterIndex);
        counter->SetText(NumberText(j));
        counter->Refresh();
    }

    void Value(int curve, std::int16_t j, double value) override
    {
        if (curves_[static_cast<std::size_t>(curve)])
            plotter_.Draw(curve, j, value);
    }

    void StepDone(const StepValues& step) override
    {
        // One line's storage for the whole run: no allocation per step.
        WriteTableLine(line_, step.step, step.values, curves_);
        form_.dispTxt_->AppendText(line_);
        if (step.step == kTableRepaintStep)
            form_.dispTxt_->Refresh();
    }

private:
    LifeTableForm& form_;
    CurveSwitches curves_;
    CurvePlotter plotter_;
    std::string line_;
};

std::optional<std::string> LifeTableForm::RunEntries(const EntryState& state)
{
    return RunRead(ReadInputs(state), [this](const RunInputs& inputs) {
        results_.RunStarting(inputs.values.simulationLength);
        dispTxt_->SetText(TableHeader());
        dispTxt_->Refresh();
        RunView view(*this, inputs);
        results_.SetCurrent(Run(inputs, view));
        if (inputs.curves[0])
            DrawOnePercentMark(inputs.values);
    });
}

void LifeTableForm::DrawOnePercentMark(const Parameters& parameters)
{
    const double x = OnePercentMarkX(parameters.wildMortality, parameters.simulationLength, pictBox_->ScaleWidth());
    // Only a mortality outside the range leaves no such time.
    if (!std::isfinite(x))
        return;
    // From the bottom edge itself, not from the last row as the curves.
    const double height = pictBox_->ScaleHeight();
    pictBox_->Line(ToSingle(x), ToSingle(height), ToSingle(x), ToSingle(0.95 * height), MarkColour());
    pictBox_->SetCurrentX(ToSingle(x - 7));
    pictBox_->SetCurrentY(ToSingle(0.9 * height));
    pictBox_->SetForeColor(MarkColour());
    pictBox_->Print("1%");
}

} // namespace lifetable
