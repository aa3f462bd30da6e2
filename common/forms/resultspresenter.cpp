// ResultsPresenter: the actions are made once, parented to the window, and
// added to each menu as it opens; their enabled state follows the record.
#include "resultspresenter.h"

#include "arearender.h"
#include "clipboard.h"
#include "form.h"
#include "textbox.h"

#include <QAction>
#include <QMenu>

namespace forms {

namespace {

// Window background around the framed controls, so that a pasted graph does
// not end at the edge of its labels.
constexpr int kMargin = 4;

} // namespace

ResultsPresenter::ResultsPresenter(Form& form, ResultsSource& source, std::vector<ResultsOutput> outputs)
    : form_(form)
    , source_(source)
{
    for (ResultsOutput& widgets : outputs)
        outputs_.push_back(Output{std::move(widgets), nullptr, nullptr});
    keep_ = MakeAction(QStringLiteral("&Keep this run"), [this] { Keep(); });
    forgetKept_ = MakeAction(QStringLiteral("&Forget kept runs"), [this] { ForgetKept(); });
    // Always enabled, on an empty plot too.
    help_ = MakeAction(QStringLiteral("&Help"), [this] { form_.ShowHelp(); });
    for (int output = 0; output < static_cast<int>(outputs_.size()); ++output) {
        MakeActions(output);
        const ResultsOutput& widgets = outputs_[static_cast<std::size_t>(output)].widgets;
        widgets.plot->OnContextMenu([this, output](QMenu& menu) { FillPlotMenu(menu, output); });
        widgets.plot->OnReadout([this, output](float x, float) { return ReadoutAt(output, x); });
        if (widgets.table)
            widgets.table->OnContextMenu([this, output](QMenu& menu) { FillTableMenu(menu, output); });
    }
    ShowRecord();
}

QAction* ResultsPresenter::MakeAction(const QString& text, std::function<void()> triggered)
{
    auto* action = new QAction(text, &form_);
    QObject::connect(action, &QAction::triggered, &form_, std::move(triggered));
    return action;
}

void ResultsPresenter::MakeActions(int output)
{
    Output& o = outputs_[static_cast<std::size_t>(output)];
    o.copyGraph = MakeAction(QStringLiteral("Copy &graph"), [this, output] { CopyGraph(output); });
    o.copyData = MakeAction(QStringLiteral("Copy &data"), [this, output] { CopyData(output); });
}

void ResultsPresenter::UpdateActions(int output)
{
    const Output& o = outputs_[static_cast<std::size_t>(output)];
    const bool holdsRun = source_.Holds(output);
    o.copyGraph->setEnabled(holdsRun);
    o.copyData->setEnabled(holdsRun);
    keep_->setEnabled(source_.CanKeep());
    forgetKept_->setEnabled(source_.HoldsKept());
}

void ResultsPresenter::ShowRecord()
{
    for (int output = 0; output < static_cast<int>(outputs_.size()); ++output) {
        UpdateActions(output);
        outputs_[static_cast<std::size_t>(output)].widgets.plot->setAccessibleDescription(
            QString::fromStdString(source_.Description(output)));
    }
}

QRect ResultsPresenter::FramedArea(int output) const
{
    const ResultsOutput& widgets = outputs_.at(static_cast<std::size_t>(output)).widgets;
    QRect area = widgets.plot->geometry();
    for (const QWidget* label : widgets.frame)
        area |= label->geometry();
    return area.adjusted(-kMargin, -kMargin, kMargin, kMargin) & form_.rect();
}

void ResultsPresenter::FillPlotMenu(QMenu& menu, int output)
{
    UpdateActions(output);
    const Output& o = outputs_[static_cast<std::size_t>(output)];
    menu.addAction(o.copyGraph);
    menu.addAction(o.copyData);
    menu.addAction(keep_);
    menu.addAction(forgetKept_);
    menu.addAction(help_);
}

void ResultsPresenter::FillTableMenu(QMenu& menu, int output)
{
    UpdateActions(output);
    menu.addAction(outputs_[static_cast<std::size_t>(output)].copyData);
    menu.addAction(keep_);
    menu.addAction(forgetKept_);
    menu.addAction(help_);
}

void ResultsPresenter::Keep()
{
    if (!source_.CanKeep())
        return;
    source_.Keep();
    ShowRecord();
}

void ResultsPresenter::ForgetKept()
{
    if (!source_.HoldsKept())
        return;
    source_.ForgetKept();
    ShowRecord();
}

void ResultsPresenter::CopyGraph(int output)
{
    if (source_.Holds(output))
        CopyImage(RenderArea(&form_, FramedArea(output), CopyPixelRatio(&form_)));
}

void ResultsPresenter::CopyData(int output)
{
    if (source_.Holds(output))
        CopyText(source_.DataText(output));
}

std::optional<PictureBox::Readout> ResultsPresenter::ReadoutAt(int output, float x) const
{
    const ResultsOutput& widgets = outputs_[static_cast<std::size_t>(output)].widgets;
    return source_.ReadoutAt(output, x, widgets.plot->ScaleWidth());
}

} // namespace forms
