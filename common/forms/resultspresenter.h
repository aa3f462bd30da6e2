// What both programs do with the run a window shows, once it has finished:
// the context menus of its plots and tables (with persistent actions, so that
// every item and its mnemonic is defined once), "Copy graph", "Copy data",
// keeping runs to compare, the help, the readout under the pointer and the
// plots' accessible descriptions. A
// program supplies only what differs: its record's texts, through a
// ResultsSource, and which widgets show and frame each output.
#pragma once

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
};

// The widgets of one output: the plot, its table (or none), the labels that
// frame the plot in a copy of the graph, and the name that its saved files
// are offered under ("quorda-deme-1").
struct ResultsOutput {
    PictureBox* plot = nullptr;
    TextBox* table = nullptr;
    std::vector<QWidget*> frame;
    QString fileName;
};

struct GraphPicture;

class ResultsPresenter {
    Q_DECLARE_TR_FUNCTIONS(ResultsPresenter)

public:
    ResultsPresenter(Form& form, const ProgramEntries& program, ResultsSource& source,
                     std::vector<ResultsOutput> outputs);

    // The items of an output's menus, in their order; each says what it
    // does in its status tip, which the help lists.
    std::vector<QAction*> PlotMenuActions(int output) const;
    std::vector<QAction*> TableMenuActions(int output) const;

    // The plots' accessible descriptions, after a run and whenever the
    // outputs are cleared or what describes them changes.
    void UpdateDescriptions();

    // The part of the window that "Copy graph" copies for an output: its
    // plot with the labels that frame it, and a small margin.
    QRect FramedArea(int output) const;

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
    };

    GraphPicture Picture(int output) const;
    // The line under a printed graph: the first line of the copied data.
    QString CaptionLine(int output) const;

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
