#pragma once

#include <QStringList>

#include <optional>
#include <string>

// The command line of glyphwright-tool. Two programs run it: the tool itself, which starts
// the page program for the page commands (layout, print), and the page program, which runs
// them; the file commands thus load no GUI library. Both read the same command line, so the
// messages and exit statuses are the same whichever program gives them.
struct ToolProgram
{
    // layout ARGS...
    int (*Layout)(const QStringList& args);
    // The command after "--variant VARIANT" for the variant's layout; nothing when there is
    // no variant of that name.
    std::optional<int> (*VariantCommand)(const std::string& variant, const QStringList& words);
};

// Runs the command line as the system passed it and returns the exit status: --help prints
// the usage; a command line that does not fit is reported as a UsageError, a file-system
// error with its description; standard output is closed and the close checked.
int RunTool(int argc, char* argv[], const ToolProgram& program);
