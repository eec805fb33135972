#pragma once

#include <QByteArray>
#include <QString>

// File names are bytes to the system and text to the program. A name that is valid UTF-8 is
// held as its text; every byte that is not part of valid UTF-8 is held as one code unit of
// its own, U+DC80 to U+DCFF (the low surrogates, which valid UTF-8 never decodes to). So
// every name the system can give maps to one text and back to the same bytes, whatever the
// locale: a name from the command line reaches the file system unchanged.

// The text for a name the system gave (a command-line argument, a directory entry).
QString PathFromNative(const QByteArray& bytes);

// The bytes to hand to the system for a path held as text.
QByteArray NativePath(const QString& path);

// The path in upper case, the bytes that were not valid UTF-8 kept as they are (Qt's case
// mapping would turn them into U+FFFD).
QString UpperCasePath(const QString& path);

// A path as messages show it: every byte that was not valid UTF-8, and every control
// character, written as \xHH (two upper-case hexadecimal digits); all else as it is.
QString DisplayPath(const QString& path);

// The path made absolute against the current folder (whose name is taken byte for byte) and
// cleaned of "." and ".." parts and doubled separators, as the file dialogs give a chosen
// file. An empty path stays empty.
QString AbsolutePath(const QString& path);
