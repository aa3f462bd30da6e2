// PDF: one page exactly the size of the framed graph, in vectors.
#pragma once

#include "forms/export/graphformat.h"

namespace forms {

class PdfGraphFormat : public GraphFormat {
public:
    PdfGraphFormat();
    bool Write(QIODevice& device, const GraphPicture& picture) const override;
};

} // namespace forms
