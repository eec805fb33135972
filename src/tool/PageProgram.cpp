#include "tool/PageProgram.h"

#include "platform/FilePath.h"
#include "platform/FileSystemError.h"

#include <cerrno>
#include <climits>
#include <unistd.h>

namespace {

const QByteArray PageProgramName = QByteArrayLiteral("glyphwright-tool-pages");

} // namespace

QByteArray PageProgramPath()
{
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self);
    if (length > 0 && length < ssize_t(sizeof self)) {
        QByteArray beside(self, length);
        beside.truncate(beside.lastIndexOf('/') + 1);
        beside += PageProgramName;
        if (::access(beside.constData(), X_OK) == 0)
            return beside;
    }
    return QByteArrayLiteral(GLYPHWRIGHT_TOOL_HELPER_DIR "/") + PageProgramName;
}

int TPageProgramStart::Layout(const QStringList&)
{
    const QByteArray path = PageProgramPath();
    ::execv(path.constData(), Arguments);
    throw EInOutError::fromErrno(QStringLiteral("Cannot start the page program"), PathFromNative(path), errno);
}
