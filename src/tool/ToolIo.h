#pragma once

#include "tool/StandardStreams.h"
#include "tool/ToolExit.h"

#include <QString>

#include <cstdio>

// Writes text to standard output or standard error as UTF-8, byte for byte (CRLF line ends
// included), straight to the stream's descriptor: nothing waits in a buffer. A write that
// fails raises EInOutError ("Cannot write to standard output: <the system's reason>").
void WriteText(std::FILE* stream, const QString& text);

// The same for the last words of a run, which have nowhere else to go: false when the
// text could not be written.
bool TryWriteText(std::FILE* stream, const QString& text) noexcept;
