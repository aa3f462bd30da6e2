// SaveDialog: a typed name that names a folder (or ".." or nothing) is left
// to Qt's dialog, which opens the folder; any other is the file.
#include "savedialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace forms {

SaveDialog::SaveDialog(QWidget* parent, const QString& caption)
    : QFileDialog(parent, caption)
{
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // The program asks before a file is replaced, once its name is complete.
    setOption(QFileDialog::DontConfirmOverwrite);
    setIconProvider(&icons_);
}

void SaveDialog::accept()
{
    // Only Qt's own dialog has this line; a native one answers by itself.
    const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit || !edit->isVisible()) {
        QFileDialog::accept();
        return;
    }
    const QString text = edit->text();
    QString path = text;
    if (text == QStringLiteral("~") || text.startsWith(QStringLiteral("~/")))
        path = QDir::homePath() + text.mid(1);
    else if (QDir::isRelativePath(text))
        path = directory().absoluteFilePath(text);
    if (text.isEmpty() || text == QStringLiteral("..") || QFileInfo(path).isDir()) {
        QFileDialog::accept();
        return;
    }
    typed_ = path;
    QDialog::accept();
}

std::optional<QString> SaveDialog::ChosenFile() const
{
    if (typed_)
        return typed_;
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    return files.constFirst();
}

} // namespace forms
