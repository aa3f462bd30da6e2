// SaveGraphAs, SaveDataAs and PrintGraphAsked: dialog, format, sound writing.
#include "resultfiles.h"

#include "forms/export/dataformat.h"
#include "filesave.h"
#include "form.h"
#include "forms/export/graphprint.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace forms {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("forms::ResultFiles", text);
}

// The dialog, then the format that the chosen name and filter select. The
// question before a file is replaced comes once the name is complete, its
// extension added; declined, the dialog opens again on that name.
template <class Format>
std::optional<std::pair<const Format*, QString>> AskFile(Form& form, const QString& caption,
                                                         const std::vector<std::unique_ptr<Format>>& formats,
                                                         QString suggestedName)
{
    const std::vector<const FileFormat*> list = FormatList(formats);
    QString filter = list.front()->Filter();
    for (;;) {
        const std::optional<QString> name = form.AskSaveFileName(caption, suggestedName, Filters(list), &filter);
        if (!name)
            return std::nullopt;
        const FormatChoice choice = ChooseFormat(*name, list, filter);
        // A folder is no file to replace: its save fails with the reason.
        const QFileInfo target(choice.fileName);
        if (!target.exists() || target.isDir() || form.AskReplace(choice.fileName))
            return std::pair{formats[choice.format].get(), choice.fileName};
        suggestedName = target.fileName();
    }
}

} // namespace

QString SaveGraphAsText()
{
    return Tr("&Save graph as\u2026");
}

QString SaveDataAsText()
{
    return Tr("Save data &as\u2026");
}

QString PrintGraphText()
{
    return Tr("&Print graph\u2026");
}

bool SaveGraphAs(Form& form, const GraphPicture& picture, const QString& suggestedName)
{
    const auto formats = GraphFormats();
    const auto file = AskFile(form, Tr("Save graph as"), formats, suggestedName);
    return file
        && SaveFile(form, file->second, [&](QIODevice& device) { return file->first->Write(device, picture); });
}

bool SaveDataAs(Form& form, const std::string& copiedData, const QString& suggestedName)
{
    const auto formats = DataFormats();
    const auto file = AskFile(form, Tr("Save data as"), formats, suggestedName);
    return file
        && SaveFile(form, file->second, [&](QIODevice& device) { return file->first->Write(device, copiedData); });
}

bool PrintGraphAsked(Form& form, const GraphPicture& picture, const QString& suggestedName)
{
    QPrinter printer(QPrinter::HighResolution);
    // Qt's dialog makes its file name from the document's name; a name that
    // is set as the output file would also make printing to a file the
    // default over a real printer.
    const QString fileName = suggestedName + QStringLiteral(".pdf");
    printer.setDocName(fileName);
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(form.SaveStartPath(fileName));
    if (!form.AskPrint(printer))
        return false;
    // A print to a file is a save of a PDF: Qt's own PDF printer writes
    // buffered and reports a cut-off file on a full disk as printed.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        return SaveFile(form, printer.outputFileName(), [&](QIODevice& device) {
            return PrintGraphToPdf(device, printer, picture);
        });
    }
    if (PrintGraph(printer, printer.resolution(), picture))
        return true;
    form.ShowError(Tr("Could not print the graph."));
    return false;
}

} // namespace forms
