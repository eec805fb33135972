/*
 * Finds a helper program from the running executable's resolved path: beside it when executable
 * there, otherwise in the helper folder below it.
 */
#include "tool/HelperPrograms.h"

#include <climits>
#include <unistd.h>

std::string HelperProgramPath(const std::string& name)
{
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self);
    // A full buffer may hold a cut-off link, so it counts as a failure.
    if (length <= 0 || length >= ssize_t(sizeof self))
        return name;
    std::string folder(self, std::size_t(length));
    folder.erase(folder.rfind('/') + 1);
    const std::string beside = folder + name;
    if (::access(beside.c_str(), X_OK) == 0)
        return beside;
    return folder + GLYPHWRIGHT_TOOL_HELPER_FROM_BIN "/" + name;
}
