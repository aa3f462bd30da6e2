// The handler of Click on Start: one life-table run from the texts of the
// fields, drawn and tabulated step by step. It never hands control back to
// the event loop; the repaints it asks for are the only screen updates.
#include "lifetableform.h"

#include "entryrules.h"
#include "lifetablemodel.h"
#include "lifetablereport.h"

#include "numbertext.h"
#include "singleprecision.h"
#include "texttools.h"

#include <cmath>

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

void LifeTableForm::StartClick()
{
    // Leaving a field has bounded every parameter, but a field's text can
    // also change with the focus elsewhere (an assistive technology writes
    // it): the run reads only what the range check lets stand. After a check
    // it changes nothing.
    CheckRanges();
    WarnOfEqualMortality();
    ClearRunOutputs();
    if (!AllParametersPresent()) {
        ShowMessage("One or more values are needed!");
        return;
    }
    const Parameters parameters = ReadParameters();
    StartRecord(parameters);

    dispTxt_->SetText(TableHeader());
    dispTxt_->Refresh();

    LifeTableModel model(parameters);
    CurvePlotter plotter(pictBox_, parameters.simulationLength);
    const char separator = DecimalSeparator();
    std::array<std::string, kCurveCount> columns;
    // Each curve's segment and column right after its value, so that a
    // curve's drawing follows the order in which the values are computed.
    const auto show = [&](int curve, std::int16_t step, double value) {
        if (check1_[static_cast<std::size_t>(curve)]->Value() == 1) {
            plotter.Draw(curve, step, value);
            columns[static_cast<std::size_t>(curve)] = ColumnText(value, separator);
        } else {
            columns[static_cast<std::size_t>(curve)] = BlankColumn();
        }
    };

    forms::EntryField* counter = txt_[kStepCounterIndex];
    const std::int16_t length = parameters.simulationLength;
    std::array<double, kCurveCount> values{};
    for (int step = 1; step <= length; ++step) {
        const auto j = static_cast<std::int16_t>(step);
        counter->SetText(NumberText(j));
        counter->Refresh();
        model.StepWildSurvivors();
        values[0] = model.WildSurvivors();
        show(0, j, values[0]);
        model.StepWildSurvivorsWithTGenes();
        values[1] = model.WildSurvivorsWithTGenes();
        show(1, j, values[1]);
        model.StepCaptiveSurvivorsWithTGenes();
        values[2] = model.CaptiveSurvivorsWithTGenes();
        show(2, j, values[2]);
        values[3] = model.TGeneMortalityRate();
        show(3, j, values[3]);
        dispTxt_->AppendText(TableLine(j, columns));
        record_.Add(j, values);
        if (j == kTableRepaintStep)
            dispTxt_->Refresh();
    }

    if (check1_[0]->Value() == 1)
        DrawOnePercentMark(parameters);
    export_->ShowRecord();
}

void LifeTableForm::WarnOfEqualMortality()
{
    // The texts as typed, not their values: 0.1 and 0.10 give no warning.
    const std::string wildText = txt_[0]->Text();
    if (wildText == txt_[1]->Text() && !TrimText(wildText).empty())
        ShowMessage("Warning: mortality in the wild = mortality in captivity!");
}

void LifeTableForm::ClearRunOutputs()
{
    ForgetRun();
    txt_[kStepCounterIndex]->SetText("");
    pictBox_->Cls();
    dispTxt_->SetText("");
    dispTxt_->Refresh();
}

bool LifeTableForm::AllParametersPresent() const
{
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        if (TrimText(txt_[i]->Text()).empty())
            return false;
    }
    return true;
}

Parameters LifeTableForm::ReadParameters() const
{
    // Every field has just been bounded, so the counts fit in 16 bits.
    Parameters parameters;
    parameters.wildMortality = ParseNumber(txt_[0]->Text());
    parameters.captiveMortality = ParseNumber(txt_[1]->Text());
    parameters.tGeneCount = RoundToCount(ParseNumber(txt_[2]->Text()));
    parameters.mutationRate = ParseNumber(txt_[3]->Text());
    parameters.simulationLength = RoundToCount(ParseNumber(txt_[4]->Text()));
    return parameters;
}

void LifeTableForm::StartRecord(const Parameters& parameters)
{
    RunTexts texts{txt_[0]->Text(), txt_[1]->Text(), txt_[2]->Text(), txt_[3]->Text(), txt_[4]->Text()};
    std::array<bool, kCurveCount> curves{};
    for (std::size_t i = 0; i < curves.size(); ++i)
        curves[i] = check1_[i]->Value() == 1;
    record_.Start(std::move(texts), parameters, curves);
}

void LifeTableForm::ForgetRun()
{
    record_.Clear();
    export_->ShowRecord();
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
