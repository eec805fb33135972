#include "platform/FileSystemError.h"

#include <cstring>

EInOutError::EInOutError(const QString& description)
    : std::runtime_error(description.toStdString())
{
}

EInOutError EInOutError::forPath(const QString& action, const QString& path, const QString& systemDescription)
{
    return EInOutError(QStringLiteral("%1 \"%2\": %3").arg(action, path, systemDescription));
}

EInOutError EInOutError::fromErrno(const QString& action, const QString& path, int errorNumber)
{
    return forPath(action, path, QString::fromLocal8Bit(std::strerror(errorNumber)));
}
