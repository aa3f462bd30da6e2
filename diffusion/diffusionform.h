// The window of QUORDA: its layout, the deme fields, f field and outputs
// that the number of demes puts in use, and the run that fills the two
// tables and plots. The entry panel's handlers are the forms layer's.
#pragma once

#include "diffusionresults.h"
#include "parameters.h"
#include "runinputs.h"
#include "runrecord.h"

#include "forms/buttons.h"
#include "forms/entryform.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/textbox.h"

#include <array>
#include <cstdint>

namespace diffusion {

// Labels that the code addresses beyond building them, by their index in the
// control array lab.
namespace label {
// The feet and tops of the axes; the example prompt; each plot's axis title
// and, under the plot, the start of its generation axis, its title and the
// end, which shows the number of generations.
enum : std::int16_t {
    Deme1AxisFoot = 2, AllDemesAxisFoot, Deme1AxisTop, AllDemesAxisTop, ExamplePrompt,
    Deme1AxisTitle = 20, Deme1GenerationStart, Deme1PlotTitle, Deme1GenerationEnd,
    AllDemesAxisTitle, AllDemesGenerationStart, AllDemesPlotTitle, AllDemesGenerationEnd,
    Count // 0 to 6, 11 to 15 and 20 to 27 exist
};
} // namespace label

class DiffusionForm : public forms::EntryForm {
    Q_OBJECT

public:
    DiffusionForm();

    // Controls by their control-array index, for tests and tools.
    forms::Label* Lab(std::int16_t index) const { return lab_[static_cast<std::size_t>(index)]; }
    forms::Label* DemeNumber(std::int16_t index) const { return lb2_[static_cast<std::size_t>(index)]; }
    forms::PictureBox* Plot(std::int16_t index) const { return pictBox_[static_cast<std::size_t>(index)]; }
    forms::TextBox* Table(std::int16_t index) const { return dispTxt_[static_cast<std::size_t>(index)]; }
    forms::CommandButton* StartButton() const { return start_; }
    forms::CommandButton* EndButton() const { return endProgram_; }

    // The results of the run the window shows.
    const RunRecord& Record() const { return results_.Current(); }

protected:
    void ShowEntriesInUse() override;
    void ShowOutputsInUse() override;
    void ShowRunLength() override;
    std::optional<std::string> RunEntries(const EntryState& state) override;

private:
    void BuildEntryColumn();
    void BuildDemeGrid();
    void BuildPlots();
    void BuildTables();
    void SetFocusOrder();
    void MakeResults();

    void ShowFieldsInUse();
    void ShowGenerationCount();

    // The run (diffusionformrun.cpp).
    void WriteTableHeaders(std::int16_t n);
    void SetStartingPoints(double deme1, double startingMean);
    void ShowGeneration(std::int16_t g);
    // Generation g of the run's count of generations, as the run tells it.
    void ReportGeneration(const std::int16_t& k, std::int16_t g, std::int16_t generations, const double& cValue,
                          const double& cPrimeValue);
    class RunView;

    std::array<forms::Label*, label::Count> lab_{};
    std::array<forms::Label*, field::LastDeme> lb2_{};
    std::array<forms::PictureBox*, kOutputs> pictBox_{};
    std::array<forms::TextBox*, kOutputs> dispTxt_{};
    forms::CommandButton* start_ = nullptr;
    forms::CommandButton* endProgram_ = nullptr;
    std::string tableLine_; // one line's storage for a whole run
    DiffusionResults results_;
};

} // namespace diffusion
