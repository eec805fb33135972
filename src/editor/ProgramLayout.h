#pragma once

#include "icon/IconLayout.h"

// The layout of the program being built. The editor's sources are compiled once per
// program, with the pair given as compile definitions (see src/editor/CMakeLists.txt).
#if !defined(GLYPHWRIGHT_ICON_SIZE) || !defined(GLYPHWRIGHT_ICON_COLORS)
#error "GLYPHWRIGHT_ICON_SIZE and GLYPHWRIGHT_ICON_COLORS must be defined by the build"
#endif

using ProgramLayout = IconLayout<GLYPHWRIGHT_ICON_SIZE, GLYPHWRIGHT_ICON_COLORS>;
