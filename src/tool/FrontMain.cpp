// glyphwright-tool: the editor's file work without a window, for scripts and tests.
//
// This program links no Qt library, so that it starts as fast as a C program. It does two
// commands itself when their file is a regular file of the layout's size that reads whole:
// "--variant VARIANT status FILE", and the export of the enlarged image,
// "--variant VARIANT export ICON OUT.gif|OUT.bmp --cell N [--no-grid]" (the options in
// either order, each once, N written plainly), when its colours map to palette indices
// whatever the order of the pixels. Every other command line, and any of these that cannot
// be done here (a file refused, a write that fails), it hands to glyphwright-tool-commands,
// started in its place with the same arguments, before writing anything: that program does
// the work again and says what is wrong exactly as for any other command. Both programs
// print the report and draw and encode the export through the same code.

#include "editing/IconPalette.h"
#include "graphicsio/BmpEncoder.h"
#include "graphicsio/ByteOutput.h"
#include "graphicsio/GifEncoder.h"
#include "icon/StatusReport.h"
#include "icon/Variants.h"
#include "platform/AtomicFileCore.h"
#include "platform/FileDescriptor.h"
#include "tool/EnlargedIndices.h"
#include "tool/HelperPrograms.h"
#include "tool/StandardStreams.h"
#include "tool/ToolExit.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <optional>
#include <string>
#include <strings.h>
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

// The format by the file name's extension, in any case of the ASCII letters (the commands
// program also takes other spellings that upper-case to these).
ExportFormat FormatOfName(const char* path)
{
    const char* name = std::strrchr(path, '/');
    const char* dot = std::strrchr(name ? name : path, '.');
    if (!dot)
        return ExportFormat::None;
    // This program never sets a locale, so the comparison folds the ASCII letters only.
    return ::strcasecmp(dot, ".gif") == 0 ? ExportFormat::Gif
         : ::strcasecmp(dot, ".bmp") == 0 ? ExportFormat::Bmp
                                          : ExportFormat::None;
}

// The arguments of an export of the enlarged image this program does itself.
struct EnlargedExport
{
    const char* IconPath = nullptr;
    const char* OutputPath = nullptr;
    int CellSize = 0;
    bool ShowGrid = true;
};

// "ICON OUT" then "--cell N" and "--no-grid" in either order, each once, N from 1 to 128 in
// plain digits; nothing for any other form.
std::optional<EnlargedExport> ParseEnlargedExport(int count, char* const* words)
{
    if (count < 4 || words[0][0] == '-' || words[1][0] == '-')
        return std::nullopt;
    EnlargedExport result{words[0], words[1]};
    bool gridSeen = false;
    for (int i = 2; i < count; ++i) {
        if (std::strcmp(words[i], "--no-grid") == 0 && !gridSeen) {
            gridSeen = true;
            result.ShowGrid = false;
        } else if (std::strcmp(words[i], "--cell") == 0 && result.CellSize == 0 && i + 1 < count) {
            const char* digits = words[++i];
            if (std::strlen(digits) > 3 || digits[0] < '1' || digits[0] > '9')
                return std::nullopt;
            int value = 0;
            for (const char* c = digits; *c; ++c) {
                if (*c < '0' || *c > '9')
                    return std::nullopt;
                value = 10 * value + (*c - '0');
            }
            if (value > 128)
                return std::nullopt;
            result.CellSize = value;
        } else {
            return std::nullopt;
        }
    }
    if (result.CellSize == 0)
        return std::nullopt;
    return result;
}

// The run's exit status once the file is written; nothing when the export is left to the
// commands program, which then starts afresh: a failed write leaves no file behind.
template <class L>
std::optional<int> ExportEnlarged(const EnlargedExport& request)
{
    const ExportFormat format = FormatOfName(request.OutputPath);
    if (format == ExportFormat::None)
        return std::nullopt;
    const std::optional<Icon_Record<L>> icon = ReadWholeIcon<L>(request.IconPath);
    if (!icon)
        return std::nullopt;
    try {
        const std::optional<TIndexImage> image =
            DrawEnlargedIndices(*icon, request.CellSize, request.ShowGrid, format);
        if (!image)
            return std::nullopt;
        const TPaletteArray palette = PaletteOfIcon(*icon);
        AtomicFileCore file(request.OutputPath);
        TByteOutput out(file);
        if (format == ExportFormat::Gif)
            EncodeGIF(*image, palette, L::IconColors, {}, 0, {}, out);
        else if (!EncodeIndexImageAsBMP(*image, palette, L::IconColors, out))
            return std::nullopt;
        out.flush();
        file.commit();
    } catch (const AtomicFileFailure&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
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
    if (argc >= 8 && std::strcmp(argv[1], "--variant") == 0 && std::strcmp(argv[3], "export") == 0) {
        if (const std::optional<EnlargedExport> request = ParseEnlargedExport(argc - 4, argv + 4)) {
            std::optional<int> status;
            ProgramLayouts::Dispatch(argv[2], [&](auto layout) { status = ExportEnlarged<decltype(layout)>(*request); });
            if (status)
                return *status;
        }
    }
    const std::string commands = HelperProgramPath("glyphwright-tool-commands");
    ::execv(commands.c_str(), argv);
    const std::string message = "Cannot start the commands program \"" + commands + "\": " + std::strerror(errno) + "\n";
    WriteAll(STDERR_FILENO, message.data(), message.size());
    return ToolExit::Failure;
}
