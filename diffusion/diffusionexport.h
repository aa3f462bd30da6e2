// The ways a QUORDA run's results leave the window: "Copy graph" and
// "Copy data" in the plots' menus, "Copy data" in the tables' menus, the
// readout under the pointer, and the plots' accessible descriptions. It
// reads the window's record of the run and changes nothing in the window.
#pragma once

#include "runrecord.h"

#include "forms/picturebox.h"

#include <QRect>

#include <optional>

class DiffusionForm;
class QMenu;

class DiffusionExport {
public:
    DiffusionExport(DiffusionForm& form, const RunRecord& record);

    // After a run, and whenever the outputs are cleared.
    void ShowRecord();

    // The part of the window that "Copy graph" copies for an output: its
    // plot with the labels that frame it.
    QRect FramedArea(int output) const;

private:
    void FillPlotMenu(QMenu& menu, int output);
    void FillTableMenu(QMenu& menu, int output);
    void CopyGraph(int output);
    void CopyData(int output);
    std::optional<forms::PictureBox::Readout> ReadoutAt(int output, float x) const;

    DiffusionForm& form_;
    const RunRecord& record_;
};
