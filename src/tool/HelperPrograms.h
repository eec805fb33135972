#pragma once

#include <string>

// The tool's helper programs: glyphwright-tool-commands, which runs every command that the
// front glyphwright-tool does not answer itself, and glyphwright-tool-pages, which runs the
// page commands. Each is started in its caller's place with the same command line.

// Where the named helper is: beside the running program's own executable (a build tree, or
// an install that keeps them in one folder), else in the install's folder of helper
// programs, found from the folder of the tool's executable (`../libexec/glyphwright` under
// any prefix). Needs no Qt.
std::string HelperProgramPath(const std::string& name);
