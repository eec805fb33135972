// glyphwright: opens an icon file in the editor program that fits it, or chooses a layout
// for a new icon.

#include "launcher/LauncherStart.h"

int main(int argc, char* argv[])
{
    return RunLauncher(argc, argv);
}
