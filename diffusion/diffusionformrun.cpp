// The run started by "Start simulation", once the forms layer has cleared
// the outputs: it reads the entries and shows every generation of the
// model's run in the tables and plots as the run reports it. The whole run
// stays inside the click handler; the window shows progress only through
// the repaints asked for.
#include "diffusionform.h"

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

std::optional<std::string> DiffusionForm::RunEntries(const EntryState& state)
{
    return RunRead(ReadInputs(state), [this](const RunInputs& inputs) {
        results_.RunStarting(inputs.generations);
        WriteTableHeaders(inputs.demes);
        RunView view(*this, inputs.generations);
        results_.SetCurrent(Run(inputs, view));
    });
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

} // namespace diffusion
