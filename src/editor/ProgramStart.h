#pragma once

// Starts an editor program: the registry, the application with its hint window and shared
// message popup, the main window and the hidden About box; then the event loop until the
// main window closes. Returns the program's exit status.
int RunEditorProgram(int argc, char** argv);
