// CheckedDevice: a write reaches the target whole or the device fails for good.
#include "checkeddevice.h"

#include <QCoreApplication>

namespace forms {

CheckedDevice::CheckedDevice(QIODevice& target)
    : target_(target)
{
    // Unbuffered: a write must reach the target before it is reported done.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 CheckedDevice::readData(char*, qint64)
{
    return -1;
}

qint64 CheckedDevice::writeData(const char* data, qint64 size)
{
    if (failed_)
        return -1;
    qint64 written = 0;
    while (written < size) {
        const qint64 part = target_.write(data + written, size - written);
        if (part <= 0) {
            Fail();
            return -1;
        }
        written += part;
    }
    return size;
}

void CheckedDevice::Fail()
{
    failed_ = true;
    reason_ = target_.errorString();
    // A target that failed without saying why still must not read as fine.
    if (reason_.isEmpty() || reason_ == QCoreApplication::translate("QIODevice", "Unknown error"))
        reason_ = QCoreApplication::translate("forms::CheckedDevice", "The file could not be written.");
    setErrorString(reason_);
}

} // namespace forms
