#pragma once

// What the whole-process timers share: the programs named on the command line, each with
// the milliseconds of its runs, and the table of medians and ratios they print.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

struct Program
{
    std::string Name;
    std::vector<std::string> Arguments;
    std::vector<double> Milliseconds;
};

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "NAME=PROGRAM [ARGS...] NAME=PROGRAM ..." from argv[first] on. A word starts a new program
// when startsProgram(its "=") holds; every other word is an argument of the last one.
template <class StartsProgram>
std::vector<Program> ProgramsOf(int argc, char** argv, int first, StartsProgram startsProgram)
{
    std::vector<Program> programs;
    for (int i = first; i < argc; ++i) {
        const char* equals = std::strchr(argv[i], '=');
        if (equals && startsProgram(equals))
            programs.push_back({std::string(argv[i], std::size_t(equals - argv[i])), {equals + 1}, {}});
        else if (!programs.empty())
            programs.back().Arguments.push_back(argv[i]);
    }
    return programs;
}

// The median of each program and its ratio to the first program's.
inline void PrintMedians(const std::vector<Program>& programs, int runs)
{
    const double base = Median(programs.front().Milliseconds);
    std::printf("%-28s %10s %8s   (%d interleaved runs, medians)\n", "program", "ms", "ratio", runs);
    for (const Program& program : programs) {
        const double m = Median(program.Milliseconds);
        std::printf("%-28s %10.3f %8.3f\n", program.Name.c_str(), m, m / base);
    }
}
