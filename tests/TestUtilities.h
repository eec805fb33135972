#pragma once

// Small helpers shared by the test binaries.

#include "icon/Variants.h"
#include "platform/Color.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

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
using AllLayouts = ProgramLayouts::Apply<::testing::Types>;

// The program layouts with at least 16 colours, for tests that need more than two indices.
namespace detail {
template <class L>
using KeepIfManyColours = std::conditional_t<(L::IconColors > 2), std::tuple<L>, std::tuple<>>;
template <class Tuple>
struct TestTypesOf;
template <class... Ls>
struct TestTypesOf<std::tuple<Ls...>>
{
    using type = ::testing::Types<Ls...>;
};
template <class... Ls>
using ManyColourTypes =
    typename TestTypesOf<decltype(std::tuple_cat(std::declval<KeepIfManyColours<Ls>>()...))>::type;
} // namespace detail
using ManyColourLayouts = ProgramLayouts::Apply<detail::ManyColourTypes>;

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

// The two ways a small file system refuses a write, for tables of cases.
struct RefusedWrite
{
    const char* name;
    void (SmallFileSystem::*refuse)();

    friend void PrintTo(const RefusedWrite& r, std::ostream* os) { *os << r.name; }
};
inline const RefusedWrite RefusedWrites[] = {
    {"ReadOnlyFileSystem", &SmallFileSystem::makeReadOnly},
    {"FullFileSystem", &SmallFileSystem::fill},
};

// A file "earlier" holding a few bytes on a fresh small file system, which then refuses
// writes the given way; `attempt` writes to that path and checks how the failure is reported.
// Afterwards the earlier file must be as it was and no temporary file may be left beside it.
// Skips where no file system can be mounted.
inline void ExpectRefusedWriteKeepsTheEarlierFile(const RefusedWrite& how,
                                                  const std::function<void(const QString& target)>& attempt)
{
    SmallFileSystem fs;
    if (!fs.mounted())
        GTEST_SKIP() << fs.reason();
    const QString target = fs.file(QStringLiteral("earlier"));
    const QByteArray earlier("the earlier file");
    WriteBytes(target, earlier);
    (fs.*how.refuse)();
    attempt(target);
    EXPECT_EQ(ReadBytes(target), earlier);
    QStringList left = fs.entries();
    left.removeAll(QStringLiteral("filler"));
    EXPECT_EQ(left, QStringList{QStringLiteral("earlier")}) << "no temporary file remains";
}

// ---- bitmaps

inline QImage Filled(int width, int height, TColor color, QImage::Format format = QImage::Format_BGR888)
{
    QImage image(width, height, format);
    image.fill(ToQColor(color));
    return image;
}

// The colour of one pixel of any bitmap.
inline TColor ColorAt(const QImage& image, int x, int y)
{
    return FromQRgb(image.pixel(x, y));
}

inline void Put(QImage& image, int x, int y, TColor color)
{
    image.setPixel(x, y, ToQRgb(color));
}

} // namespace testutil
