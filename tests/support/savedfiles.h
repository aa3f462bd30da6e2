// Reading the files that a window saves or prints: the shapes of an SVG, the
// pages of a PDF (through poppler's tools, when installed), the records of a
// CSV or tab-separated file, and the files a folder holds.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtTest>

#include <optional>
#include <utility>

namespace savedfiles {

struct SvgShapes {
    // Per stroke colour, the number of points of each solid polyline in it,
    // and of each dashed one.
    QMap<QString, QList<int>> polylines;
    QMap<QString, QList<int>> dashed;
    QStringList texts;
    int images = 0;
};

inline SvgShapes ReadSvg(const QByteArray& svg)
{
    SvgShapes shapes;
    QXmlStreamReader xml(svg);
    // The stroke and whether it is dashed, as each group sets them.
    QList<std::pair<QString, bool>> strokes{{QStringLiteral("black"), false}};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("g"))
            strokes.removeLast();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString stroke = attributes.hasAttribute(QLatin1String("stroke"))
            ? attributes.value(QLatin1String("stroke")).toString()
            : strokes.last().first;
        const bool dashed = attributes.hasAttribute(QLatin1String("stroke-dasharray"))
            ? attributes.value(QLatin1String("stroke-dasharray")) != QLatin1String("none")
            : strokes.last().second;
        if (xml.name() == QLatin1String("g")) {
            strokes << std::pair{stroke, dashed};
        } else if (xml.name() == QLatin1String("polyline")) {
            const QString points = attributes.value(QLatin1String("points")).toString();
            (dashed ? shapes.dashed : shapes.polylines)[stroke]
                << int(points.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
        } else if (xml.name() == QLatin1String("text")) {
            shapes.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (xml.name() == QLatin1String("image")) {
            ++shapes.images;
        }
    }
    if (xml.hasError())
        qWarning("SVG: %s", qPrintable(xml.errorString()));
    return shapes;
}

// A tool's standard output, or none when the tool is not installed.
inline std::optional<QString> ToolOutput(const QString& program, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfPages {
    int count = 0;
    QSizeF points;
};

inline std::optional<PdfPages> PdfInfo(const QString& path)
{
    const auto info = ToolOutput(QStringLiteral("pdfinfo"), {path});
    if (!info)
        return std::nullopt;
    PdfPages pages;
    const auto count = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(*info);
    if (count.hasMatch())
        pages.count = count.captured(1).toInt();
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(*info);
    if (size.hasMatch())
        pages.points = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return pages;
}

// RFC 4180: records of fields, quoted fields with doubled quotes, CR LF
// between records. A line that starts with # is a comment line, as data
// tools read it (pandas' comment='#', R's comment.char='#'): it is given as
// a record of one field, the line as it stands.
inline std::optional<QList<QStringList>> ReadCsv(const QString& csv)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool afterQuote = false;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv[i];
        if (record.isEmpty() && field.isEmpty() && !quoted && !afterQuote && c == QLatin1Char('#')) {
            const qsizetype end = csv.indexOf(QStringLiteral("\r\n"), i);
            if (end < 0)
                return std::nullopt;
            records << QStringList{csv.mid(i, end - i)};
            i = end + 1;
            continue;
        }
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < csv.size() && csv[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
                afterQuote = true;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            if (!field.isEmpty() || afterQuote)
                return std::nullopt; // a quote inside an unquoted field
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
            afterQuote = false;
        } else if (c == QLatin1Char('\r') && i + 1 < csv.size() && csv[i + 1] == QLatin1Char('\n')) {
            record << field;
            records << record;
            record.clear();
            field.clear();
            afterQuote = false;
            ++i;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || afterQuote) {
            return std::nullopt; // a bare line end, or text after a closing quote
        } else {
            field += c;
        }
    }
    if (quoted || !field.isEmpty() || !record.isEmpty())
        return std::nullopt; // the last record not ended by CR LF
    return records;
}

// Tab-separated text, every line ended by LF alone.
inline std::optional<QList<QStringList>> ReadTsv(const QByteArray& bytes)
{
    if (!bytes.endsWith('\n') || bytes.contains('\r'))
        return std::nullopt;
    QList<QStringList> records;
    for (const QString& line : QString::fromUtf8(bytes.chopped(1)).split(QLatin1Char('\n')))
        records << line.split(QLatin1Char('\t'));
    return records;
}

// The files in a folder, recursively, hidden ones too.
inline QStringList FilesIn(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry under a folder with what it is: a folder, a link and its
// target, or a file and its bytes; to show that nothing changed.
inline QStringList FolderState(const QString& folder)
{
    QStringList state;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        if (entry.isSymLink())
            state << name + QStringLiteral(" -> ") + entry.symLinkTarget();
        else if (entry.isDir())
            state << name + QStringLiteral("/");
        else
            state << name + QStringLiteral(": ") + QString::fromLatin1(ReadAll(entry.filePath()).toBase64());
    }
    state.sort();
    return state;
}

inline void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace savedfiles
