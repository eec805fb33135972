#pragma once

#include <QString>

// Which editor program opens a file, or why none does. No widgets: the launcher shows the
// refusal in a window or on standard error, as it is asked.
struct LaunchChoice
{
    // The name of the layout whose program opens the file ("32x32_16"); empty when none does.
    QString Layout;
    // Why no program opens the file, in one line that names the file (as messages show
    // paths) and its size; empty when a program does.
    QString Refusal;
};

// Chooses the program by the file's size: a one-icon file of each layout has a size of its
// own (icon/LayoutTable.h). The header must agree with the size (an icon file of one icon,
// the size's edge and bit count), so that a file of the right size but other contents is
// refused here with its reason, not opened as an icon. A file that cannot be opened or read
// is refused with the system's reason.
LaunchChoice ChooseProgramFor(const QString& path);
