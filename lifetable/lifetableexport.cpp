// Menus, copies, readout and description of the BRISEL window.
#include "lifetableexport.h"

#include "entryrules.h"
#include "lifetableform.h"
#include "lifetablereport.h"
#include "runtexts.h"

#include "forms/arearender.h"
#include "forms/clipboard.h"

#include <QMenu>

#include <array>

namespace lifetable {

namespace {

// The labels around the plot: the survivors axis (1, its title, 0) and the
// labels under it (0, the time unit, the length).
constexpr std::array<std::int16_t, 6> kFrameLabels = {30, 31, 32, 33, 34, 35};
constexpr std::int16_t kTimeUnitLabel = 34;

// Window background around the framed controls, so that a pasted graph does
// not end at the edge of its labels.
constexpr int kMargin = 4;

} // namespace

LifeTableExport::LifeTableExport(LifeTableForm& form, const RunRecord& record)
    : form_(form)
    , record_(record)
{
    form_.PictBox()->OnContextMenu([this](QMenu& menu) { FillPlotMenu(menu); });
    form_.PictBox()->OnReadout([this](float x, float) { return ReadoutAt(x); });
    form_.DispTxt()->OnContextMenu([this](QMenu& menu) { FillTableMenu(menu); });
    // The description names the unit that the label under the plot shows.
    for (std::int16_t i = 0; i < kTimeUnitCount; ++i)
        QObject::connect(form_.Option1(i), &QRadioButton::toggled, &form_, [this] { ShowRecord(); });
    ShowRecord();
}

void LifeTableExport::ShowRecord()
{
    form_.PictBox()->setAccessibleDescription(QString::fromStdString(PlotDescription(record_, TimeUnit())));
}

QRect LifeTableExport::FramedArea() const
{
    QRect area = form_.PictBox()->geometry();
    for (const std::int16_t label : kFrameLabels)
        area |= form_.Lab(label)->geometry();
    return area.adjusted(-kMargin, -kMargin, kMargin, kMargin) & form_.rect();
}

void LifeTableExport::FillPlotMenu(QMenu& menu)
{
    const bool holdsRun = record_.Holds();
    menu.addAction(QStringLiteral("Copy &graph"), [this] { CopyGraph(); })->setEnabled(holdsRun);
    menu.addAction(QStringLiteral("Copy &data"), [this] { CopyData(); })->setEnabled(holdsRun);
}

void LifeTableExport::FillTableMenu(QMenu& menu)
{
    menu.addAction(QStringLiteral("Copy &data"), [this] { CopyData(); })->setEnabled(record_.Holds());
}

void LifeTableExport::CopyGraph()
{
    forms::CopyImage(forms::RenderArea(&form_, FramedArea(), forms::CopyPixelRatio(&form_)));
}

void LifeTableExport::CopyData()
{
    forms::CopyText(RunDataText(record_, TimeUnit()));
}

std::optional<forms::PictureBox::Readout> LifeTableExport::ReadoutAt(float x) const
{
    const float w = form_.PictBox()->ScaleWidth();
    const auto nearest = NearestStep(record_, x, w);
    if (!nearest)
        return std::nullopt;
    const std::int16_t step = record_.Steps()[*nearest].step;
    return forms::PictureBox::Readout{static_cast<float>(StepX(step, record_.Values().simulationLength, w)),
                                      ReadoutText(record_, *nearest, TimeUnit())};
}

std::string LifeTableExport::TimeUnit() const
{
    return form_.Lab(kTimeUnitLabel)->Caption();
}

} // namespace lifetable
