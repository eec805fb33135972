// One editor program; its icon layout is fixed by the build (see ProgramLayout.h).

#include "editor/ProgramStart.h"

int main(int argc, char* argv[])
{
    return RunEditorProgram(argc, argv);
}
