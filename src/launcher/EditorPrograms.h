#pragma once

#include <QByteArray>
#include <QString>

// Finding and starting the editor programs. No widgets: failures come back as texts that the
// launcher shows as it is asked.

// "Glyphwright_32x32_16": the name of the program of a layout.
QString EditorProgramName(const QString& layout);

// The program of the layout: beside the launcher's own executable first (in a build tree
// the launcher is built beside the editors), then in the folders of PATH. The path as the
// system takes it; empty when neither has it.
QByteArray FindEditorProgram(const QString& layout);

// The text for a layout whose program was found nowhere.
QString ProgramMissingText(const QString& layout);

// Replaces this process with the program, given the file as its one argument. Returns only
// when that fails, with the text that says why.
QString ReplaceWithProgram(const QByteArray& program, const QString& file);

// Starts the program without arguments in a session of its own, not waiting for it.
// Returns "" when it started, else the text that says why not.
QString StartProgramDetached(const QByteArray& program);
