// Printing a graph: the figure that Copy graph draws, in vectors, scaled to
// the page's width (or its height, if that is less) with its proportions
// kept, at the top of the page. A print to a PDF file is drawn the same way
// by a QPdfWriter into the file writer that saving uses, with the printer's
// page layout and resolution.
#pragma once

#include "forms/export/graphformat.h"

class QPagedPaintDevice;
class QPrinter;

namespace forms {

// Onto the page of a printer or a PDF writer of that resolution; false if
// the device could not be started.
bool PrintGraph(QPagedPaintDevice& device, int resolution, const GraphPicture& picture);

// The page that printer would print, as a PDF document into device.
bool PrintGraphToPdf(QIODevice& device, const QPrinter& printer, const GraphPicture& picture);

} // namespace forms
