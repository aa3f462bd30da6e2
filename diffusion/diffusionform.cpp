// The window's controls, where they stand, and the entry panel: the range
// check run whenever a field is left, the example sets and End.
#include "diffusionform.h"

#include "decimaltext.h"
#include "diffusionhelp.h"
#include "entryrules.h"
#include "numbertext.h"
#include "runinputs.h"
#include "texttools.h"

#include "forms/palette.h"

#include <QString>

#include <vector>

namespace diffusion {

namespace {

// One letter per line in a box one character wide; screen readers get the
// words (kAxisTitleWords) instead.
const char* const kAxisTitle = "F r e q u e n c y  o f  C";
const char* const kAxisTitleWords = "Frequency of C";

struct Placement {
    int left, top, width, height;
};

void Place(QWidget* control, Placement at)
{
    control->setGeometry(forms::TwipsRect(at.left, at.top, at.width, at.height));
}

forms::Label* MakeLabel(QWidget* parent, const std::string& caption, Placement at)
{
    auto* label = new forms::Label(parent);
    label->SetCaption(caption);
    Place(label, at);
    return label;
}

// An axis end or title beside or under a plot.
forms::Label* MakeAxisLabel(QWidget* parent, const std::string& caption, Placement at, bool centred)
{
    forms::Label* label = MakeLabel(parent, caption, at);
    label->SetBackColor(forms::palette::kAxisLabel);
    label->setFont(forms::FixedPitchFont(forms::palette::kAxisFontPoints));
    label->SetCentred(centred);
    return label;
}

// A plot title or generation-axis end: the window's font, centred.
forms::Label* MakePlotCaption(QWidget* parent, const std::string& caption, Placement at, bool border)
{
    forms::Label* label = MakeLabel(parent, caption, at);
    label->SetBackColor(forms::palette::kAxisLabel);
    label->SetCentred(true);
    label->SetBorder(border);
    return label;
}

QString Accessible(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

DiffusionForm::DiffusionForm()
    : forms::Form(QStringLiteral("Diffusion of C gene simulation"), 14385, 8700)
{
    for (std::int16_t i = 0; i < field::Count; ++i) {
        auto* entry = new forms::EntryField(this, i);
        entry->OnLostFocus([this](std::int16_t index) { LostFocus(index); });
        txt_[static_cast<std::size_t>(i)] = entry;
    }
    BuildEntryColumn();
    BuildDemeGrid();
    BuildPlots();
    BuildTables();
    SetFocusOrder();
    MakePresenter();
    SetHelp(QStringLiteral("QUORDA help"), diffusion::HelpHtml());
    Field(field::DemeCount)->setFocus(Qt::OtherFocusReason);
}

void DiffusionForm::MakePresenter()
{
    // The labels around each plot: its vertical axis (top, title, foot) and
    // the labels under it (0, the plot's title, the number of generations).
    const auto frame = [this](std::initializer_list<std::int16_t> labels) {
        std::vector<QWidget*> widgets;
        for (const std::int16_t label : labels)
            widgets.push_back(Lab(label));
        return widgets;
    };
    std::vector<forms::ResultsOutput> outputs;
    outputs.push_back({Plot(0), Table(0), frame({4, label::Deme1AxisTitle, 2, 21, 22, label::Deme1GenerationEnd}),
                       QStringLiteral("quorda-deme-1")});
    outputs.push_back({Plot(1), Table(1),
                       frame({5, label::AllDemesAxisTitle, 3, 25, 26, label::AllDemesGenerationEnd}),
                       QStringLiteral("quorda-all-demes")});
    results_.SetPlots({Plot(0), Plot(1)});
    presenter_ = std::make_unique<forms::ResultsPresenter>(*this, results_, std::move(outputs));
}

void DiffusionForm::BuildEntryColumn()
{
    struct Prompt {
        std::int16_t lab;
        std::int16_t field; // -1: a prompt without a field of its own
        const char* caption;
        Placement label;
        Placement entry;
        forms::Colour colour;
        bool enabled;
    };
    // The captions are the program's own, "diffusione" and "deme" for
    // "demes" included.
    const Prompt prompts[] = {
        {0, field::DemeCount, "Number of demes? [from 1 to 10]", {120, 600, 2775, 375}, {3720, 600, 800, 285},
         forms::palette::kInUse, true},
        {1, -1, "Value of C frequency for deme i? [from 0 to 1]", {120, 1080, 3375, 375}, {}, 0, true},
        {11, field::DiffusionRate,
         "Value of f (% diffusione between a deme and each of the other deme)? (from 0 to .1)",
         {120, 3960, 3345, 375}, {3600, 3960, 800, 285}, forms::palette::kOutOfUse, false},
        {12, field::SPrime, "Value of S' (disadvantage due to a reduced ML)? (from .01 to .2)",
         {120, 4560, 3225, 375}, {3600, 4560, 800, 285}, forms::palette::kInUse, true},
        {13, field::MLC, "Value of ML[C] (mean duration of life for individuals with C)? (from .7 to .99)",
         {120, 5160, 3225, 495}, {3600, 5160, 800, 285}, forms::palette::kInUse, true},
        {14, field::SValue,
         "Value of S (summation of advantages of all favourable genes in diffusion)? (from .1 to .5)",
         {120, 5760, 3345, 615}, {3600, 5760, 800, 285}, forms::palette::kInUse, true},
        {15, field::GenerationCount, "Number of generations for simulation? (from 100 to 5000)",
         {120, 6360, 3345, 375}, {3600, 6360, 800, 285}, forms::palette::kInUse, true},
        {6, field::ExampleNumber, "Select and set example values (examples from 1 to 6)", {120, 6960, 3945, 375},
         {4080, 6960, 315, 285}, forms::palette::kExampleNumber, true},
    };
    for (const Prompt& prompt : prompts) {
        lab_[static_cast<std::size_t>(prompt.lab)] = MakeLabel(this, prompt.caption, prompt.label);
        if (prompt.field < 0)
            continue;
        forms::EntryField* entry = Field(prompt.field);
        Place(entry, prompt.entry);
        entry->SetBackColor(prompt.colour);
        entry->SetEnabled(prompt.enabled);
        entry->setAccessibleName(Accessible(prompt.caption));
    }
    Lab(label::ExamplePrompt)->SetForeColor(forms::palette::kExamplePrompt);

    start_ = new forms::CommandButton(this, "Start simulation");
    Place(start_, {720, 7440, 1575, 615});
    start_->OnClick([this](std::int16_t) { StartClick(); });
    endProgram_ = new forms::CommandButton(this, "End", 0);
    Place(endProgram_, {2880, 7440, 975, 615});
    endProgram_->OnClick([this](std::int16_t) { End(); });
}

void DiffusionForm::BuildDemeGrid()
{
    for (std::int16_t k = field::FirstDeme; k <= field::LastDeme; ++k) {
        const int row = (k - 1) / 3;
        const int column = (k - 1) % 3;
        const int fieldLeft = k == 1 ? 384 : 360 + 1200 * column;
        const int top = 1560 + 600 * row;
        int numberTop = top;
        if (k == 1)
            numberTop = 1600;
        else if (k == 2)
            numberTop = 1605;

        forms::EntryField* entry = Field(k);
        Place(entry, {fieldLeft, top, 800, 285});
        entry->SetBackColor(forms::palette::kOutOfUse);
        entry->SetEnabled(false);
        entry->setAccessibleName(Accessible("Value of C frequency for deme " + std::to_string(k)));

        lb2_[static_cast<std::size_t>(k - 1)] = MakeLabel(this, std::to_string(k), {120 + 1200 * column, numberTop, 255, 285});
    }
}

void DiffusionForm::BuildPlots()
{
    pictBox_[0] = new forms::PictureBox(this);
    Place(pictBox_[0], {5040, 240, 4600, 3800});
    pictBox_[0]->SetBackColor(forms::palette::kInUse);
    pictBox_[0]->setAccessibleName(QStringLiteral("In deme 1"));
    lab_[4] = MakeAxisLabel(this, "1", {4800, 240, 135, 255}, true);
    lab_[label::Deme1AxisTitle] = MakeAxisLabel(this, kAxisTitle, {4800, 600, 135, 3015}, false);
    lab_[label::Deme1AxisTitle]->setAccessibleName(QString::fromLatin1(kAxisTitleWords));
    lab_[2] = MakeAxisLabel(this, "0", {4800, 3720, 135, 255}, true);
    lab_[21] = MakeAxisLabel(this, "0", {5040, 4080, 135, 255}, true);
    lab_[22] = MakePlotCaption(this, "In deme 1", {6600, 4080, 1095, 255}, true);
    lab_[label::Deme1GenerationEnd] = MakePlotCaption(this, "", {9120, 4080, 495, 255}, false);

    pictBox_[1] = new forms::PictureBox(this);
    Place(pictBox_[1], {5040, 4440, 4600, 3800});
    pictBox_[1]->SetBackColor(forms::palette::kOutOfUse);
    pictBox_[1]->setAccessibleName(QStringLiteral("In all demes"));
    lab_[5] = MakeAxisLabel(this, "1", {4800, 4440, 135, 255}, false);
    lab_[label::AllDemesAxisTitle] = MakeAxisLabel(this, kAxisTitle, {4800, 4920, 135, 2895}, false);
    lab_[label::AllDemesAxisTitle]->setAccessibleName(QString::fromLatin1(kAxisTitleWords));
    lab_[3] = MakeAxisLabel(this, "0", {4800, 7920, 135, 255}, true);
    lab_[25] = MakeAxisLabel(this, "0", {5040, 8280, 135, 255}, true);
    lab_[26] = MakePlotCaption(this, "In all demes", {6600, 8280, 1215, 255}, true);
    lab_[label::AllDemesGenerationEnd] = MakePlotCaption(this, "", {9120, 8280, 495, 255}, false);
}

void DiffusionForm::BuildTables()
{
    const Placement places[] = {{9840, 240, 4335, 3800}, {9840, 4440, 4335, 3800}};
    const forms::Colour colours[] = {forms::palette::kInUse, forms::palette::kOutOfUse};
    const char* const names[] = {"In deme 1 table", "In all demes table"};
    for (std::size_t k = 0; k < 2; ++k) {
        auto* table = new forms::TextBox(this);
        Place(table, places[k]);
        table->setFont(forms::FixedPitchFont(forms::palette::kTableFontPoints));
        table->SetBackColor(colours[k]);
        table->setAccessibleName(QString::fromLatin1(names[k]));
        dispTxt_[k] = table;
    }

    forms::EntryField* counter = Field(field::StepCounter);
    Place(counter, {11520, 4080, 795, 285});
    counter->SetBackColor(forms::palette::kStepCounter);
    counter->setAlignment(Qt::AlignHCenter);
    counter->setFont(forms::FixedPitchFont(forms::palette::kTableFontPoints));
    counter->setAccessibleName(QStringLiteral("Generation"));
}

void DiffusionForm::SetFocusOrder()
{
    // The program's own order: the plots and tables come between S and End,
    // and GenerationCount only after Start.
    std::vector<QWidget*> order;
    for (std::int16_t i = field::DemeCount; i <= field::SValue; ++i)
        order.push_back(Field(i));
    order.insert(order.end(), {Plot(0), Table(0), Plot(1), Table(1), endProgram_, start_,
                               Field(field::GenerationCount), Field(field::StepCounter),
                               Field(field::ExampleNumber)});
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void DiffusionForm::LostFocus(std::int16_t index)
{
    forms::EntryField* left = Field(index);
    left->SetText(FixDecimalText(left->Text()));
    CheckEntries();
    if (index == field::ExampleNumber && !TrimText(Field(field::ExampleNumber)->Text()).empty())
        LoadExample();
}

void DiffusionForm::CheckEntries()
{
    CheckRanges();
    CheckExampleNumber();
    ShowFieldsInUse();
    ShowGenerationCount();
    Field(field::StepCounter)->SetText("");
    ClearOutputs();
    const bool manyDemes = DemesInUse(Field(field::DemeCount)->Text()) > 1;
    Plot(1)->SetBackColor(manyDemes ? forms::palette::kInUse : forms::palette::kOutOfUse);
    Table(1)->SetBackColor(manyDemes ? forms::palette::kInUse : forms::palette::kOutOfUse);
    Refresh();
}

void DiffusionForm::ShowGenerationCount()
{
    const std::string generations = Field(field::GenerationCount)->Text();
    Lab(label::Deme1GenerationEnd)->SetCaption(generations);
    Lab(label::AllDemesGenerationEnd)->SetCaption(generations);
}

void DiffusionForm::CheckRanges()
{
    const auto ranges = RangeTable();
    for (std::int16_t k = field::DemeCount; k <= field::GenerationCount; ++k) {
        forms::EntryField* entry = Field(k);
        entry->SetText(BoundedEntryText(entry->Text(), ranges[static_cast<std::size_t>(k)], DecimalSeparator()));
    }
}

void DiffusionForm::CheckExampleNumber()
{
    forms::EntryField* example = Field(field::ExampleNumber);
    example->SetText(UsableExampleNumber(example->Text()));
}

void DiffusionForm::ShowFieldsInUse()
{
    // The demes that a run will work with: 2.7 demes enable three fields.
    const std::int16_t demes = DemesInUse(Field(field::DemeCount)->Text());
    for (std::int16_t k = field::FirstDeme; k <= field::DiffusionRate; ++k) {
        forms::EntryField* entry = Field(k);
        const bool inUse = FieldInUse(k, demes);
        if (!inUse)
            entry->SetText("");
        entry->SetEnabled(inUse);
        entry->SetBackColor(inUse ? forms::palette::kInUse : forms::palette::kOutOfUse);
    }
}

void DiffusionForm::ClearOutputs()
{
    ForgetRun();
    for (std::size_t j = 0; j < 2; ++j) {
        dispTxt_[j]->SetText("");
        dispTxt_[j]->Refresh();
        pictBox_[j]->Cls();
        pictBox_[j]->SetCurrentX(0);
        pictBox_[j]->SetCurrentY(0);
    }
}

void DiffusionForm::LoadExample()
{
    const std::int16_t number = TextToCount(Field(field::ExampleNumber)->Text());
    if (const auto set = ExampleSet(number, DecimalSeparator())) {
        for (std::int16_t k = field::DemeCount; k <= field::GenerationCount; ++k)
            Field(k)->SetText(set->text[static_cast<std::size_t>(k)]);
    }
    Refresh();
    CheckEntries();
}

} // namespace diffusion
