// The BRISEL window: its controls and where they stand, the time-unit
// options and curve boxes with their part in the entry panel's handlers, End,
// and the run behind "Start simulation". The panel's handlers themselves
// are the forms layer's.
#pragma once

#include "forms/buttons.h"
#include "forms/entryfield.h"
#include "forms/entryform.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/textbox.h"

#include "lifetableresults.h"
#include "parameters.h"
#include "runinputs.h"
#include "runrecord.h"

#include <array>
#include <cstdint>

namespace lifetable {

// Labels that the code addresses beyond building them, by their index in the
// control array lab.
namespace label {
// The prompts of the time units and the example field; beside the plot the
// survivors axis (its top, title and foot), under it the time axis (its
// start, the time unit and the end, which shows the length).
enum : std::int16_t {
    TimeUnitPrompt = 5, ExamplePrompt = 7,
    SurvivorsTop = 30, SurvivorsTitle, SurvivorsFoot, TimeStart, TimeUnit, TimeEnd,
    Count // 0 to 5, 7 and 30 to 35 exist
};
} // namespace label

class LifeTableForm : public forms::EntryForm {
    Q_OBJECT

public:
    LifeTableForm();

    // Controls by their control-array index, for tests and tools. txt
    // exists for 0 to 4, 16 and 17 only; lab for 0 to 5, 7 and 30 to 35.
    forms::EntryField* Txt(std::int16_t index) const;
    forms::Label* Lab(std::int16_t index) const;
    forms::CheckBox* Check1(std::int16_t index) const { return check1_.at(static_cast<std::size_t>(index)); }
    forms::OptionButton* Option1(std::int16_t index) const { return option1_.at(static_cast<std::size_t>(index)); }
    forms::CommandButton* Start() const { return start_; }
    forms::CommandButton* EndProgram() const { return endProgram_; }
    forms::PictureBox* PictBox() const { return pictBox_; }
    forms::TextBox* DispTxt() const { return dispTxt_; }

    // The results of the run the window shows.
    const RunRecord& Record() const { return results_.Current(); }

protected:
    // Tab and Shift+Tab follow the window's focus order; of the time-unit
    // options only the selected one is a stop, at its own place.
    bool focusNextPrevChild(bool next) override;

    void ShowEntriesInUse() override;
    void ShowRunLength() override;
    void ResetChoices() override;
    void ApplyChoices(const EntryState& set) override;
    void ReadChoices(EntryState& state) const override;
    void MakeChoice(std::size_t choice, const std::vector<bool>& on) override;
    bool LeavingEmptiesExample(std::int16_t index) const override;
    std::optional<std::string> RunEntries(const EntryState& state) override;

private:
    bool IsTabStop(const QWidget* widget) const;
    void BuildEntryPanel();
    void BuildOptionsAndCurves();
    void BuildButtons();
    void BuildPlotAndTable();
    void SetFocusOrder();
    void MakeResults();

    void ShowLength();
    void Option1Click(std::int16_t index);
    void EndProgramClick(std::int16_t index);

    // The parts of a run (lifetableformrun.cpp).
    void DrawOnePercentMark(const Parameters& parameters);
    class RunView;

    forms::EntryField* AddField(std::int16_t index, int left, int top, int width, int height);
    forms::Label* AddLabel(std::int16_t index, const QString& caption, int left, int top, int width, int height,
                           bool letterColumn = false);

    std::array<forms::Label*, label::Count> lab_{};
    std::array<forms::CheckBox*, kCurveCount> check1_{};
    std::array<forms::OptionButton*, kTimeUnitCount> option1_{};
    forms::CommandButton* start_ = nullptr;
    forms::CommandButton* endProgram_ = nullptr;
    forms::PictureBox* pictBox_ = nullptr;
    forms::TextBox* dispTxt_ = nullptr;
    std::int16_t shownUnit_ = kUndefinedTimeUnit; // the unit the label under the plot shows
    LifeTableResults results_{shownUnit_};
};

} // namespace lifetable
