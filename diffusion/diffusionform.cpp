// The window's controls and where they stand, and the controls that the
// number of demes puts in use.
#include "diffusionform.h"

#include "diffusionhelp.h"
#include "runinputs.h"
#include "runtexts.h"

#include "forms/palette.h"

#include <QString>

#include <vector>

namespace diffusion {

namespace {

// One letter per line in a box one character wide; screen readers get the
// words (the program's value axis) instead.
const char* const kAxisTitle = "F r e q u e n c y  o f  C";

// Measures in twips, relative to the parent control; Place turns them into the rectangle that Qt
// takes.
struct Placement {
    int left, top, width, height;
};

void Place(QWidget* control, Placement at)
{
    control->setGeometry(forms::TwipsRect(at.left, at.top, at.width, at.height));
}

// The label belongs to the parent it is built with, and Qt deletes it along with that parent. The
// pointers kept in lab_ and lb2_ are for access only.
forms::Label* MakeLabel(QWidget* parent, const QString& caption, Placement at)
{
    auto* label = new forms::Label(parent);
    label->SetCaption(caption.toStdString());
    Place(label, at);
    return label;
}

// An axis end or title beside or under a plot.
forms::Label* MakeAxisLabel(QWidget* parent, const QString& caption, Placement at, bool centred)
{
    forms::Label* label = MakeLabel(parent, caption, at);
    label->SetBackColor(forms::palette::kAxisLabel);
    label->setFont(forms::FixedPitchFont(forms::palette::kAxisFontPoints));
    label->SetCentred(centred);
    return label;
}

// A plot title or generation-axis end: the window's font, centred.
forms::Label* MakePlotCaption(QWidget* parent, const QString& caption, Placement at, bool border)
{
    forms::Label* label = MakeLabel(parent, caption, at);
    label->SetBackColor(forms::palette::kAxisLabel);
    label->SetCentred(true);
    label->SetBorder(border);
    return label;
}

} // namespace

// The order of the calls matters. The fields must exist before the Build methods place them, and
// SetFocusOrder and MakeResults take pointers to plots, tables and buttons that are null until
// those methods have run.
DiffusionForm::DiffusionForm()
    : forms::EntryForm(diffusion::Program(), 14385, 8700)
{
    for (std::int16_t i = 0; i < field::Count; ++i)
        AddField(i);
    BuildEntryColumn();
    BuildDemeGrid();
    BuildPlots();
    BuildTables();
    SetFocusOrder();
    MakeResults();
    SetProgramHelp(diffusion::Help(), diffusion::Commands());
    // Qt remembers a focus set before the window is shown, so typing starts in the number of
    // demes.
    Field(field::DemeCount)->setFocus(Qt::OtherFocusReason);
}

// Ties each plot to its table and its file name by output index: 0 for deme 1, 1 for the mean of
// all demes. The pointers are copied here, so a plot or table replaced later would not be noticed.
void DiffusionForm::MakeResults()
{
    const auto fileName = [](int output) {
        return QString::fromUtf8(diffusion::Program().outputs[static_cast<std::size_t>(output)].fileName);
    };
    std::vector<forms::ResultsOutput> outputs;
    outputs.push_back({Plot(0), Table(0), fileName(0)});
    outputs.push_back({Plot(1), Table(1), fileName(1)});
    results_.SetPlots({Plot(0), Plot(1)});
    SetResults(results_, std::move(outputs));
}

// Builds the left column from a table with one row per prompt. Caption and accessible name are the
// same text from the program's description, so what is seen and what a screen reader says cannot
// drift apart.
void DiffusionForm::BuildEntryColumn()
{
    struct Prompt {
        std::int16_t lab;
        std::int16_t entry; // whose prompt it shows
        bool field;         // false: a prompt without a field of its own
        Placement label;
        Placement place;
        forms::Colour colour;
        bool enabled;
    };
    // The f field is the one row that starts disabled: ApplyDiffusion moves nothing with fewer
    // than two demes. ShowFieldsInUse enables it once the count calls for it.
    const Prompt prompts[] = {
        {0, field::DemeCount, true, {120, 600, 2775, 375}, {3720, 600, 800, 285}, forms::palette::kInUse, true},
        {1, field::FirstDeme, false, {120, 1080, 3375, 375}, {}, 0, true},
        {11, field::DiffusionRate, true, {120, 3960, 3345, 375}, {3600, 3960, 800, 285}, forms::palette::kOutOfUse,
         false},
        {12, field::SPrime, true, {120, 4560, 3225, 375}, {3600, 4560, 800, 285}, forms::palette::kInUse, true},
        {13, field::MLC, true, {120, 5160, 3225, 495}, {3600, 5160, 800, 285}, forms::palette::kInUse, true},
        {14, field::SValue, true, {120, 5760, 3345, 615}, {3600, 5760, 800, 285}, forms::palette::kInUse, true},
        {15, field::GenerationCount, true, {120, 6360, 3345, 375}, {3600, 6360, 800, 285}, forms::palette::kInUse,
         true},
    };
    for (const Prompt& prompt : prompts) {
        const QString caption = tr(diffusion::Program().EntryOf(prompt.entry)->prompt.data());
        // Stored under the control-array number, not the row number: the third row goes to
        // lab_[11]. Numbers that no label is built for stay null, so Lab must not be used blindly
        // over the whole range.
        lab_[static_cast<std::size_t>(prompt.lab)] = MakeLabel(this, caption, prompt.label);
        // The prompt for the C frequencies stands above the whole deme grid. Its row has no place
        // for a field, and BuildDemeGrid lays out the deme fields.
        if (!prompt.field)
            continue;
        forms::EntryField* entry = Field(prompt.entry);
        Place(entry, prompt.place);
        entry->SetBackColor(prompt.colour);
        entry->SetEnabled(prompt.enabled);
        entry->setAccessibleName(caption);
    }
    const QString example = tr(diffusion::Program().ExamplePrompt().c_str());
    lab_[label::ExamplePrompt] = MakeLabel(this, example, {120, 6960, 3945, 375});
    Lab(label::ExamplePrompt)->SetForeColor(forms::palette::kExamplePrompt);
    forms::EntryField* exampleField = Field(field::ExampleNumber);
    Place(exampleField, {4080, 6960, 315, 285});
    exampleField->SetBackColor(forms::palette::kExampleNumber);
    exampleField->setAccessibleName(example);

    start_ = new forms::CommandButton(this, tr("Start simulation").toStdString());
    Place(start_, {720, 7440, 1575, 615});
    start_->OnClick([this](std::int16_t) { StartClick(); });
    endProgram_ = new forms::CommandButton(this, tr("End").toStdString(), 0);
    Place(endProgram_, {2880, 7440, 975, 615});
    endProgram_->OnClick([this](std::int16_t) { End(); });
}

// Lays the deme fields out three to a row, 1200 twips apart across and 600 down. Deme 5 has row 1
// and column 1, so its field stands at 360 + 1200 = 1560 from the left and 1560 + 600 = 2160 from
// the top. Deme 10 is alone in row 3.
void DiffusionForm::BuildDemeGrid()
{
    for (std::int16_t k = field::FirstDeme; k <= field::LastDeme; ++k) {
        const int row = (k - 1) / 3;
        const int column = (k - 1) % 3;
        // Deme 1 is an exception to the grid: its field starts at 384 where the column would give
        // 360.
        const int fieldLeft = k == 1 ? 384 : 360 + 1200 * column;
        const int top = 1560 + 600 * row;
        // A number stands level with its field except for demes 1 and 2, whose numbers are 40 and
        // 45 twips lower.
        int numberTop = top;
        if (k == 1)
            numberTop = 1600;
        else if (k == 2)
            numberTop = 1605;

        forms::EntryField* entry = Field(k);
        Place(entry, {fieldLeft, top, 800, 285});
        entry->SetBackColor(forms::palette::kOutOfUse);
        // No deme field takes input until ShowFieldsInUse has read a number of demes.
        entry->SetEnabled(false);
        entry->setAccessibleName(tr("Value of C frequency for deme %1").arg(k));

        // lb2_ counts from 0 while the fields count from 1, so DemeNumber(0) is the label of deme
        // 1.
        lb2_[static_cast<std::size_t>(k - 1)] = MakeLabel(this, QString::number(k), {120 + 1200 * column, numberTop, 255, 285});
    }
}

void DiffusionForm::BuildPlots()
{
    struct PlotPlace {
        int top;               // of the plot
        int titleTop, titleHeight; // of the axis title
        int footTop, underTop; // of the axis foot and the labels under the plot
        int plotTitleWidth;
        forms::Colour colour;
        bool topCentred;
        // The order is a contract with the loop below, which picks its captions and places by
        // position; swapping two entries would put a label's text under another label's index.
        std::array<std::int16_t, 6> labels; // axis top, title, foot; start, plot title, end
    };
    // The labels under a plot start 40 twips below it: 240 + 3800 = 4040 against 4080, and 4440 +
    // 3800 = 8240 against 8280. A plot that is moved or resized needs its label places changed
    // too.
    const PlotPlace places[kOutputs] = {
        {240, 600, 3015, 3720, 4080, 1095, forms::palette::kInUse, true,
         {label::Deme1AxisTop, label::Deme1AxisTitle, label::Deme1AxisFoot, label::Deme1GenerationStart,
          label::Deme1PlotTitle, label::Deme1GenerationEnd}},
        {4440, 4920, 2895, 7920, 8280, 1215, forms::palette::kOutOfUse, false,
         {label::AllDemesAxisTop, label::AllDemesAxisTitle, label::AllDemesAxisFoot, label::AllDemesGenerationStart,
          label::AllDemesPlotTitle, label::AllDemesGenerationEnd}},
    };
    for (std::size_t k = 0; k < kOutputs; ++k) {
        const PlotPlace& at = places[k];
        const QString title = tr(diffusion::Program().outputs[k].title.data());
        auto* plot = new forms::PictureBox(this);
        Place(plot, {5040, at.top, 4600, 3800});
        plot->SetBackColor(at.colour);
        plot->setAccessibleName(title);
        pictBox_[k] = plot;
        // Returns the slot in lab_ by reference, so the assignments below fill the array itself.
        const auto lab = [this](std::int16_t index) -> forms::Label*& { return lab_[static_cast<std::size_t>(index)]; };
        lab(at.labels[0]) = MakeAxisLabel(this, QStringLiteral("1"), {4800, at.top, 135, 255}, at.topCentred);
        lab(at.labels[1]) = MakeAxisLabel(this, tr(kAxisTitle), {4800, at.titleTop, 135, at.titleHeight}, false);
        lab(at.labels[1])->setAccessibleName(tr(diffusion::Program().valueAxis.data()));
        lab(at.labels[2]) = MakeAxisLabel(this, QStringLiteral("0"), {4800, at.footTop, 135, 255}, true);
        lab(at.labels[3]) = MakeAxisLabel(this, QStringLiteral("0"), {5040, at.underTop, 135, 255}, true);
        lab(at.labels[4]) = MakePlotCaption(this, title, {6600, at.underTop, at.plotTitleWidth, 255}, true);
        // Left empty here; ShowGenerationCount writes the number of generations into it.
        lab(at.labels[5]) = MakePlotCaption(this, QString(), {9120, at.underTop, 495, 255}, false);
    }
}

void DiffusionForm::BuildTables()
{
    // Same tops and heights as the plots, so that each table stands beside its own curve.
    const Placement places[] = {{9840, 240, 4335, 3800}, {9840, 4440, 4335, 3800}};
    const forms::Colour colours[] = {forms::palette::kInUse, forms::palette::kOutOfUse};
    for (std::size_t k = 0; k < kOutputs; ++k) {
        auto* table = new forms::TextBox(this);
        Place(table, places[k]);
        table->setFont(forms::FixedPitchFont(forms::palette::kTableFontPoints));
        table->SetBackColor(colours[k]);
        table->setAccessibleName(tr("%1 table").arg(tr(diffusion::Program().outputs[k].title.data())));
        dispTxt_[k] = table;
    }

    forms::EntryField* counter = Field(field::StepCounter);
    // Fits the gap between the tables: the upper one ends at 4040, the counter takes 4080 to 4365,
    // and the lower one starts at 4440.
    Place(counter, {11520, 4080, 795, 285});
    counter->SetBackColor(forms::palette::kStepCounter);
    counter->setAlignment(Qt::AlignHCenter);
    counter->setFont(forms::FixedPitchFont(forms::palette::kTableFontPoints));
    counter->setAccessibleName(tr(diffusion::Program().step.column.data()));
}

void DiffusionForm::SetFocusOrder()
{
    // The program's own order: the plots and tables come between S and End,
    // and GenerationCount only after Start.
    std::vector<QWidget*> order;
    // Walks the field indices from the number of demes to S, so their numbering is also the tab
    // order. Disabled fields are in the chain as well; Qt passes over them until they are enabled.
    for (std::int16_t i = field::DemeCount; i <= field::SValue; ++i)
        order.push_back(Field(i));
    order.insert(order.end(), {Plot(0), Table(0), Plot(1), Table(1), endProgram_, start_,
                               Field(field::GenerationCount), Field(field::StepCounter),
                               Field(field::ExampleNumber)});
    // setTabOrder links one pair at a time, so the pairs have to be set from first to last, each
    // starting where the previous one ended.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void DiffusionForm::ShowEntriesInUse()
{
    ShowFieldsInUse();
    ShowGenerationCount();
}

// Changes colours only; the second plot and table are not disabled. The test for more than one
// deme matches WriteTableHeaders, which leaves the second table empty for a single deme.
void DiffusionForm::ShowOutputsInUse()
{
    const bool manyDemes = DemesInUse(Field(field::DemeCount)->Text()) > 1;
    Plot(1)->SetBackColor(manyDemes ? forms::palette::kInUse : forms::palette::kOutOfUse);
    Table(1)->SetBackColor(manyDemes ? forms::palette::kInUse : forms::palette::kOutOfUse);
}

void DiffusionForm::ShowRunLength()
{
    ShowGenerationCount();
}

// Shows the field's text as it was typed, not a number read from it, so an empty field empties the
// end of both axes.
void DiffusionForm::ShowGenerationCount()
{
    const std::string generations = Field(field::GenerationCount)->Text();
    Lab(label::Deme1GenerationEnd)->SetCaption(generations);
    Lab(label::AllDemesGenerationEnd)->SetCaption(generations);
}

void DiffusionForm::ShowFieldsInUse()
{
    // The demes that a run will work with: 2.7 demes enable three fields.
    const std::int16_t demes = DemesInUse(Field(field::DemeCount)->Text());
    // Relies on the f field's index following those of the deme fields, so that one loop covers
    // them all.
    for (std::int16_t k = field::FirstDeme; k <= field::DiffusionRate; ++k) {
        forms::EntryField* entry = Field(k);
        const bool inUse = FieldInUse(k, demes);
        // A field going out of use loses its text, so no value stays behind in a disabled field.
        // Going from 5 demes to 3 empties demes 4 and 5, and going back to 5 does not bring them
        // back. Fields still in use keep what was typed.
        if (!inUse)
            entry->SetText("");
        entry->SetEnabled(inUse);
        entry->SetBackColor(inUse ? forms::palette::kInUse : forms::palette::kOutOfUse);
    }
}

} // namespace diffusion
