// FileFormat and the choice of a format from a file name.
#include "forms/export/fileformat.h"

#include <QCoreApplication>

namespace forms {

FileFormat::FileFormat(QString name, QString filter, QStringList extensions)
    : name_(std::move(name))
    , filter_(std::move(filter))
    , extensions_(std::move(extensions))
{
}

// The dot is part of the match: with the extension csv, "run.CSV" is claimed but "runcsv" is not.
bool FileFormat::Claims(const QString& fileName) const
{
    for (const QString& extension : extensions_) {
        if (fileName.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

FormatChoice ChooseFormat(const QString& fileName, const std::vector<const FileFormat*>& formats,
                          const QString& selectedFilter)
{
    // The earliest format in the list wins if two claim the same extension, and the name comes
    // back unchanged.
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (formats[i]->Claims(fileName))
            return FormatChoice{i, fileName};
    }
    // Index 0 stands when no filter matches; of equal filters, the last one wins.
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (formats[i]->Filter() == selectedFilter)
            chosen = i;
    }
    // An unclaimed ending is kept: "run.dat" becomes "run.dat.csv" when csv is added. An empty
    // list makes at() throw, and the chosen format needs at least one extension.
    return FormatChoice{chosen, fileName + QLatin1Char('.') + formats.at(chosen)->Extensions().constFirst()};
}

QString FilterText(const char* filter)
{
    return QCoreApplication::translate("forms::FileFormat", filter);
}

QStringList Filters(const std::vector<const FileFormat*>& formats)
{
    QStringList filters;
    for (const FileFormat* format : formats)
        filters << format->Filter();
    return filters;
}

} // namespace forms
