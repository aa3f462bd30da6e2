// TsvDataFormat: the copied text as it is, lines ended by LF.
#include "forms/export/tsvdataformat.h"

#include <QIODevice>

namespace forms {

TsvDataFormat::TsvDataFormat()
    : DataFormat(QStringLiteral("Tab-separated text"), FilterText("Tab-separated text (*.tsv *.txt)"),
                 {QStringLiteral("tsv"), QStringLiteral("txt")})
{
}

bool TsvDataFormat::Write(QIODevice& device, const std::string& copiedData) const
{
    return device.write(copiedData.data(), static_cast<qint64>(copiedData.size()))
        == static_cast<qint64>(copiedData.size());
}

} // namespace forms
