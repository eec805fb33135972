// Loaded with LD_PRELOAD, this library makes a process see file systems that offer no
// unnamed files: every open asking for one (O_TMPFILE) fails with EOPNOTSUPP, as on such a
// file system, and every other open goes on as usual. The file tests run once more under
// it, so that the named temporary files that AtomicFile falls back on are tested too.

#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>

namespace {

bool AsksForUnnamedFile(int flags)
{
    return (flags & O_TMPFILE) == O_TMPFILE;
}

// The mode argument is there when the flags create a file.
mode_t ModeArgument(int flags, va_list arguments)
{
    return (flags & O_CREAT) || AsksForUnnamedFile(flags) ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

template <class Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

using Open = int (*)(const char*, int, ...);
using OpenAt = int (*)(int, const char*, int, ...);

int Refused()
{
    errno = EOPNOTSUPP;
    return -1;
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    static const Open next = Next<Open>("open");
    return AsksForUnnamedFile(flags) ? Refused() : next(path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    static const Open next = Next<Open>("open64");
    return AsksForUnnamedFile(flags) ? Refused() : next(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    static const OpenAt next = Next<OpenAt>("openat");
    return AsksForUnnamedFile(flags) ? Refused() : next(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    static const OpenAt next = Next<OpenAt>("openat64");
    return AsksForUnnamedFile(flags) ? Refused() : next(folder, path, flags, mode);
}

} // extern "C"
