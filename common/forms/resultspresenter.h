// What both programs do with the run a window shows, once it has finished:
// the context menus of its plots and tables (with persistent actions, so that
// every item and its mnemonic is defined once), "Copy graph", "Copy data",
// keeping runs to compare, the ways a plot may be drawn, the help, the
// readout under the pointer, the plots' legends and accessible descriptions,
// and the figure that a graph leaves the window as. A
// program supplies only what differs: its record's texts, through a
// ResultsSource, and which widgets show and frame each output.
#pragma once

#include "forms/export/graphformat.h"
#include "picturebox.h"

#include "programentries.h"

#include <QCoreApplication>
#include <QRect>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace forms {

class Form;
class TextBox;

// A program's view of the record its window keeps. Outputs are numbered
// from 0 in the order of the presenter's outputs.
class ResultsSource {
public:
    virtual ~ResultsSource() = default;
    // True while the output shows a run: the current one or a kept one.
    virtual bool Holds(int output) const = 0;
    // Keeping runs: whether the window shows a finished run not kept yet;
    // keeping it (the whole run, every output); whether any run is kept;
    // forgetting them all. Each of the last two redraws what it changes.
    virtual bool CanKeep() const = 0;
    virtual void Keep() = 0;
    virtual bool HoldsKept() const = 0;
    virtual void ForgetKept() = 0;
    // The outputs have been cleared: the current run is gone, kept runs stay.
    virtual void RunCleared() = 0;
    // What "Copy data" copies: tab-separated, LF-ended lines.
    virtual std::string DataText(int output) const = 0;
    // The readout at the inner x of a plot of inner width w: the x of the
    // step read and its text; none off the run.
    virtual std::optional<PictureBox::Readout> ReadoutAt(int output, float x, float w) const = 0;
    // The plot's summary in words for screen readers.
    virtual std::string Description(int output) const = 0;

    // The legend of the plot in the window (empty while it shows only the
    // run's own curve, with nothing kept) or of a figure (every curve drawn).
    enum class LegendUse { Window, Figure };
    virtual std::vector<LegendEntry> Legend(int output, LegendUse use) const = 0;
    // A figure's time axis: its title ("Generation", "Time (hours)") and the
    // steps across the plot's width.
    virtual std::string TimeTitle() const = 0;
    virtual std::int16_t PlotSteps() const = 0;

    // Ways an output's plot may be drawn, each a checkable item of its menu:
    // the item's text with its mnemonic, what it does, and whether it is on
    // and may be changed now. Setting one redraws the plot.
    struct ViewOption {
        std::string text;
        std::string does;
    };
    virtual std::vector<ViewOption> ViewOptions(int /*output*/) const { return {}; }
    virtual bool ViewOptionOn(int /*output*/, std::size_t /*option*/) const { return false; }
    virtual bool ViewOptionUsable(int /*output*/, std::size_t /*option*/) const { return false; }
    virtual void SetViewOption(int /*output*/, std::size_t /*option*/, bool /*on*/) {}
};

// The widgets of one output: the plot, its table (or none), and the name
// that its saved files are offered under ("quorda-deme-1").
struct ResultsOutput {
    PictureBox* plot = nullptr;
    TextBox* table = nullptr;
    QString fileName;
};

class ResultsPresenter {
    Q_DECLARE_TR_FUNCTIONS(ResultsPresenter)

public:
    ResultsPresenter(Form& form, const ProgramEntries& program, ResultsSource& source,
                     std::vector<ResultsOutput> outputs);

    // The items of an output's menus, in their order; each says what it
    // does in its status tip, which the help lists.
    std::vector<QAction*> PlotMenuActions(int output) const;
    std::vector<QAction*> TableMenuActions(int output) const;

    // The plots' legends and accessible descriptions, after a run and
    // whenever the outputs are cleared or what they show changes.
    void UpdateAnnotations();

    // What Copy graph, Save graph and Print graph make of an output.
    GraphPicture Picture(int output) const;

    void CopyGraph(int output);
    void CopyData(int output);
    void Keep();
    void ForgetKept();
    void SaveGraph(int output);
    void SaveData(int output);
    void PrintGraph(int output);

private:
    struct Output {
        ResultsOutput widgets;
        QAction* copyGraph = nullptr;
        QAction* copyData = nullptr;
        QAction* saveGraph = nullptr;
        QAction* saveData = nullptr;
        QAction* printGraph = nullptr;
        std::vector<QAction*> viewOptions;
    };

    // The paragraphs under a figure: the # lines of the copied data.
    QStringList Caption(int output) const;

    QAction* MakeAction(const QString& text, const QString& does, std::function<void()> triggered);
    void MakeActions(int output);
    void UpdateActions(int output);
    void FillPlotMenu(QMenu& menu, int output);
    void FillTableMenu(QMenu& menu, int output);
    std::optional<PictureBox::Readout> ReadoutAt(int output, float x) const;

    Form& form_;
    const ProgramEntries& program_;
    ResultsSource& source_;
    std::vector<Output> outputs_;
    QAction* keep_ = nullptr;
    QAction* forgetKept_ = nullptr;
    QAction* help_ = nullptr;
};

} // namespace forms
