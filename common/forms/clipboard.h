// What leaves the programs through the clipboard: text, and images offered
// both as PNG and as Qt's own image type.
#pragma once

#include <string>

class QImage;

namespace forms {

void CopyText(const std::string& text);
void CopyImage(const QImage& image);

} // namespace forms
