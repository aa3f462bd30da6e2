// A small file system that is full, as a hostile user fills a disk: a tmpfs
// of 16 kB mounted in a temporary folder (which takes root and a system that
// lets a test mount), holding an old file and a filler, with one page of
// room left, so that a new file longer than a page is cut short by the
// system and then refused with "No space left on device".
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <unistd.h>

namespace fulldisk {

constexpr int kPage = 4096;

class FullDisk {
public:
    // Why the disk could not be made; empty once it is mounted.
    QString problem;

    FullDisk()
    {
        if (::geteuid() != 0) {
            problem = QStringLiteral("not root: no tmpfs can be mounted to fill");
            return;
        }
        if (!folder_.isValid() || QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                                                QStringLiteral("-o"), QStringLiteral("size=16k"),
                                                                                QStringLiteral("tmpfs"), folder_.path()})
                != 0) {
            problem = QStringLiteral("mount -t tmpfs was refused here");
            return;
        }
        mounted_ = true;
    }
    ~FullDisk()
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {folder_.path()});
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    QString Path(const QString& name) const { return QDir(folder_.path()).filePath(name); }

    // The old file, then a filler that leaves one page free.
    bool Fill(const QString& oldName, const QByteArray& old)
    {
        return Write(Path(oldName), old) && Write(Path(QStringLiteral("filler")), QByteArray(2 * kPage, 'f'));
    }

    QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

private:
    static bool Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    }

    QTemporaryDir folder_;
    bool mounted_ = false;
};

} // namespace fulldisk
