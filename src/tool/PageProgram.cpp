#include "tool/PageProgram.h"

#include "platform/FilePath.h"
#include "platform/FileSystemError.h"

#include <cerrno>
#include <climits>
#include <unistd.h>

namespace {

const QByteArray PageProgramName = QByteArrayLiteral("glyphwright-tool-pages");

} // namespace

// Beside the tool in a build tree; in an installation, in the program folder that the
// install rules give relative to the tool's own, so any prefix works.
QByteArray PageProgramPath()
{
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self);
    if (length <= 0 || length >= ssize_t(sizeof self))
        return PageProgramName;
    QByteArray folder(self, length);
    folder.truncate(folder.lastIndexOf('/') + 1);
    const QByteArray beside = folder + PageProgramName;
    if (::access(beside.constData(), X_OK) == 0)
        return beside;
    return folder + QByteArrayLiteral(GLYPHWRIGHT_TOOL_HELPER_FROM_BIN "/") + PageProgramName;
}

int TPageProgramStart::Layout(const QStringList&)
{
    const QByteArray path = PageProgramPath();
    ::execv(path.constData(), Arguments);
    throw EInOutError::fromErrno(QStringLiteral("Cannot start the page program"), PathFromNative(path), errno);
}
