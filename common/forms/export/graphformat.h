// The formats a graph is saved in: each one a small class, all of them
// registered in GraphFormats, in the order the save dialog lists them.
#pragma once

#include "forms/export/fileformat.h"

#include <QRect>
#include <QString>

class QIODevice;
class QWidget;

namespace forms {

// What a saved, printed or copied graph shows: the area of a window (in its
// coordinates) with the controls and plots in it, and the document's title.
struct GraphPicture {
    QWidget* window = nullptr;
    QRect area;
    QString title;
    QString description;
};

class GraphFormat : public FileFormat {
public:
    using FileFormat::FileFormat;
    // The whole document into device; false if it could not be made.
    virtual bool Write(QIODevice& device, const GraphPicture& picture) const = 0;
};

// SVG, PDF, PNG.
std::vector<std::unique_ptr<GraphFormat>> GraphFormats();

} // namespace forms
