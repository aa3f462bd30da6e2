// The BRISEL window: its controls, the entry panel's handlers (LostFocus,
// CheckEntries, LoadExample, the time-unit options, End) and the run behind
// "Start simulation".
#pragma once

#include "forms/buttons.h"
#include "forms/entryfield.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/resultspresenter.h"
#include "forms/textbox.h"

#include "lifetableresults.h"
#include "runinputs.h"
#include "runrecord.h"

#include <array>
#include <cstdint>
#include <memory>

namespace lifetable {

class LifeTableForm : public forms::Form {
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

    // The handler of Click on Start: one whole run.
    void StartClick();

    // The results of the run the window shows, and the ways they leave it.
    const RunRecord& Record() const { return record_; }
    forms::ResultsPresenter& Presenter() const { return *presenter_; }

protected:
    // Tab and Shift+Tab follow the window's focus order; of the time-unit
    // options only the selected one is a stop, at its own place.
    bool focusNextPrevChild(bool next) override;

private:
    bool IsTabStop(const QWidget* widget) const;
    void BuildEntryPanel();
    void BuildOptionsAndCurves();
    void BuildButtons();
    void BuildPlotAndTable();
    void SetFocusOrder();
    void MakePresenter();

    void TxtLostFocus(std::int16_t index);
    void CheckEntries();
    // The range check of the five parameter fields alone.
    void CheckRanges();
    void ShowLength();
    void LoadExample();
    void Option1Click(std::int16_t index);
    void EndProgramClick(std::int16_t index);

    // The parts of a run (lifetableformrun.cpp).
    ParameterTexts EntryTexts() const;
    CurveSwitches TickedCurves() const;
    void ClearRunOutputs();
    void DrawOnePercentMark(const Parameters& parameters);
    void ForgetRun();
    class RunView;

    forms::EntryField* AddField(std::int16_t index, int left, int top, int width, int height);
    forms::Label* AddLabel(std::int16_t index, const char* caption, int left, int top, int width, int height,
                           bool letterColumn = false);

    std::array<forms::EntryField*, 18> txt_{};
    std::array<forms::Label*, 36> lab_{};
    std::array<forms::CheckBox*, 4> check1_{};
    std::array<forms::OptionButton*, 5> option1_{};
    forms::CommandButton* start_ = nullptr;
    forms::CommandButton* endProgram_ = nullptr;
    forms::PictureBox* pictBox_ = nullptr;
    forms::TextBox* dispTxt_ = nullptr;
    std::int16_t shownUnit_ = kUndefinedTimeUnit; // the unit the label under the plot shows
    RunRecord record_;
    LifeTableResults results_{record_, shownUnit_};
    std::unique_ptr<forms::ResultsPresenter> presenter_;
};

} // namespace lifetable
