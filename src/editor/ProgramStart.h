#pragma once

class TApplication;

// The start-up that follows the making of the application object: the application's name
// and icon, the hint window and the shared message popup. The registry comes first of all
// (RegisterUnitAllocations, before the application object), the windows after this.
void InitialiseApplication(TApplication& application);

// Starts an editor program: the registry, the application, the main window and the hidden
// About box; then the event loop until the main window closes. Returns the exit status.
int RunEditorProgram(int argc, char** argv);
