// Writing a file soundly: through QSaveFile, unbuffered and behind a
// CheckedDevice, so that it appears whole or not at all and an existing file
// is replaced only once every byte of the new one is written. A failure is
// shown to the user with the file's path and the system's reason, and leaves
// nothing behind.
#pragma once

#include <QString>

#include <functional>

class QIODevice;

namespace forms {

class Form;

// write fills the device and says whether it could; false from it, like any
// failure of the file, keeps the old file as it was.
using FileWriter = std::function<bool(QIODevice&)>;
bool SaveFile(Form& form, const QString& path, const FileWriter& write);

// The message for a file that could not be written.
QString SaveFailedText(const QString& path, const QString& reason);

} // namespace forms
