// Whole processes timed side by side: every run starts each program once in turn
// (interleaved, so that the ratios hold while the machine's load changes), from fork to
// exit, its output thrown away. Prints the median wall time of each and its ratio to the
// first program's.
//   usage: process_timer RUNS NAME=PROGRAM [ARGS...] NAME=PROGRAM ...
// bench/tool_start.sh and bench/export_vs_convert.sh run it.

#include "InterleavedRuns.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// One run of the program; the milliseconds from its start to its exit, or -1 when it failed.
double TimeOneRun(const Program& program)
{
    std::vector<char*> argv;
    for (const std::string& a : program.Arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: process_timer RUNS NAME=PROGRAM [ARGS...] NAME=PROGRAM ...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    // A program is named by its full path, so that arguments with "=" stay arguments.
    std::vector<Program> programs =
        ProgramsOf(argc, argv, 2, [](const char* equals) { return equals[1] == '/'; });
    // One run of each first, so that every program's files are cached.
    for (const Program& program : programs)
        if (TimeOneRun(program) < 0) {
            std::fprintf(stderr, "process_timer: %s failed\n", program.Name.c_str());
            return 1;
        }
    for (int run = 0; run < runs; ++run)
        for (Program& program : programs)
            program.Milliseconds.push_back(TimeOneRun(program));
    PrintMedians(programs, runs);
    return 0;
}
