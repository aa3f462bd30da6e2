// The window of QUORDA: the entry panel with its range check and example
// sets, and the run that fills the two tables and plots.
#pragma once

#include "diffusionresults.h"
#include "runinputs.h"
#include "runrecord.h"

#include "forms/buttons.h"
#include "forms/entryfield.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/resultspresenter.h"
#include "forms/textbox.h"

#include <array>
#include <cstdint>
#include <memory>

namespace diffusion {

class DiffusionForm : public forms::Form {
public:
    DiffusionForm();

    // Controls by their control-array index, for tests and tools.
    forms::EntryField* Field(std::int16_t index) const { return txt_[static_cast<std::size_t>(index)]; }
    forms::Label* Lab(std::int16_t index) const { return lab_[static_cast<std::size_t>(index)]; }
    forms::Label* DemeNumber(std::int16_t index) const { return lb2_[static_cast<std::size_t>(index)]; }
    forms::PictureBox* Plot(std::int16_t index) const { return pictBox_[static_cast<std::size_t>(index)]; }
    forms::TextBox* Table(std::int16_t index) const { return dispTxt_[static_cast<std::size_t>(index)]; }
    forms::CommandButton* StartButton() const { return start_; }
    forms::CommandButton* EndButton() const { return endProgram_; }

    // The results of the run the window shows, and the ways they leave it.
    const RunRecord& Record() const { return record_; }
    forms::ResultsPresenter& Presenter() const { return *presenter_; }

private:
    void BuildEntryColumn();
    void BuildDemeGrid();
    void BuildPlots();
    void BuildTables();
    void SetFocusOrder();

    void LostFocus(std::int16_t index);
    void CheckEntries();
    void CheckRanges();
    void CheckExampleNumber();
    void ShowFieldsInUse();
    void ClearOutputs();
    void LoadExample();

    void ShowGenerationCount();
    void MakePresenter();

    // The run (diffusionformrun.cpp).
    void StartClick();
    void ClearRunOutputs();
    FieldTexts EntryTexts() const;
    void WriteTableHeaders(std::int16_t n);
    void SetStartingPoints(double deme1, double startingMean);
    void ShowGeneration(std::int16_t g);
    // Generation g of the run's count of generations, as the run tells it.
    void ReportGeneration(const std::int16_t& k, std::int16_t g, std::int16_t generations, const double& cValue,
                          const double& cPrimeValue);
    void ForgetRun();
    class RunView;

    std::array<forms::EntryField*, 18> txt_{};
    std::array<forms::Label*, 28> lab_{}; // 0 to 6, 11 to 15 and 20 to 27
    std::array<forms::Label*, 10> lb2_{};
    std::array<forms::PictureBox*, 2> pictBox_{};
    std::array<forms::TextBox*, 2> dispTxt_{};
    forms::CommandButton* start_ = nullptr;
    forms::CommandButton* endProgram_ = nullptr;
    std::string tableLine_; // one line's storage for a whole run
    RunRecord record_;
    DiffusionResults results_{record_};
    std::unique_ptr<forms::ResultsPresenter> presenter_;
};

} // namespace diffusion
