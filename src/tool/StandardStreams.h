#pragma once

#include <cstddef>
#include <string>

// The tool's standard streams, without Qt: both of its programs write through these, the
// front (glyphwright-tool) for "status" and the commands program for everything.

// Writes every byte straight to the descriptor: nothing waits in a buffer. Returns 0, or
// the errno value of the write that failed.
int WriteAll(int fd, const char* data, std::size_t size);

// "Cannot write to standard output: <the system's reason>" (or standard error).
std::string WriteFailureText(int fd, int errorNumber);

// Run first: a standard stream that the caller left closed is opened on /dev/null for
// reading only. No file the tool opens can then take its number (and so receive the text
// meant for the stream), and writes to it still fail as writes to a closed stream do.
void ReserveStandardStreams();

// Run last: closes standard output, which reports a failure the system could only see at
// the end (a network file system). Returns the status the run ends with: status, or
// Failure, with a message on standard error, when the output was not all written.
int FinishStandardOutput(int status);
