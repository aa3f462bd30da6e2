// Tab-separated text: exactly the text that Copy data puts on the clipboard.
#pragma once

#include "forms/export/dataformat.h"

namespace forms {

class TsvDataFormat : public DataFormat {
public:
    TsvDataFormat();
    bool Write(QIODevice& device, const std::string& copiedData) const override;
};

} // namespace forms
