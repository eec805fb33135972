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

    // "<what we tried> "<path>": <the system's description>"; the path as DisplayPath shows it.
    static EInOutError forPath(const QString& action, const QString& path, const QString& systemDescription);
    // The same, with the description taken from errno.
    static EInOutError fromErrno(const QString& action, const QString& path, int errorNumber);

    QString description() const { return QString::fromUtf8(what()); }
    // The path as shown and the system's description; both empty for an error made from a
    // description alone.
    QString path() const { return path_; }
    QString reason() const { return reason_; }

private:
    QString path_;
    QString reason_;
};

// The reason given for a path that names something other than a regular file or a folder.
inline const QString NotARegularFileText = QStringLiteral("Not a regular file (a pipe, socket or device)");
