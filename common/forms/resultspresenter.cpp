// ResultsPresenter: the actions are made once, parented to the window, and
// added to each menu as it opens, with their enabled states set then from
// what the window shows.
#include "resultspresenter.h"

#include "clipboard.h"
#include "form.h"
#include "forms/export/graphformat.h"
#include "resultfiles.h"
#include "textbox.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace forms {

// The form, program and source are held by reference and must outlive the presenter. The handlers
// set here capture this, so the presenter must also stay at its address for as long as the widgets
// or actions can call it. The source must be ready to answer before construction, since its view
// options, legends and descriptions are asked for here.
ResultsPresenter::ResultsPresenter(Form& form, const ProgramEntries& program, ResultsSource& source,
                                   std::vector<ResultsOutput> outputs)
    : form_(form)
    , program_(program)
    , source_(source)
{
    // All outputs are stored before any action is made: the code below holds references into
    // outputs_, which a later push_back could leave dangling.
    for (ResultsOutput& widgets : outputs) {
        Output output;
        output.widgets = std::move(widgets);
        outputs_.push_back(std::move(output));
    }
    keep_ = MakeAction(tr("&Keep this run"), tr("keeps the run on the plot for comparison"), [this] { Keep(); });
    forgetKept_ = MakeAction(tr("&Forget kept runs"), tr("removes the kept runs"), [this] { ForgetKept(); });
    // Always enabled, on an empty plot too.
    help_ = MakeAction(tr("&Help"), tr("opens this help"), [this] { form_.ShowHelp(); });
    for (int output = 0; output < static_cast<int>(outputs_.size()); ++output) {
        MakeActions(output);
        const ResultsOutput& widgets = outputs_[static_cast<std::size_t>(output)].widgets;
        widgets.plot->OnContextMenu([this, output](QMenu& menu) { FillPlotMenu(menu, output); });
        // The pointer's height is dropped: a readout depends on x alone.
        widgets.plot->OnReadout([this, output](float x, float) { return ReadoutAt(output, x); });
        if (widgets.table)
            widgets.table->OnContextMenu([this, output](QMenu& menu) { FillTableMenu(menu, output); });
    }
    UpdateAnnotations();
}

// The form is both the action's parent and the connection's context, so the action and its handler
// last as long as the form, not the presenter.
QAction* ResultsPresenter::MakeAction(const QString& text, const QString& does, std::function<void()> triggered)
{
    auto* action = new QAction(text, &form_);
    action->setStatusTip(does);
    QObject::connect(action, &QAction::triggered, &form_, std::move(triggered));
    return action;
}

void ResultsPresenter::MakeActions(int output)
{
    Output& o = outputs_[static_cast<std::size_t>(output)];
    o.copyGraph = MakeAction(tr("Copy &graph"),
                             tr("copies an image of the plot with its axis labels and titles, drawn sharp for a "
                                "report"),
                             [this, output] { CopyGraph(output); });
    // The step's word is translated on its own and then put in for %1. tr reads up to a
    // terminating null, so the word must end with one.
    o.copyData = MakeAction(tr("Copy &data"),
                            tr("copies the run as tab-separated text for a spreadsheet: a line with the run's "
                               "parameters, a header and one row per %1, exactly as the table shows them")
                                .arg(tr(program_.step.word.data())),
                            [this, output] { CopyData(output); });
    o.saveGraph = MakeAction(SaveGraphAsText(), tr("saves the graph as SVG, PDF or PNG"),
                             [this, output] { SaveGraph(output); });
    o.saveData = MakeAction(SaveDataAsText(), tr("saves the data as CSV or tab-separated text"),
                            [this, output] { SaveData(output); });
    o.printGraph = MakeAction(PrintGraphText(), tr("prints the graph on one page, with the runs' parameters under it"),
                              [this, output] { PrintGraph(output); });
    // The options are asked for once. Afterwards each is known only by its index, so the source
    // must keep their number and order.
    const std::vector<ResultsSource::ViewOption> options = source_.ViewOptions(output);
    for (std::size_t i = 0; i < options.size(); ++i) {
        // The triggered handler is empty because the work hangs on toggled, which carries the new
        // state.
        QAction* action = MakeAction(tr(options[i].text.c_str()), tr(options[i].does.c_str()), [] {});
        action->setCheckable(true);
        QObject::connect(action, &QAction::toggled, &form_, [this, output, i](bool on) {
            // UpdateActions calls setChecked as a menu opens, and that emits toggled too when the
            // state changes. If the source has the option on and the action is still unchecked, on
            // is true and so is the source's answer, so nothing is redrawn. After a user's click
            // the two differ and the change goes through.
            if (on == source_.ViewOptionOn(output, i))
                return;
            source_.SetViewOption(output, i, on);
            UpdateAnnotations();
        });
        o.viewOptions.push_back(action);
    }
}

std::vector<QAction*> ResultsPresenter::PlotMenuActions(int output) const
{
    // at() throws for a number that is no output's, as callers outside the class may pass any.
    const Output& o = outputs_.at(static_cast<std::size_t>(output));
    // The order here is the menu's order. An output with two view options gets 4 + 2 + 5 = 11
    // items, one with none gets 9.
    std::vector<QAction*> actions = {o.copyGraph, o.copyData, keep_, forgetKept_};
    actions.insert(actions.end(), o.viewOptions.begin(), o.viewOptions.end());
    actions.insert(actions.end(), {o.saveGraph, o.saveData, o.printGraph, form_.ZoomMenu()->menuAction(), help_});
    return actions;
}

std::vector<QAction*> ResultsPresenter::TableMenuActions(int output) const
{
    const Output& o = outputs_.at(static_cast<std::size_t>(output));
    // These are the same action objects as in the plot's menu, so a state set for one menu holds
    // in the other.
    return {o.copyData, keep_, forgetKept_, o.saveData, form_.ZoomMenu()->menuAction(), help_};
}

void ResultsPresenter::UpdateActions(int output)
{
    const Output& o = outputs_[static_cast<std::size_t>(output)];
    const bool holdsRun = source_.Holds(output);
    for (QAction* action : {o.copyGraph, o.copyData, o.saveGraph, o.saveData, o.printGraph})
        action->setEnabled(holdsRun);
    // Keeping and forgetting concern whole runs, so these two states do not depend on the output.
    keep_->setEnabled(source_.CanKeep());
    forgetKept_->setEnabled(source_.HoldsKept());
    for (std::size_t i = 0; i < o.viewOptions.size(); ++i) {
        o.viewOptions[i]->setChecked(source_.ViewOptionOn(output, i));
        o.viewOptions[i]->setEnabled(source_.ViewOptionUsable(output, i));
    }
}

void ResultsPresenter::UpdateAnnotations()
{
    // The actions' enabled states are set when a menu opens: changing them
    // at every run would cost the run for nothing.
    for (int output = 0; output < static_cast<int>(outputs_.size()); ++output) {
        PictureBox* plot = outputs_[static_cast<std::size_t>(output)].widgets.plot;
        plot->SetLegend(source_.Legend(output, ResultsSource::LegendUse::Window));
        plot->setAccessibleDescription(QString::fromStdString(source_.Description(output)));
    }
}

void ResultsPresenter::FillPlotMenu(QMenu& menu, int output)
{
    // The states are brought up to date before the items are added. The menu does not take
    // ownership of the actions, so they outlive it and serve the next one.
    UpdateActions(output);
    for (QAction* action : PlotMenuActions(output))
        menu.addAction(action);
}

void ResultsPresenter::FillTableMenu(QMenu& menu, int output)
{
    UpdateActions(output);
    for (QAction* action : TableMenuActions(output))
        menu.addAction(action);
}

void ResultsPresenter::Keep()
{
    // Keep can be called without the menu, whose enabled state is only as fresh as its last
    // opening, so the condition is asked again.
    if (!source_.CanKeep())
        return;
    source_.Keep();
    // This comes after the source has changed, because the legends and descriptions are read back
    // from it.
    UpdateAnnotations();
}

void ResultsPresenter::ForgetKept()
{
    if (!source_.HoldsKept())
        return;
    source_.ForgetKept();
    UpdateAnnotations();
}

GraphPicture ResultsPresenter::Picture(int output) const
{
    const ResultsOutput& widgets = outputs_.at(static_cast<std::size_t>(output)).widgets;
    Figure figure;
    figure.plot = widgets.plot;
    figure.title = tr(program_.outputs.at(static_cast<std::size_t>(output)).title.data());
    figure.timeTitle = tr(source_.TimeTitle().c_str());
    figure.valueTitle = tr(program_.valueAxis.data());
    figure.steps = source_.PlotSteps();
    figure.legend = source_.Legend(output, ResultsSource::LegendUse::Figure);
    figure.caption = Caption(output);
    // The description is joined before the figure is moved from below, since its caption is gone
    // after that.
    const QString description = figure.caption.join(QLatin1Char('\n'));
    // The last value is twice the window's pixel ratio: 1 gives 2, 1.5 gives 3.
    return GraphPicture{std::move(figure),
                        QApplication::applicationName() + QStringLiteral(": ") + widgets.plot->accessibleName(),
                        description, 2 * form_.devicePixelRatioF()};
}

QStringList ResultsPresenter::Caption(int output) const
{
    QStringList caption;
    // Only the leading run of "# " lines counts: "# a", "# b", then a header row gives "a" and
    // "b", and a later "# " line is not reached. Empty text gives an empty caption.
    for (const QString& line : QString::fromStdString(source_.DataText(output)).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QStringLiteral("# ")))
            break;
        caption << line.mid(2);
    }
    return caption;
}

void ResultsPresenter::CopyGraph(int output)
{
    // The qualifier is needed: inside the class the plain name finds this method, not the free
    // function.
    if (source_.Holds(output))
        forms::CopyGraph(Picture(output));
}

void ResultsPresenter::SaveGraph(int output)
{
    // The result is ignored: it is false for a cancelled dialog as well as for a failed save.
    if (source_.Holds(output))
        SaveGraphAs(form_, Picture(output), outputs_[static_cast<std::size_t>(output)].widgets.fileName);
}

void ResultsPresenter::SaveData(int output)
{
    if (source_.Holds(output))
        SaveDataAs(form_, source_.DataText(output), outputs_[static_cast<std::size_t>(output)].widgets.fileName);
}

void ResultsPresenter::PrintGraph(int output)
{
    if (source_.Holds(output))
        PrintGraphAsked(form_, Picture(output), outputs_[static_cast<std::size_t>(output)].widgets.fileName);
}

void ResultsPresenter::CopyData(int output)
{
    if (source_.Holds(output))
        CopyText(source_.DataText(output));
}

std::optional<PictureBox::Readout> ResultsPresenter::ReadoutAt(int output, float x) const
{
    const ResultsOutput& widgets = outputs_[static_cast<std::size_t>(output)].widgets;
    // The width is read at every call, so the readout still fits the plot after a resize.
    return source_.ReadoutAt(output, x, widgets.plot->ScaleWidth());
}

} // namespace forms
