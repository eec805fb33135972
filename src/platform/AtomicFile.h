#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

class NameGuard;

// Writes a file so that it is never seen half-written and nothing is left behind: the bytes
// go to an unnamed file in the target's folder (O_TMPFILE), which gets its name only in
// commit(), after every byte has been written and flushed to the disk: linked in as the
// target when there is none, else linked under a hidden name and renamed over the target at
// once, while a NameGuard stands ready to remove the hidden name should the process be
// killed between the two. A kill at any moment thus leaves the earlier file or the new one,
// and nothing else. Where the file system offers no unnamed files (or /proc, through which
// an unnamed file is linked, is missing), a hidden named temporary file beside the target
// takes its place, made by a NameGuard's watcher and so watched from the moment it exists.
// An AtomicFile
// destroyed without a successful commit() leaves any earlier file exactly as it was and
// removes what it made.
//
// Only a regular file is replaced. A symbolic link is followed to the file it names (and a
// link that names nothing to the file it would create); a folder, a device, a FIFO or a
// socket at the target, or a chain of links that does not end, is refused before anything
// is written, and the node stays as it was. The target is looked at again right before it
// is replaced.
//
// Every failure raises EInOutError with the path as the caller named it and the system's
// description. (QSaveFile is not used: Qt 6.4's commit() reports success when a full disk
// refused the buffered bytes.)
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
    [[noreturn]] void refuse(int resolution);
    void discard();

    QString path_;         // as the caller named it, for messages
    QByteArray native_;    // the same, as the system takes it
    QByteArray folder_;    // the folder of the file that is replaced
    QByteArray temporary_; // the named temporary file, while there is one
    std::unique_ptr<NameGuard> guard_; // removes that name should the process end
    int fd_ = -1;
};

// Replaces the file at path with bytes, atomically as above.
void WriteFileAtomically(const QString& path, QByteArrayView bytes);
