// A device that passes every write on to another device whole, or fails:
// a short write is written again from where it stopped, so that a full disk
// answers with its own error, and the first failure is kept. Every file the
// programs write goes through one, since the writers that fill it (Qt's SVG
// generator, image writer and PDF engine) look no further than their own
// calls and would report a cut-off file as written.
#pragma once

#include <QIODevice>
#include <QString>

namespace forms {

class CheckedDevice : public QIODevice {
public:
    // target must be open for writing and outlive this device, which opens
    // itself for writing.
    explicit CheckedDevice(QIODevice& target);

    bool Failed() const { return failed_; }
    // The target's reason for the first failure, the system's own where the
    // target is a file ("No space left on device").
    const QString& Reason() const { return reason_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void Fail();

    QIODevice& target_;
    bool failed_ = false;
    QString reason_;
};

} // namespace forms
