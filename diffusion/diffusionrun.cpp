// The run started by "Start simulation": it clears the outputs, checks that
// the needed values are there, and reports every generation of the deme
// model in the tables and plots. The whole run stays inside the click
// handler; the window shows progress only through the repaints asked for.
#include "diffusionform.h"

#include "demes.h"
#include "entryrules.h"
#include "generationreport.h"
#include "numbertext.h"
#include "texttools.h"

void DiffusionForm::StartClick()
{
    // Leaving a field has bounded every entry, but a field's text can also
    // change with the focus elsewhere (an assistive technology writes it):
    // the run reads only what the range check lets stand. After a check it
    // changes nothing.
    CheckRanges();
    ClearRunOutputs();
    if (!NeededValuesPresent())
        return;

    const std::int16_t n = DemesInRun(RoundToCount(ParseNumber(Field(field::DemeCount)->Text())));
    WriteTableHeaders(n);

    DemeValues starting{};
    for (std::int16_t d = 1; d <= n; ++d)
        starting[static_cast<std::size_t>(d)] = ParseNumber(Field(d)->Text());
    DemeState state;
    const double startingMean = StartDemes(state, n, starting);

    const double f = ParseNumber(Field(field::DiffusionRate)->Text());
    SelectionParameters selection;
    selection.SPrime = ParseNumber(Field(field::SPrime)->Text());
    selection.MLC = ParseNumber(Field(field::MLC)->Text());
    selection.S = ParseNumber(Field(field::SValue)->Text());
    const std::int16_t generations = RoundToCount(ParseNumber(Field(field::GenerationCount)->Text()));

    SetStartingPoints(state.CFrequency[1], startingMean);
    StartRecord(state.CFrequency[1], startingMean);

    // An int counter: a 16-bit one would wrap and never pass a count of 32767.
    for (int g = 1; g <= generations; ++g) {
        ApplySelection(state, n, selection);
        ApplyDiffusion(state, n, f);
        ShowGeneration(static_cast<std::int16_t>(g));
        const std::int16_t deme1 = 0;
        ReportGeneration(deme1, state.CFrequency[1], state.CPrimeFrequency[1]);
        if (n > 1) {
            const std::int16_t allDemes = 1;
            const double mean = GenerationMean(state, n);
            const double meanPrime = 1 - mean;
            ReportGeneration(allDemes, mean, meanPrime);
        }
    }
    export_->ShowRecord();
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

bool DiffusionForm::NeededValuesPresent()
{
    const double typedDemes = ParseNumber(Field(field::DemeCount)->Text());
    for (std::int16_t i = field::DemeCount; i <= field::GenerationCount; ++i) {
        const bool isDeme = i >= field::FirstDeme && i <= field::LastDeme;
        bool examined = true;
        if (isDeme)
            examined = typedDemes >= i;
        else if (i == field::DiffusionRate)
            examined = Field(i)->Enabled();
        if (examined && TrimText(Field(i)->Text()).empty()) {
            ShowMessage(isDeme ? "One or more values are needed!" : "One or more value are needed!");
            return false;
        }
    }
    return true;
}

void DiffusionForm::ReportGeneration(const std::int16_t& k, const double& cValue, const double& cPrimeValue)
{
    // The generation and the count are read back from the fields, which the
    // run keeps up to date.
    const std::int16_t g = RoundToCount(ParseNumber(Field(field::StepCounter)->Text()));
    const std::int16_t generations = RoundToCount(ParseNumber(Field(field::GenerationCount)->Text()));
    record_.Add(k, g, cValue, cPrimeValue);
    forms::TextBox* table = Table(k);
    table->AppendText(TableLine(g, cValue, cPrimeValue, DecimalSeparator()));
    if (g == 20)
        table->Refresh();
    forms::PictureBox* plot = Plot(k);
    const float w = plot->ScaleWidth();
    const float h = plot->ScaleHeight();
    const float y = PlotY(h, cValue);
    const float x = PlotX(g, w, generations);
    plot->Line(x, y);
}

void DiffusionForm::StartRecord(double deme1, double startingMean)
{
    RunParameters parameters;
    parameters.demes = Field(field::DemeCount)->Text();
    parameters.f = Field(field::DiffusionRate)->Text();
    parameters.sPrime = Field(field::SPrime)->Text();
    parameters.mlc = Field(field::MLC)->Text();
    parameters.s = Field(field::SValue)->Text();
    parameters.generations = Field(field::GenerationCount)->Text();
    const std::int16_t generations = RoundToCount(ParseNumber(parameters.generations));
    record_.Start(std::move(parameters), generations, deme1, startingMean);
}

void DiffusionForm::ForgetRun()
{
    record_.Clear();
    export_->ShowRecord();
}
