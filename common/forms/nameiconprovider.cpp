// NameIconProvider: a file's type by its extension; folders, drives and links
// by what the file system says of them, which reads no content.
#include "nameiconprovider.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>

namespace forms {

QIcon NameIconProvider::icon(const QFileInfo& info) const
{
    if (info.isRoot())
        return icon(Drive);
    return icon(info.isDir() ? Folder : File);
}

QString NameIconProvider::type(const QFileInfo& info) const
{
    // The same words as Qt's provider, in its translation context.
    if (info.isRoot())
        return QGuiApplication::translate("QAbstractFileIconProvider", "Drive");
    if (info.isFile()) {
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }
    if (info.isDir())
        return QGuiApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms");
    if (info.isSymLink())
        return QGuiApplication::translate("QAbstractFileIconProvider", "Shortcut", "All other platforms");
    return QGuiApplication::translate("QAbstractFileIconProvider", "Unknown");
}

} // namespace forms
