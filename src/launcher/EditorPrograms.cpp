/*
 * Finds and starts the editor program for a layout, named by a fixed prefix plus the layout name.
 * The search tries the running executable's folder first, then each PATH folder, or the system's
 * default path when PATH is unset. ReplaceWithProgram runs the found program in place of this
 * process with one file argument. StartProgramDetached runs it as a separate process in a new
 * session. Both return error text, "" on success.
 */
#include "launcher/EditorPrograms.h"

#include "platform/FilePath.h"

#include <QByteArrayList>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsExecutableFile(const QByteArray& path)
{
    struct stat status{};
    // stat follows symbolic links; access tests execute permission for the real user.
    return ::stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.constData(), X_OK) == 0;
}

// The folder of the running executable, as the system names it.
QByteArray OwnFolder()
{
    QByteArray link(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", link.data(), static_cast<size_t>(link.size()));
    // readlink adds no terminating null, and a result filling the whole buffer may have been cut,
    // so both that and failure give an empty folder.
    if (length <= 0 || length >= link.size())
        return {};
    link.truncate(length);
    // "/opt/tools/launcher" gives "/opt/tools".
    return link.left(link.lastIndexOf('/'));
}

// The folders of PATH; an empty entry is the current folder. Without PATH, the system's
// default search path.
QByteArrayList SearchFolders()
{
    QByteArray path = qgetenv("PATH");
    if (!qEnvironmentVariableIsSet("PATH")) {
        // The first call returns the size the value needs, its terminating null included; the
        // second fills the buffer, and that null is then cut off.
        path.resize(static_cast<qsizetype>(::confstr(_CS_PATH, nullptr, 0)));
        ::confstr(_CS_PATH, path.data(), static_cast<size_t>(path.size()));
        path = path.left(path.indexOf('\0'));
    }
    // "/usr/bin::/bin" gives three folders, the middle one ".".
    QByteArrayList folders = path.split(':');
    for (QByteArray& folder : folders)
        if (folder.isEmpty())
            folder = ".";
    return folders;
}

QString SystemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString EditorProgramName(const QString& layout)
{
    return QStringLiteral("Glyphwright_") + layout;
}

QByteArray FindEditorProgram(const QString& layout)
{
    const QByteArray name = EditorProgramName(layout).toUtf8();
    QByteArrayList folders = SearchFolders();
    // The launcher's own folder comes first, so a program beside it wins over one on PATH.
    if (const QByteArray own = OwnFolder(); !own.isEmpty())
        folders.prepend(own);
    for (const QByteArray& folder : folders)
        if (const QByteArray candidate = folder + '/' + name; IsExecutableFile(candidate))
            return candidate;
    return {};
}

QString ProgramMissingText(const QString& layout)
{
    return QStringLiteral("The program %1 was found neither beside the launcher (in %2) nor on PATH.")
        .arg(EditorProgramName(layout), DisplayPath(PathFromNative(OwnFolder())));
}

QString ReplaceWithProgram(const QByteArray& program, const QString& file)
{
    QByteArray name = NativePath(file);
    char* const arguments[] = {const_cast<char*>(program.constData()), name.data(), nullptr};
    // A successful execv discards unwritten stdio buffers.
    std::fflush(nullptr);
    ::execv(program.constData(), arguments);
    // Reached only when execv fails; errno is still its error.
    return QStringLiteral("Cannot start %1: %2.").arg(DisplayPath(PathFromNative(program)), SystemText(errno));
}

QString StartProgramDetached(const QByteArray& program)
{
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session of its own: the editor outlives the launcher and whatever terminal started it.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    char* const arguments[] = {const_cast<char*>(program.constData()), nullptr};
    pid_t child = 0;
    // posix_spawn returns the error number instead of setting errno, so that number is the one
    // reported.
    const int failure = ::posix_spawn(&child, program.constData(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (failure != 0)
        return QStringLiteral("Cannot start %1: %2.").arg(DisplayPath(PathFromNative(program)), SystemText(failure));
    return QString();
}
