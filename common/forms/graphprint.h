// Printing a graph: drawn as Copy graph draws it, in vectors, scaled to fit
// the page with its proportions kept, with one line of text under it.
#pragma once

#include "graphformat.h"

class QPrinter;

namespace forms {

// False if the printer could not be started.
bool PrintGraph(QPrinter& printer, const GraphPicture& picture, const QString& captionLine);

} // namespace forms
