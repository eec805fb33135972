#pragma once

#include <QString>

#include <functional>

// What --help prints.
QString LauncherUsage();

// With a file: chooses its program (LaunchChoice) and replaces this process with it, given
// the file. Returns only when no program opens the file, or the program cannot be found or
// started: then `report` has been given the text that says why, and the result is the exit
// status 1.
int OpenInEditorProgram(const QString& file, const std::function<void(const QString& text)>& report);

// Whether a window can be shown and answered: a display is named, or a platform for Qt
// that has a screen (not "offscreen" or "minimal").
bool WindowSystemAvailable();

// The launcher: `glyphwright [--no-window] [FILE]`. With a file, as OpenInEditorProgram,
// the reasons in a message box, or on standard error with --no-window or without a display;
// without one, the window that chooses a layout, until it closes. Returns the exit status.
int RunLauncher(int argc, char** argv);
