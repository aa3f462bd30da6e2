// SVG: the graph as vectors, its labels as text in the window's fonts.
#pragma once

#include "forms/export/graphformat.h"

namespace forms {

class SvgGraphFormat : public GraphFormat {
public:
    SvgGraphFormat();
    bool Write(QIODevice& device, const GraphPicture& picture) const override;
};

} // namespace forms
