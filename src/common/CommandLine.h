#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The command line of a program that takes a few options and at most one file: the editors
// and the launcher. It is read from argv before the application object exists, so that
// --help and --version need no display, and Qt never sees the file's name.
struct CommandLine
{
    // The options given, each once, in the order first given ("--help").
    QStringList Options;
    // The file named, if one is. Byte for byte as the system gave it (PathFromNative).
    std::optional<QString> File;
    // The first argument that does not fit (an unknown option, a second file), said in one
    // line; empty when all fit.
    QString Error;

    bool Has(const QString& option) const { return Options.contains(option); }
};

// Reads argv[1] onwards. "--help", "--version" and the options in `known` are options; any
// other argument that starts with "-" (but "-" alone) is an unknown one; after "--" every
// argument is a file name.
CommandLine ParseCommandLine(int argc, char** argv, const QStringList& known = {});

// Answers the command lines that end the program at once, and gives its exit status: an
// error prints "<program>: <error>" and then the usage on standard error (2); --help prints
// the usage and --version "<program> <version>" on standard output (0; 1 when standard
// output cannot be written). Nothing when the program goes on.
std::optional<int> AnswerCommandLine(const CommandLine& commandLine, const QString& program, const QString& usage);

// The exit status of a command line that does not fit.
inline constexpr int UsageExitStatus = 2;
