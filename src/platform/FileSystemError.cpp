/*
 * Builds EInOutError values. forPath shows the path through DisplayPath in the message and keeps
 * both the path and the reason, and fromErrno takes the reason from strerror, decoded from the
 * local 8-bit encoding.
 */
#include "platform/FileSystemError.h"

#include "platform/FilePath.h"

#include <cstring>

EInOutError::EInOutError(const QString& description)
    : std::runtime_error(description.toStdString())
{
}

EInOutError EInOutError::forPath(const QString& action, const QString& path, const QString& systemDescription)
{
    const QString shown = DisplayPath(path);
    EInOutError error(QStringLiteral("%1 \"%2\": %3").arg(action, shown, systemDescription));
    error.path_ = shown;
    error.reason_ = systemDescription;
    return error;
}

EInOutError EInOutError::fromErrno(const QString& action, const QString& path, int errorNumber)
{
    return forPath(action, path, QString::fromLocal8Bit(std::strerror(errorNumber)));
}
