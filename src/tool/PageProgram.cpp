/*
 * Replaces the process with the page program under the tool's original argv, not the parsed list;
 * execv returns only on failure, raised as EInOutError naming the path.
 */
#include "tool/PageProgram.h"

#include "platform/FilePath.h"
#include "platform/FileSystemError.h"
#include "tool/HelperPrograms.h"

#include <QByteArray>

#include <cerrno>
#include <unistd.h>

int TPageProgramStart::Layout(const QStringList&)
{
    const std::string path = HelperProgramPath("glyphwright-tool-pages");
    ::execv(path.c_str(), Arguments);
    throw EInOutError::fromErrno(QStringLiteral("Cannot start the page program"),
                                 PathFromNative(QByteArray::fromStdString(path)), errno);
}
