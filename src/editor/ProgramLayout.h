#pragma once

#include "common/Colors.h"
#include "icon/IconLayout.h"

#include <QString>

// The layout of the program being built. The editor's sources are compiled once per
// program, with the pair given as compile definitions (see src/editor/CMakeLists.txt).
#if !defined(GLYPHWRIGHT_ICON_SIZE) || !defined(GLYPHWRIGHT_ICON_COLORS)
#error "GLYPHWRIGHT_ICON_SIZE and GLYPHWRIGHT_ICON_COLORS must be defined by the build"
#endif

using ProgramLayout = IconLayout<GLYPHWRIGHT_ICON_SIZE, GLYPHWRIGHT_ICON_COLORS>;

// "64×64, 16 Color Icons": the program's layout as the caption and the messages name it.
inline QString ProgramLayoutText()
{
    return SizeLabel(ProgramLayout::IconSize) + QStringLiteral(", ") + QString::number(ProgramLayout::IconColors)
         + QStringLiteral(" Color Icons");
}
