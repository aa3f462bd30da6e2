// The save dialog where Qt draws its own (where the desktop offers no native
// one): entries told apart by their names alone, and the name typed taken
// whole. Qt's dialog reads a text with quotes in it as several names and
// keeps one of them ("my "best" run.csv" would save as "best.csv").
#pragma once

#include "nameiconprovider.h"

#include <QFileDialog>

#include <optional>

namespace forms {

class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget* parent, const QString& caption);

    // The file chosen: the text typed into Qt's own dialog as it stands,
    // within the folder shown, or what a native dialog gave.
    std::optional<QString> ChosenFile() const;

protected:
    void accept() override;

private:
    NameIconProvider icons_;
    std::optional<QString> typed_;
};

} // namespace forms
