// SaveFile: QSaveFile's open, the checked writes and commit, each failure
// reported once.
#include "filesave.h"

#include "checkeddevice.h"
#include "form.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace forms {

QString SaveFailedText(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("forms::SaveFile", "Could not save %1:\n%2").arg(QDir::toNativeSeparators(path), reason);
}

bool SaveFile(Form& form, const QString& path, const FileWriter& write)
{
    QSaveFile file(path);
    // Buffered, QSaveFile takes a short write for a whole one and commits a
    // cut-off file on a full disk.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        form.ShowError(SaveFailedText(path, file.errorString()));
        return false;
    }
    CheckedDevice device(file);
    const bool made = write(device);
    if (device.Failed() || !made) {
        // A document that could not be drawn has no reason of the system's.
        const QString reason = device.Failed() ? device.Reason()
                                               : QCoreApplication::translate("forms::SaveFile", "The document could not be made.");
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
