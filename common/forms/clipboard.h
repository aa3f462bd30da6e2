// What leaves the programs through the clipboard: text, and graphs offered
// as PNG, as SVG and as Qt's own image type.
#pragma once

#include <string>

namespace forms {

struct GraphPicture;

void CopyText(const std::string& text);
// The graph's figure drawn at its pixel ratio for the image and the PNG, and
// as vectors for the SVG, all on one copy.
void CopyGraph(const GraphPicture& picture);

} // namespace forms
