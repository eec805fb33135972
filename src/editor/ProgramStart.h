#pragma once

#include "common/CommandLine.h"

#include <QString>

#include <memory>

class TApplication;
class TForm_Main_Monoglyph;

// Empties the allocation registry and registers the counted kinds in the fixed start-up
// order, so that their identifiers are 1 to 11: the histories' two, three names that count
// nothing, then the widget kit's six. Runs first of all, before the application object.
void RegisterStartupAllocations();

// The start-up that follows the making of the application object: the application's name, the hint window, and the
// shared message popup allowed (made on its first message). The windows come after this.
void InitialiseApplication(TApplication& application);

// "Glyphwright_32x32_16": the name of this build's program.
QString EditorProgramName();
// What --help prints.
QString EditorUsage();

// Makes the main window, shows it maximized and, when the command line names a file, opens
// it as "Open..." opens a chosen file.
std::unique_ptr<TForm_Main_Monoglyph> StartEditorWindow(const CommandLine& commandLine);

// Starts an editor program: the command line (read before anything else is made; --help,
// --version and a line that does not fit end the program at once), the registry, the
// application, the main window with the file; then the event loop until the main window
// closes. Returns the exit status.
int RunEditorProgram(int argc, char** argv);
