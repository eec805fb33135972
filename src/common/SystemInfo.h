#pragma once

#include <QString>

// The code of the running Windows version (1 Win32s ... 11 Vista), 0 when the version is not
// recognised or not available. This system runs on Linux, so the answer is always 0; code
// that asks (the page painter's through-a-bitmap switch, kept for code 6) takes its ordinary path.
constexpr int WindowsVersionCode() { return 0; }

// The folder that holds the operating system's own settings, with a trailing '/'. There is
// no Windows folder here; "/etc/" is its counterpart on Linux.
inline QString WindowsDirectory() { return QStringLiteral("/etc/"); }
