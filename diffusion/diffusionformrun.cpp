// The run started by "Start simulation": it clears the outputs, checks that
// the needed values are there, and shows every generation of the model's run
// in the tables and plots as the run reports it. The whole run stays inside
// the click handler; the window shows progress only through the repaints
// asked for.
#include "diffusionform.h"

#include "entryrules.h"
#include "generationreport.h"
#include "modelrun.h"
#include "numbertext.h"

#include <variant>

namespace diffusion {

// The window's side of a run: the counter, the table lines and the curves.
class DiffusionForm::RunView : public RunObserver {
public:
    RunView(DiffusionForm& form, std::int16_t generations)
        : form_(form)
        , generations_(generations)
    {
    }

    void Started(double deme1, double mean) override { form_.SetStartingPoints(deme1, mean); }
    void Generation(std::int16_t g) override { form_.ShowGeneration(g); }
    void Report(int output, std::int16_t g, double c, double cPrime) override
    {
        form_.ReportGeneration(static_cast<std::int16_t>(output), g, generations_, c, cPrime);
    }

private:
    DiffusionForm& form_;
    std::int16_t generations_;
};

void DiffusionForm::StartClick()
{
    // Leaving a field has bounded every entry, but a field's text can also
    // change with the focus elsewhere (an assistive technology writes it):
    // the run reads only what the range check lets stand, and the axis ends
    // show the count it runs. After a check this changes nothing.
    CheckRanges();
    ShowGenerationCount();
    ClearRunOutputs();
    const auto read = ReadInputs(EntryTexts());
    if (const auto* message = std::get_if<std::string>(&read)) {
        ShowMessage(*message);
        return;
    }
    const RunInputs& inputs = std::get<RunInputs>(read);
    results_.RunStarting(inputs.generations);
    WriteTableHeaders(inputs.demes);
    RunView view(*this, inputs.generations);
    record_ = Run(inputs, view);
    presenter_->ShowRecord();
}

FieldTexts DiffusionForm::EntryTexts() const
{
    FieldTexts texts;
    for (std::int16_t i = field::DemeCount; i <= field::GenerationCount; ++i)
        texts[static_cast<std::size_t>(i)] = Field(i)->Text();
    return texts;
}

void DiffusionForm::ClearRunOutputs()
{
    ForgetRun();
    Field(field::StepCounter)->SetText("");
    for (std::size_t k = 0; k < 2; ++k) {
        pictBox_[k]->Cls();
        dispTxt_[k]->SetText("");
        dispTxt_[k]->Refresh();
    }
}

void DiffusionForm::WriteTableHeaders(std::int16_t n)
{
    std::string header(kTableHeader);
    header += kLineEnd;
    Table(0)->SetText(header);
    // With one deme the all-demes table stays empty for the whole run.
    if (n > 1)
        Table(1)->SetText(Table(0)->Text());
}

void DiffusionForm::SetStartingPoints(double deme1, double startingMean)
{
    Plot(0)->SetCurrentX(0);
    Plot(1)->SetCurrentX(0);
    Plot(0)->SetCurrentY(StartY(Plot(0)->ScaleHeight(), deme1));
    Plot(1)->SetCurrentY(StartY(Plot(1)->ScaleHeight(), startingMean));
}

void DiffusionForm::ShowGeneration(std::int16_t g)
{
    forms::EntryField* counter = Field(field::StepCounter);
    counter->SetText(NumberText(g));
    counter->Refresh();
}

void DiffusionForm::ReportGeneration(const std::int16_t& k, std::int16_t g, std::int16_t generations,
                                     const double& cValue, const double& cPrimeValue)
{
    forms::TextBox* table = Table(k);
    WriteTableLine(tableLine_, g, cValue, cPrimeValue, DecimalSeparator());
    table->AppendText(tableLine_);
    if (g == 20)
        table->Refresh();
    forms::PictureBox* plot = Plot(k);
    const float w = plot->ScaleWidth();
    const float h = plot->ScaleHeight();
    const float y = PlotY(h, cValue);
    const float x = PlotX(g, w, generations);
    plot->Line(x, y);
}

void DiffusionForm::ForgetRun()
{
    record_.Clear();
    results_.RunCleared();
    presenter_->ShowRecord();
}

} // namespace diffusion
