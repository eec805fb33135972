#pragma once

#include "platform/AtomicFileCore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// An AtomicFileCore (see there) for a path held as text (FilePath.h): the file is never seen
// half-written and nothing is left behind. Every failure raises EInOutError with the path as
// the caller named it and the system's description. (QSaveFile is not used: Qt 6.4's
// commit() reports success when a full disk refused the buffered bytes.)
class AtomicFile
{
public:
    explicit AtomicFile(const QString& path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void write(QByteArrayView bytes);
    void write(const void* bytes, std::size_t size);
    void commit();

private:
    QString path_; // as the caller named it, for messages
    std::optional<AtomicFileCore> core_;
};

// Replaces the file at path with bytes, atomically as above.
void WriteFileAtomically(const QString& path, QByteArrayView bytes);
