// EntryForm: the handlers of the entry panel, in the order both programs
// give them.
#include "entryform.h"

#include "helpsections.h"
#include "picturebox.h"
#include "textbox.h"

#include "decimaltext.h"
#include "numbertext.h"
#include "texttools.h"

namespace forms {

// Drives an entry panel from typing to results. Leaving a field normalises its text, checks the
// whole panel and clears the outputs, and may then load an example set; starting a run checks the
// ranges again, takes a snapshot of the entries and hands it to the derived window's RunEntries. A
// derived constructor must add its fields and call SetResults before any of these handlers run,
// since they use the fields, results_ and presenter_ without testing for null.
EntryForm::EntryForm(const ProgramEntries& program, int clientWidthTwips, int clientHeightTwips)
    : Form(tr(program.caption.data()), clientWidthTwips, clientHeightTwips)
    , program_(program)
    , fields_(static_cast<std::size_t>(program.fields.count), nullptr)
{
}

EntryForm::~EntryForm() = default;

EntryField* EntryForm::AddField(std::int16_t index)
{
    auto* field = new EntryField(this, index);
    field->OnLostFocus([this](std::int16_t i) { LostFocus(i); });
    fields_.at(static_cast<std::size_t>(index)) = field;
    return field;
}

void EntryForm::SetResults(ResultsSource& source, std::vector<ResultsOutput> outputs)
{
    // Kept as a pointer, so source must live as long as the window uses it.
    results_ = &source;
    // Copied before the move below, because both this window and the presenter need the list.
    outputs_ = outputs;
    presenter_ = std::make_unique<ResultsPresenter>(*this, program_, source, std::move(outputs));
}

void EntryForm::SetProgramHelp(const ProgramHelp& help, const ProgramCommands& commands)
{
    // Dereferences presenter_, so SetResults has to come first.
    SetHelp(tr("%1 help").arg(QString::fromUtf8(program_.name)),
            HelpPage(program_, help, SharedHelpSections(commands, *presenter_, help.keys)));
}

EntryField* EntryForm::Field(std::int16_t index) const
{
    if (index < 0 || index >= program_.fields.count)
        return nullptr;
    return fields_[static_cast<std::size_t>(index)];
}

EntryState EntryForm::Entries() const
{
    EntryState state = program_.Blank();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // An index no field was added for keeps the text that Blank() gave it.
        if (fields_[i])
            state.texts[i] = fields_[i]->Text();
    }
    ReadChoices(state);
    return state;
}

void EntryForm::LostFocus(std::int16_t index)
{
    EntryField* left = Field(index);
    // The decimal fix comes before the check, so that the range check reads the corrected text.
    left->SetText(FixDecimalText(left->Text()));
    CheckEntries();
    EntryField* example = Field(program_.fields.example);
    // Emptying takes precedence over loading. The number tested in the other branch has already
    // passed CheckExampleNumber.
    if (LeavingEmptiesExample(index))
        example->SetText("");
    else if (index == program_.fields.example && !TrimText(example->Text()).empty())
        LoadExample();
}

void EntryForm::CheckEntries()
{
    CheckRanges();
    CheckExampleNumber();
    ShowEntriesInUse();
    ClearOutputs();
    ShowOutputsInUse();
    Refresh();
}

void EntryForm::CheckRanges()
{
    for (const NumberEntry& entry : program_.numbers) {
        // One entry can cover a run of neighbouring fields: field 4 with fields 3 checks indexes
        // 4, 5 and 6.
        for (std::int16_t index = entry.field; index < entry.field + entry.fields; ++index) {
            EntryField* field = Field(index);
            field->SetText(BoundedEntryText(field->Text(), entry.range, DecimalSeparator()));
        }
    }
}

void EntryForm::CheckExampleNumber()
{
    EntryField* example = Field(program_.fields.example);
    example->SetText(UsableExampleNumber(example->Text()));
}

void EntryForm::ClearOutputs()
{
    ForgetRun();
    Field(program_.fields.step)->SetText("");
    for (const ResultsOutput& output : outputs_) {
        output.plot->Cls();
        output.plot->SetCurrentX(0);
        output.plot->SetCurrentY(0);
        if (output.table) {
            output.table->SetText("");
            output.table->Refresh();
        }
    }
}

void EntryForm::ForgetRun()
{
    results_->RunCleared();
    presenter_->UpdateAnnotations();
}

void EntryForm::LoadExample()
{
    const std::int16_t number = TextToCount(Field(program_.fields.example)->Text());
    ResetChoices();
    // With a number outside 1 to count the field texts stay as they are, though the choices have
    // already been reset.
    if (number >= 1 && number <= program_.examples.count) {
        const EntryState set = program_.examples.entries(number, DecimalSeparator());
        for (const NumberEntry& entry : program_.numbers) {
            for (std::int16_t index = entry.field; index < entry.field + entry.fields; ++index)
                Field(index)->SetText(set.texts[static_cast<std::size_t>(index)]);
        }
        ApplyChoices(set);
    }
    Refresh();
    // The loaded texts go through the same check as typed ones. CheckEntries never loads an
    // example itself, so this does not recurse.
    CheckEntries();
}

void EntryForm::StartClick()
{
    // Leaving a field has bounded every entry, but a field's text can also
    // change with the focus elsewhere (an assistive technology writes it):
    // the run reads only what the range check lets stand, and the axis ends
    // show the count it runs. After a check this changes nothing.
    CheckRanges();
    ShowRunLength();
    const EntryState state = Entries();
    if (program_.warning) {
        if (const auto warning = program_.warning(state))
            ShowMessage(*warning);
    }
    // The snapshot above is taken first because this empties the step field; state still holds its
    // earlier text.
    ClearOutputs();
    if (const auto message = RunEntries(state)) {
        ShowMessage(*message);
        // The outputs stay cleared, and ClearOutputs has already updated the annotations for the
        // forgotten run.
        return;
    }
    presenter_->UpdateAnnotations();
}

} // namespace forms

namespace forms {

void EntryForm::TypeEntries(const std::vector<Typing>& typing)
{
    for (const Typing& entry : typing) {
        if (entry.kind == Typing::Kind::Choice) {
            MakeChoice(entry.choice, entry.on);
            continue;
        }
        EntryField* field = Field(entry.field);
        // Tested at each field's turn, since leaving an earlier one runs the check that may change
        // which fields are enabled.
        if (!field || !field->isEnabled())
            continue;
        field->SetText(entry.text);
        // Leaving the example field loads its set at this point, so texts later in the list
        // replace the set's values, while earlier ones would be overwritten by it.
        RunFocusHandler([this, &entry] { LostFocus(entry.field); });
    }
}

} // namespace forms
