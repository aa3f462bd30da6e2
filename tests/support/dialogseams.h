// Answers a window's save and print dialogs as a user would, through the
// window's seams, and records what each dialog was asked.
#pragma once

#include "forms/form.h"

#include <QPrinter>
#include <QString>
#include <QStringList>

#include <optional>

namespace dialogseams {

struct SaveDialog {
    // What the user types; none: Cancel.
    std::optional<QString> answer;
    // The filter the user picks; empty: the one selected at the start.
    QString pick;
    // The answer to the question before an existing file is replaced.
    bool replace = true;

    int asked = 0;
    QString caption;
    QString start;
    QStringList filters;
    QString selected; // at the start
    QStringList questions;

    void Install(forms::Form& form)
    {
        form.SetSaveFileNameSeam([this](const QString& c, const QString& s, const QStringList& f, QString* filter) {
            ++asked;
            caption = c;
            start = s;
            filters = f;
            selected = filter ? *filter : QString();
            if (filter && !pick.isEmpty())
                *filter = pick;
            return answer;
        });
        form.SetQuestionSeam([this](const QString& question) {
            questions << question;
            return replace;
        });
    }
};

// The print dialog, with a PDF file chosen as the printer.
struct PrintDialog {
    QString path;
    bool accept = true;
    int asked = 0;

    void Install(forms::Form& form)
    {
        form.SetPrintSeam([this](QPrinter& printer) {
            ++asked;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return accept;
        });
    }
};

} // namespace dialogseams
