// The icons and type names of the file dialog's entries, told by their names
// alone. Qt's own provider reads a file's first bytes to tell its type, and a
// read of a file that never ends (an entry of /proc such as kmsg) would hang
// the dialog, and the program with it, for good.
#pragma once

#include <QFileIconProvider>

namespace forms {

class NameIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

} // namespace forms
