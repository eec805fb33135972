#include "platform/AtomicFile.h"

#include "platform/FilePath.h"
#include "platform/FileSystemError.h"

AtomicFile::AtomicFile(const QString& path)
    : path_(path)
{
    const QByteArray native = NativePath(path);
    try {
        core_.emplace(std::string(native.constData(), std::size_t(native.size())));
    } catch (const AtomicFileFailure& failure) {
        fail(failure);
    }
}

void AtomicFile::write(QByteArrayView bytes)
{
    write(bytes.data(), std::size_t(bytes.size()));
}

void AtomicFile::write(const void* bytes, std::size_t size)
{
    try {
        core_->write(bytes, size);
    } catch (const AtomicFileFailure& failure) {
        fail(failure);
    }
}

void AtomicFile::commit()
{
    try {
        core_->commit();
    } catch (const AtomicFileFailure& failure) {
        fail(failure);
    }
}

void AtomicFile::fail(const AtomicFileFailure& failure) const
{
    if (failure.NotRegular)
        throw EInOutError::forPath(QStringLiteral("Cannot replace"), path_, NotARegularFileText);
    throw EInOutError::fromErrno(QString::fromLatin1(failure.Action), path_, failure.Error);
}

void WriteFileAtomically(const QString& path, QByteArrayView bytes)
{
    AtomicFile file(path);
    file.write(bytes);
    file.commit();
}
