// CSV after RFC 4180: comma-separated, a decimal point, lines ended by CR LF;
// the # lines of the copied data are comment lines, as they stand.
#pragma once

#include "forms/export/dataformat.h"

namespace forms {

class CsvDataFormat : public DataFormat {
public:
    CsvDataFormat();
    bool Write(QIODevice& device, const std::string& copiedData) const override;
};

// Each line of the copied text is a record and each tab-separated column a
// field, except a "#" line, which is one field whole. A field holding a
// comma, a double quote, CR or LF is quoted, its quotes doubled.
std::string CsvText(const std::string& copiedData);

} // namespace forms
