#pragma once

// Small helpers shared by the test binaries.

#include "icon/IconLayout.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// Readable failure messages for Qt's text and byte types.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "{\n";
    for (const QString& s : list)
        *os << "  \"" << s.toStdString() << "\"\n";
    *os << "}";
}
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << "bytes[" << bytes.size() << "] " << bytes.left(64).toHex().toStdString();
}

namespace testutil {

// The eleven program layouts, for typed tests.
using AllLayouts = ::testing::Types<IconLayout<16, 2>, IconLayout<16, 16>, IconLayout<16, 256>, IconLayout<32, 2>,
                                    IconLayout<32, 16>, IconLayout<48, 2>, IconLayout<48, 16>, IconLayout<48, 256>,
                                    IconLayout<64, 2>, IconLayout<64, 16>, IconLayout<64, 256>>;

// Names typed-test instances after their layout ("64x64_16").
struct LayoutName
{
    template <class L>
    static std::string GetName(int) { return L::Name(); }
};

// A temporary folder that is removed with everything in it when the object goes.
class TempDir
{
public:
    TempDir() { EXPECT_TRUE(dir_.isValid()) << dir_.errorString().toStdString(); }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    // The names in the folder, to check that nothing was left behind.
    QStringList entries() const { return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden); }

private:
    QTemporaryDir dir_;
};

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Splits a text at CRLF; a final CRLF gives no empty last element.
inline QStringList CrlfLines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A small tmpfs mounted on a fresh folder, to make write failures real: a file system that
// is read-only even for root, or one that is full. Mounting needs root; where it is refused
// the test skips with reason(). The file system is unmounted when the object goes.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(int kilobytes = 64)
    {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        if (::mount("tmpfs", dir_.path().toLocal8Bit().constData(), "tmpfs", 0, options.constData()) == 0)
            mounted_ = true;
        else
            reason_ = "cannot mount a tmpfs to make a real write failure (" + std::string(std::strerror(errno))
                    + "); run the tests as root";
    }
    ~SmallFileSystem()
    {
        if (mounted_)
            ::umount2(dir_.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& reason() const { return reason_; }
    QString file(const QString& name) const { return dir_.filePath(name); }
    QStringList entries() const { return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden); }

    void makeReadOnly()
    {
        ASSERT_EQ(::mount("tmpfs", dir_.path().toLocal8Bit().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0)
            << std::strerror(errno);
    }

    // Fills every free byte with a file named "filler".
    void fill()
    {
        const int fd = ::open(file(QStringLiteral("filler")).toLocal8Bit().constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        static const char block[4096] = {};
        for (std::size_t size = sizeof block; size > 0; size /= 2)
            while (::write(fd, block, size) == static_cast<ssize_t>(size)) {
            }
        ::close(fd);
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    std::string reason_;
};

} // namespace testutil
