/*
 * Wraps AtomicFileCore for paths held as text. The constructor converts the path to native bytes
 * and builds the core, and every step runs through Reporting, which turns the core's
 * AtomicFileFailure into an EInOutError that names the caller's path. WriteFileAtomically runs the
 * whole sequence: construct, write, commit.
 */
#include "platform/AtomicFile.h"

#include "platform/FilePath.h"
#include "platform/FileSystemError.h"

namespace {

// Runs a step of the core, raising its failure as the EInOutError that names the path.
template <class Step>
void Reporting(const QString& path, Step step)
{
    try {
        step();
    } catch (const AtomicFileFailure& failure) {
        // A target that is not a regular file carries no errno, so it gets its own text.
        if (failure.NotRegular)
            throw EInOutError::forPath(QStringLiteral("Cannot replace"), path, NotARegularFileText);
        throw EInOutError::fromErrno(QString::fromLatin1(failure.Action), path, failure.Error);
    }
}

} // namespace

AtomicFile::AtomicFile(const QString& path)
    : path_(path)
{
    const QByteArray native = NativePath(path);
    Reporting(path_, [&] { core_.emplace(std::string(native.constData(), std::size_t(native.size()))); });
}

void AtomicFile::write(QByteArrayView bytes)
{
    write(bytes.data(), std::size_t(bytes.size()));
}

void AtomicFile::write(const void* bytes, std::size_t size)
{
    Reporting(path_, [&] { core_->write(bytes, size); });
}

void AtomicFile::commit()
{
    Reporting(path_, [&] { core_->commit(); });
}

void WriteFileAtomically(const QString& path, QByteArrayView bytes)
{
    AtomicFile file(path);
    file.write(bytes);
    file.commit();
}
