// The formats a table's data is saved in: each one a small class converting
// the text that Copy data puts on the clipboard (tab-separated, lines ended
// by LF, its "#" lines included), all of them registered in DataFormats.
#pragma once

#include "forms/export/fileformat.h"

#include <string>

class QIODevice;

namespace forms {

class DataFormat : public FileFormat {
public:
    using FileFormat::FileFormat;
    virtual bool Write(QIODevice& device, const std::string& copiedData) const = 0;
};

// CSV, tab-separated text.
std::vector<std::unique_ptr<DataFormat>> DataFormats();

} // namespace forms
