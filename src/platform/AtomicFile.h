#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Writes a file so that it is never seen half-written: the bytes go to a temporary file
// beside the target, which replaces the target (rename) only in commit(), after every byte
// has been written and flushed to the disk. An AtomicFile destroyed without a successful
// commit() removes its temporary file and leaves any earlier file of that name exactly as
// it was. A target that is a symbolic link is replaced where the link points.
//
// Every failure raises EInOutError with the system's description. (QSaveFile is not used:
// Qt 6.4's commit() reports success when a full disk refused the buffered bytes.)
class AtomicFile
{
public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void write(QByteArrayView bytes);
    void commit();

private:
    [[noreturn]] void fail(const QString& action, int errorNumber);
    void discard();

    QString path_;       // as the caller named it, for messages
    QByteArray target_;  // the file that is replaced
    QByteArray temporary_;
    int fd_ = -1;
};

// Replaces the file at path with bytes, atomically as above.
void WriteFileAtomically(const QString& path, QByteArrayView bytes);
