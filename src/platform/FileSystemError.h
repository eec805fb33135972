#pragma once

#include <QString>

#include <stdexcept>

// A failure of the file system (a file that cannot be opened, read or written). It
// carries the system's own description of the cause. Commands do not catch it: it
// travels to the application's top-level error handler, which shows what() to the user.
class EInOutError : public std::runtime_error
{
public:
    explicit EInOutError(const QString& description);

    // "<what we tried> "<path>": <the system's description>"
    static EInOutError forPath(const QString& action, const QString& path, const QString& systemDescription);
    // The same, with the description taken from errno.
    static EInOutError fromErrno(const QString& action, const QString& path, int errorNumber);

    QString description() const { return QString::fromUtf8(what()); }
};
