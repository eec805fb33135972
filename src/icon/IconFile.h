#pragma once

#include "icon/IconRecord.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// Reading and writing .ICO files of the program's own layout. The file is the icon image
// byte for byte: reading is a size test and one block read, writing one block write.
// Nothing in the file is parsed or checked.

// The text for a file of the wrong size (CRLF line ends): the path as DisplayPath shows it,
// the sizes, and the layout the size most likely belongs to, or the multiple-icons lines
// for other sizes.
QString WrongSizeMessage(const QString& path, std::int64_t expectedSize, std::int64_t actualSize);

// Reads the regular file at path into destination when its size is expectedSize.
// Returns "" on success, WrongSizeMessage when the size differs (nothing is read), or
// "Error in Reading the Icon." when fewer bytes arrive (those that did are kept).
// Raises EInOutError when the file cannot be opened, is not a regular file (a FIFO, a
// directory, a device: refused without blocking) or cannot be read.
QString ReadIconBytes(const QString& path, std::uint8_t* destination, std::int64_t expectedSize);

// The size of the regular file at path and its first bytes, at most count of them (fewer
// only when the file is shorter). The file is opened as ReadIconBytes opens it, and the same
// failures raise EInOutError.
struct FileStart
{
    std::int64_t Size = 0;
    QByteArray Bytes;
};
FileStart ReadFileStart(const QString& path, int count);

// The first line of the writer's error text.
inline const QString WriteErrorText = QStringLiteral("Error Writing File");

// Replaces the file at path with the bytes, atomically; "" on success, otherwise three
// lines (CRLF between them): "Error Writing File", the path as DisplayPath shows it and the
// system's reason. Any earlier file is left unchanged and no temporary file is left.
QString WriteIconBytes(const QString& path, const std::uint8_t* bytes, std::int64_t size);

// Reads an icon file into icon. The icon is first reset with NewIcon, so a refused or
// unreadable file leaves a blank new icon. Returns the error text, "" on success;
// file-system failures raise EInOutError.
template <class L>
QString ReadIconFile(const QString& path, Icon_Record<L>& icon)
{
    NewIcon(icon);
    return ReadIconBytes(path, icon.Bytes.data(), L::IconFileSize);
}

// Writes the icon image exactly as held. Returns "" on success, else the error text of
// WriteIconBytes.
template <class L>
QString WriteIconFile(const QString& path, const Icon_Record<L>& icon)
{
    return WriteIconBytes(path, icon.Bytes.data(), L::IconFileSize);
}
