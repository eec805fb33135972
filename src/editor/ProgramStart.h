#pragma once

class TApplication;

// Empties the allocation registry and registers the counted kinds in the fixed start-up
// order, so that their identifiers are 1 to 11: the histories' two, three names that count
// nothing, then the widget kit's six. Runs first of all, before the application object.
void RegisterStartupAllocations();

// The start-up that follows the making of the application object: the application's name, the hint window, and the
// shared message popup allowed (made on its first message). The windows come after this.
void InitialiseApplication(TApplication& application);

// Starts an editor program: the registry, the application, the main window and the hidden
// About box; then the event loop until the main window closes. Returns the exit status.
int RunEditorProgram(int argc, char** argv);
