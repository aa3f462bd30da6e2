// PNG: the image that Copy graph puts on the clipboard.
#pragma once

#include "forms/export/graphformat.h"

namespace forms {

class PngGraphFormat : public GraphFormat {
public:
    PngGraphFormat();
    bool Write(QIODevice& device, const GraphPicture& picture) const override;
};

} // namespace forms
