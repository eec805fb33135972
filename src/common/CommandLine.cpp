/*
 * Splits argv into options and at most one file, keeping only the first error. It then answers the
 * command lines that end the program at once: ParseCommandLine runs first, and AnswerCommandLine
 * reads its result.
 */
#include "common/CommandLine.h"

#include "common/Version.h"
#include "platform/FilePath.h"

#include <cstdio>

namespace {

QString Quoted(const QString& argument)
{
    return QLatin1Char('"') + DisplayPath(argument) + QLatin1Char('"');
}

bool Write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // True only when every byte was written and the flush succeeded; a failed write turns --help
    // or --version into exit status 1.
    return std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream) == static_cast<size_t>(bytes.size())
        && std::fflush(stream) == 0;
}

} // namespace

CommandLine ParseCommandLine(int argc, char** argv, const QStringList& known)
{
    const QStringList options = QStringList{QStringLiteral("--help"), QStringLiteral("--version")} + known;
    CommandLine line;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = PathFromNative(QByteArray(argv[i]));
        if (!optionsEnded && argument == QStringLiteral("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument != QStringLiteral("-")) {
            if (!options.contains(argument)) {
                // Only the first error is kept; later unknown options or extra files are still
                // scanned but leave Error as it is.
                if (line.Error.isEmpty())
                    line.Error = QStringLiteral("unknown option ") + Quoted(argument);
            } else if (!line.Options.contains(argument)) {
                line.Options << argument;
            }
        } else if (!line.File) {
            line.File = argument;
        } else if (line.Error.isEmpty()) {
            line.Error = QStringLiteral("one file at most: %1 and %2").arg(Quoted(*line.File), Quoted(argument));
        }
    }
    return line;
}

std::optional<int> AnswerCommandLine(const CommandLine& commandLine, const QString& program, const QString& usage)
{
    // An error outranks --help and --version: "--help --bogus" prints the error and the usage and
    // gives 2.
    if (!commandLine.Error.isEmpty()) {
        Write(stderr, program + QStringLiteral(": ") + commandLine.Error + QLatin1Char('\n') + usage);
        return UsageExitStatus;
    }
    if (commandLine.Has(QStringLiteral("--help")))
        return Write(stdout, usage) ? 0 : 1;
    if (commandLine.Has(QStringLiteral("--version")))
        return Write(stdout, program + QLatin1Char(' ') + QLatin1String(GlyphwrightVersion) + QLatin1Char('\n')) ? 0 : 1;
    return std::nullopt;
}
