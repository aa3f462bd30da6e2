// SaveFile: QSaveFile's open, write and commit, each failure reported once.
#include "filesave.h"

#include "form.h"

#include <QDir>
#include <QSaveFile>

namespace forms {

QString SaveFailedText(const QString& path, const QString& reason)
{
    return QStringLiteral("Could not save %1:\n%2").arg(QDir::toNativeSeparators(path), reason);
}

bool SaveFile(Form& form, const QString& path, const FileWriter& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        form.ShowError(SaveFailedText(path, file.errorString()));
        return false;
    }
    if (!write(file)) {
        // A write error of the device has the system's reason; a document
        // that could not be drawn has none of its own.
        const QString reason = file.error() != QFileDevice::NoError
            ? file.errorString()
            : QStringLiteral("The document could not be made.");
        file.cancelWriting();
        form.ShowError(SaveFailedText(path, reason));
        return false;
    }
    if (!file.commit()) {
        form.ShowError(SaveFailedText(path, file.errorString()));
        return false;
    }
    return true;
}

} // namespace forms
