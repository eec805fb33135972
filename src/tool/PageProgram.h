#pragma once

#include <QStringList>

// The page commands (layout, print) need fonts and printers, and with them the GUI and
// printing libraries, whose loading would make up nearly all of a file command's time. So
// they run in a program of their own, glyphwright-tool-pages, which the tool starts in its
// place with the same command line: the page program reads it as the tool does and gives
// the same output and exit status.
struct TPageProgramStart
{
    // The command line as the system passed it to the tool; main sets it before the run.
    static inline char** Arguments = nullptr;

    // Replaces the tool by the page program. Returns only by raising EInOutError when the
    // program cannot be started.
    static int Layout(const QStringList& args);
    template <class L>
    static int Print(const QStringList& args)
    {
        return Layout(args);
    }
};
