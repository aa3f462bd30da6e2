// Menus, copies, readout and descriptions of the QUORDA window.
#include "diffusionexport.h"

#include "diffusionform.h"
#include "generationreport.h"
#include "runtexts.h"

#include "forms/arearender.h"
#include "forms/clipboard.h"

#include <QMenu>

#include <array>

namespace {

// The labels around each plot: its vertical axis (top, title, foot) and the
// labels under it (0, the plot's title, the number of generations).
constexpr std::array<std::array<std::int16_t, 6>, 2> kFrameLabels = {{{4, 20, 2, 21, 22, 23}, {5, 24, 3, 25, 26, 27}}};

// Window background around the framed controls, so that a pasted graph does
// not end at the edge of its labels.
constexpr int kMargin = 4;

} // namespace

// Hooks the menus and the readout onto each plot and table, then gives the plots descriptions of
// the record as it stands. The handlers capture this, so the object has to stay at one address for
// as long as the controls can call them.
DiffusionExport::DiffusionExport(DiffusionForm& form, const RunRecord& record)
    : form_(form)
    , record_(record)
{
    for (int output = 0; output < RunRecord::kOutputs; ++output) {
        const auto k = static_cast<std::int16_t>(output);
        form_.Plot(k)->OnContextMenu([this, output](QMenu& menu) { FillPlotMenu(menu, output); });
        form_.Plot(k)->OnReadout([this, output](float x, float) { return ReadoutAt(output, x); });
        form_.Table(k)->OnContextMenu([this, output](QMenu& menu) { FillTableMenu(menu, output); });
    }
    ShowRecord();
}

// A description is text handed to the plot and does not follow the record by itself, which is why
// a changed record needs another call.
void DiffusionExport::ShowRecord()
{
    for (int output = 0; output < RunRecord::kOutputs; ++output)
        form_.Plot(static_cast<std::int16_t>(output))
            ->setAccessibleDescription(QString::fromStdString(PlotDescription(record_, output)));
}

QRect DiffusionExport::FramedArea(int output) const
{
    QRect area = form_.Plot(static_cast<std::int16_t>(output))->geometry();
    for (const std::int16_t label : kFrameLabels.at(static_cast<std::size_t>(output)))
        area |= form_.Lab(label)->geometry();
    // The margin is added before the cut to the window's own rectangle, so a frame close to the
    // window's edge gets less than 4 pixels there instead of reaching outside.
    return area.adjusted(-kMargin, -kMargin, kMargin, kMargin) & form_.rect();
}

void DiffusionExport::FillPlotMenu(QMenu& menu, int output)
{
    // Read while the menu is being filled, so the entries go by the record of that moment; an
    // output without a run shows them disabled.
    const bool holdsRun = record_.Holds(output);
    menu.addAction(QStringLiteral("Copy &graph"), [this, output] { CopyGraph(output); })->setEnabled(holdsRun);
    menu.addAction(QStringLiteral("Copy &data"), [this, output] { CopyData(output); })->setEnabled(holdsRun);
}

void DiffusionExport::FillTableMenu(QMenu& menu, int output)
{
    menu.addAction(QStringLiteral("Copy &data"), [this, output] { CopyData(output); })
        ->setEnabled(record_.Holds(output));
}

void DiffusionExport::CopyGraph(int output)
{
    forms::CopyImage(forms::RenderArea(&form_, FramedArea(output), forms::CopyPixelRatio(&form_)));
}

void DiffusionExport::CopyData(int output)
{
    forms::CopyText(RunDataText(record_, output));
}

std::optional<forms::PictureBox::Readout> DiffusionExport::ReadoutAt(int output, float x) const
{
    const float w = form_.Plot(static_cast<std::int16_t>(output))->ScaleWidth();
    const auto nearest = NearestGeneration(record_, output, x, w);
    if (!nearest)
        return std::nullopt;
    // nearest is a position in the output's list, not a generation number; the number comes from
    // the values found there.
    const GenerationValues& values = record_.Generations(output)[*nearest];
    // The x returned is the generation's own, not the pointer's. ReportGeneration draws with the
    // same PlotX, so the readout sits on a point of the curve.
    return forms::PictureBox::Readout{PlotX(values.generation, w, record_.GenerationCount()), ReadoutText(values)};
}
