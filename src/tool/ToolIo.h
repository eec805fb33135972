#pragma once

#include <QString>

#include <cstdio>

// The companion tool's exit statuses.
namespace ToolExit {
constexpr int Success = 0;
constexpr int Failure = 1; // a refused file, a file-system error, output that could not be written
constexpr int Usage = 2;   // a bad variant, a missing argument, a malformed operation
} // namespace ToolExit

// Writes text to standard output or standard error as UTF-8, byte for byte (CRLF line ends
// included), straight to the stream's descriptor: nothing waits in a buffer. A write that
// fails raises EInOutError ("Cannot write to standard output: <the system's reason>").
void WriteText(std::FILE* stream, const QString& text);

// The same for the last words of a run, which have nowhere else to go: false when the
// text could not be written.
bool TryWriteText(std::FILE* stream, const QString& text) noexcept;

// Run first: a standard stream that the caller left closed is opened on /dev/null for
// reading only. No file the tool opens can then take its number (and so receive the text
// meant for the stream), and writes to it still fail as writes to a closed stream do.
void ReserveStandardStreams();

// Run last: closes standard output, which reports a failure the system could only see at
// the end (a network file system). Returns the status the run ends with: status, or
// Failure, with a message on standard error, when the output was not all written.
int FinishStandardOutput(int status);
