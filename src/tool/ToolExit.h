#pragma once

// The companion tool's exit statuses.
namespace ToolExit {
constexpr int Success = 0;
constexpr int Failure = 1; // a refused file, a file-system error, output that could not be written
constexpr int Usage = 2;   // a bad variant, a missing argument, a malformed operation
} // namespace ToolExit
