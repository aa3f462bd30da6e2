// What every file format offers the save dialog: a name, the filter text the
// dialog lists, and the extensions it claims. And the choice of a format from
// the name the user typed and the filter the dialog had selected.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace forms {

class FileFormat {
public:
    // extensions without the dot, the first one the one a name is given.
    FileFormat(QString name, QString filter, QStringList extensions);
    virtual ~FileFormat() = default;
    FileFormat(const FileFormat&) = delete;
    FileFormat& operator=(const FileFormat&) = delete;

    const QString& Name() const { return name_; }
    const QString& Filter() const { return filter_; }
    const QStringList& Extensions() const { return extensions_; }

    // Whether fileName ends in one of the extensions, in any case.
    bool Claims(const QString& fileName) const;

private:
    QString name_;
    QString filter_;
    QStringList extensions_;
};

struct FormatChoice {
    std::size_t format; // index into the formats
    QString fileName;
};

// A name ending in one of a format's extensions gets that format, whatever
// the filter; any other name gets the selected filter's format (the first
// format if no filter matches) with its extension added.
FormatChoice ChooseFormat(const QString& fileName, const std::vector<const FileFormat*>& formats,
                          const QString& selectedFilter);

template <class Format>
std::vector<const FileFormat*> FormatList(const std::vector<std::unique_ptr<Format>>& formats)
{
    std::vector<const FileFormat*> list;
    for (const auto& format : formats)
        list.push_back(format.get());
    return list;
}

QStringList Filters(const std::vector<const FileFormat*>& formats);

// A filter's text as the dialog shows it, in the user's language.
QString FilterText(const char* filter);

} // namespace forms
