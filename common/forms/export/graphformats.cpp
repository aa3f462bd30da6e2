// The one place where graph formats are registered.
#include "forms/export/graphformat.h"

#include "forms/export/pdfgraphformat.h"
#include "forms/export/pnggraphformat.h"
#include "forms/export/svggraphformat.h"

namespace forms {

// The order matters beyond the dialog's list: ChooseFormat returns an index into it and falls back
// to the first entry. Pointers from FormatList last only while this vector lives.
std::vector<std::unique_ptr<GraphFormat>> GraphFormats()
{
    std::vector<std::unique_ptr<GraphFormat>> formats;
    formats.push_back(std::make_unique<SvgGraphFormat>());
    formats.push_back(std::make_unique<PdfGraphFormat>());
    formats.push_back(std::make_unique<PngGraphFormat>());
    return formats;
}

} // namespace forms
