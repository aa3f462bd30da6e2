// The ways a BRISEL run's results leave the window: "Copy graph" and
// "Copy data" in the plot's menu, "Copy data" in the table's menu, the
// readout under the pointer, and the plot's accessible description. It
// reads the window's record of the run and changes nothing in the window.
#pragma once

#include "runrecord.h"

#include "forms/picturebox.h"

#include <QRect>

#include <optional>
#include <string>

class QMenu;

namespace lifetable {

class LifeTableForm;

class LifeTableExport {
public:
    LifeTableExport(LifeTableForm& form, const RunRecord& record);

    // After a run, whenever the outputs are cleared, and when the time unit
    // under the plot changes.
    void ShowRecord();

    // The part of the window that "Copy graph" copies: the plot with the
    // labels that frame it.
    QRect FramedArea() const;

private:
    void FillPlotMenu(QMenu& menu);
    void FillTableMenu(QMenu& menu);
    void CopyGraph();
    void CopyData();
    std::optional<forms::PictureBox::Readout> ReadoutAt(float x) const;
    // As the label under the plot shows it.
    std::string TimeUnit() const;

    LifeTableForm& form_;
    const RunRecord& record_;
};

} // namespace lifetable
