// CsvDataFormat: the copied text field by field, its # lines as comments.
#include "forms/export/csvdataformat.h"

#include <QIODevice>

namespace forms {

namespace {

void AppendField(std::string& csv, std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        csv += field;
        return;
    }
    csv += '"';
    for (const char c : field) {
        if (c == '"')
            csv += '"';
        csv += c;
    }
    csv += '"';
}

void AppendRecord(std::string& csv, std::string_view line)
{
    // A # line is a comment line, written as it stands, which data tools
    // skip (pandas' comment='#', R's comment.char='#'); quoted, it would be
    // a record of its own to them.
    if (line.starts_with('#')) {
        csv += line;
    } else {
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            AppendField(csv, line.substr(start, tab - start));
            if (tab == std::string_view::npos)
                break;
            csv += ',';
            start = tab + 1;
        }
    }
    csv += "\r\n";
}

} // namespace

CsvDataFormat::CsvDataFormat()
    : DataFormat(QStringLiteral("CSV"), FilterText("CSV (*.csv)"), {QStringLiteral("csv")})
{
}

bool CsvDataFormat::Write(QIODevice& device, const std::string& copiedData) const
{
    const std::string csv = CsvText(copiedData);
    return device.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size());
}

std::string CsvText(const std::string& copiedData)
{
    std::string csv;
    const std::string_view text(copiedData);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        AppendRecord(csv, text.substr(start, end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return csv;
}

} // namespace forms
