// The one place where data formats are registered.
#include "forms/export/dataformat.h"

#include "forms/export/csvdataformat.h"
#include "forms/export/tsvdataformat.h"

namespace forms {

std::vector<std::unique_ptr<DataFormat>> DataFormats()
{
    std::vector<std::unique_ptr<DataFormat>> formats;
    formats.push_back(std::make_unique<CsvDataFormat>());
    formats.push_back(std::make_unique<TsvDataFormat>());
    return formats;
}

} // namespace forms
