// The window of a program with an entry panel, as both programs have it:
// its fields by index, leaving a field (the decimal fix, the range check,
// the controls that depend on the entries, clearing the outputs, loading an
// example set), the start of a run (the warning, clearing, the values
// needed), forgetting the run shown, and the help. A program's window adds
// its layout, the controls that depend on its entries and its run.
#pragma once

#include "entryfield.h"
#include "form.h"
#include "resultspresenter.h"

#include "commandline.h"
#include "helptext.h"
#include "programentries.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace forms {

class EntryForm : public Form {
    Q_OBJECT

public:
    EntryForm(const ProgramEntries& program, int clientWidthTwips, int clientHeightTwips);
    ~EntryForm() override;

    const ProgramEntries& Program() const { return program_; }
    // The field of an index; null where the program has none.
    EntryField* Field(std::int16_t index) const;
    // What the panel holds now: the fields' texts and the choices.
    EntryState Entries() const;

    // The results of the run the window shows, and the ways they leave it.
    ResultsPresenter& Presenter() const { return *presenter_; }

    // The handler of Click on Start: one whole run.
    void StartClick();

    // Entries from a command line, typed in as a user types them: the
    // example set, then each field given its text and left, in turn, then
    // each choice. A field that is disabled when its turn comes is passed
    // over (the command line has said that it is not used).
    void TypeEntries(const std::vector<Typing>& typing);

protected:
    // Building, in the window's constructor: a field of the panel, with its
    // LostFocus; then the results' outputs and the help, once the layout
    // stands.
    EntryField* AddField(std::int16_t index);
    void SetResults(ResultsSource& source, std::vector<ResultsOutput> outputs);
    void SetProgramHelp(const ProgramHelp& help, const ProgramCommands& commands);

    // The range check of every number entry alone.
    void CheckRanges();

    // What each program does its own way. In the check, after the ranges and
    // the example number: the controls that depend on the entries, the axis
    // ends. After the outputs are cleared: the outputs' own colours.
    virtual void ShowEntriesInUse() = 0;
    virtual void ShowOutputsInUse() {}
    // At the start of a run: the axis ends, from the count it runs.
    virtual void ShowRunLength() = 0;
    // Loading an example set: the choices a set starts from, then the set's.
    virtual void ResetChoices() {}
    virtual void ApplyChoices(const EntryState& /*set*/) {}
    virtual void ReadChoices(EntryState& /*state*/) const {}
    // A choice as a user makes it (ticking boxes, selecting an option).
    virtual void MakeChoice(std::size_t /*choice*/, const std::vector<bool>& /*on*/) {}
    // Whether leaving the field empties the example number.
    virtual bool LeavingEmptiesExample(std::int16_t /*index*/) const { return false; }
    // The run of the entries, after the outputs are cleared; the message
    // when a value it needs is missing.
    virtual std::optional<std::string> RunEntries(const EntryState& state) = 0;

    // For RunEntries: run(inputs) with the inputs read, or the message.
    template <class Inputs, class RunWith>
    static std::optional<std::string> RunRead(std::variant<Inputs, std::string> read, RunWith run)
    {
        if (auto* message = std::get_if<std::string>(&read))
            return std::move(*message);
        run(std::get<Inputs>(read));
        return std::nullopt;
    }

private:
    void LostFocus(std::int16_t index);
    void CheckEntries();
    void CheckExampleNumber();
    void ClearOutputs();
    void ForgetRun();
    void LoadExample();

    const ProgramEntries& program_;
    std::vector<EntryField*> fields_;
    ResultsSource* results_ = nullptr;
    std::vector<ResultsOutput> outputs_;
    std::unique_ptr<ResultsPresenter> presenter_;
};

} // namespace forms
