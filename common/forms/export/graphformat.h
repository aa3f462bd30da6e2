// The formats a graph is saved in: each one a small class, all of them
// registered in GraphFormats, in the order the save dialog lists them.
#pragma once

#include "forms/export/fileformat.h"
#include "forms/figure.h"

#include <QString>

class QIODevice;

namespace forms {

// What a saved, printed or copied graph shows: the figure, the document's
// title, its description (the figure's caption, as one text) and the pixel
// ratio that images of it are drawn at.
struct GraphPicture {
    Figure figure;
    QString title;
    QString description;
    qreal pixelRatio = 2;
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
