// The one place where graph formats are registered.
#include "graphformat.h"

#include "pdfgraphformat.h"
#include "pnggraphformat.h"
#include "svggraphformat.h"

namespace forms {

std::vector<std::unique_ptr<GraphFormat>> GraphFormats()
{
    std::vector<std::unique_ptr<GraphFormat>> formats;
    formats.push_back(std::make_unique<SvgGraphFormat>());
    formats.push_back(std::make_unique<PdfGraphFormat>());
    formats.push_back(std::make_unique<PngGraphFormat>());
    return formats;
}

} // namespace forms
