// glyphwright-tool: the editor's file work without a window, for scripts and tests.
//
// This program links no Qt library, so that it starts as fast as a C program: it prints the
// status report of an icon itself when the command line is exactly
// "--variant VARIANT status FILE" and FILE is a regular file of the layout's size that reads
// whole. Every other command line, and a status whose file is refused or fails to read, it
// hands to glyphwright-tool-commands, started in its place with the same arguments, which
// says what is wrong exactly as for any other command. Both print the report through the
// same code (IconStatusReport).

#include "icon/StatusReport.h"
#include "icon/Variants.h"
#include "platform/FileDescriptor.h"
#include "tool/HelperPrograms.h"
#include "tool/StandardStreams.h"
#include "tool/ToolExit.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The icon in the file when the file is a regular one (or a link to one) of exactly the
// layout's size and all of it reads; nothing otherwise. Opening does not wait on a FIFO.
template <class L>
std::optional<Icon_Record<L>> ReadWholeIcon(const char* path)
{
    const FileDescriptor file(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status;
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size != L::IconFileSize)
        return std::nullopt;
    Icon_Record<L> icon;
    if (ReadUpTo(file, icon.Bytes.data(), L::IconFileSize) != L::IconFileSize)
        return std::nullopt;
    return icon;
}

// The run's exit status once the report is printed; nothing when the file is left to the
// commands program, before anything has been written.
template <class L>
std::optional<int> PrintStatus(const char* path)
{
    const std::optional<Icon_Record<L>> icon = ReadWholeIcon<L>(path);
    if (!icon)
        return std::nullopt;
    const std::string report = IconStatusReport(*icon);
    if (const int error = WriteAll(STDOUT_FILENO, report.data(), report.size()); error != 0) {
        const std::string message = WriteFailureText(STDOUT_FILENO, error) + "\n";
        WriteAll(STDERR_FILENO, message.data(), message.size());
        return FinishStandardOutput(ToolExit::Failure);
    }
    return FinishStandardOutput(ToolExit::Success);
}

} // namespace

int main(int argc, char* argv[])
{
    ReserveStandardStreams();
    // A file name that starts with "-" goes to the commands program, which reads options.
    if (argc == 5 && std::strcmp(argv[1], "--variant") == 0 && std::strcmp(argv[3], "status") == 0 &&
        argv[4][0] != '-') {
        std::optional<int> status;
        ProgramLayouts::Dispatch(argv[2], [&](auto layout) { status = PrintStatus<decltype(layout)>(argv[4]); });
        if (status)
            return *status;
    }
    const std::string commands = HelperProgramPath("glyphwright-tool-commands");
    ::execv(commands.c_str(), argv);
    const std::string message = "Cannot start the commands program \"" + commands + "\": " + std::strerror(errno) + "\n";
    WriteAll(STDERR_FILENO, message.data(), message.size());
    return ToolExit::Failure;
}
