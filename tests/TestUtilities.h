#pragma once

// Small helpers shared by the test binaries.

#include "icon/Variants.h"
#include "platform/Color.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
#include <map>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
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

// The two ways a small file system refuses a write, for tables of cases, with the reason
// the system gives.
struct RefusedWrite
{
    const char* name;
    void (SmallFileSystem::*refuse)();
    const char* reason;

    friend void PrintTo(const RefusedWrite& r, std::ostream* os) { *os << r.name; }
};
inline const RefusedWrite RefusedWrites[] = {
    {"ReadOnlyFileSystem", &SmallFileSystem::makeReadOnly, "Read-only file system"},
    {"FullFileSystem", &SmallFileSystem::fill, "No space left on device"},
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

// ---- what a write finds at its target

// The kinds of node a write can find at its target, made on a small file system (a tmpfs,
// where device nodes can be made). make() builds the node at the target (and whatever it
// points to) and returns "" or why it cannot. A write is refused with `refusal`, the
// system's reason, or succeeds (refusal null): then the bytes are in the regular file the
// links lead to, `created` when the write had to make it.
struct TargetKind
{
    const char* name;
    std::string (*make)(const SmallFileSystem& fs, const QString& target);
    const char* refusal;
    const char* created;

    friend void PrintTo(const TargetKind& k, std::ostream* os) { *os << k.name; }
};

namespace detail {
inline std::string Made(int result)
{
    return result == 0 ? std::string() : std::string("cannot make the node: ") + std::strerror(errno);
}
inline std::string MakeLink(const char* to, const QString& at)
{
    return Made(::symlink(to, at.toUtf8().constData()));
}
inline std::string MakeNullDevice(const QString& at)
{
    return Made(::mknod(at.toUtf8().constData(), S_IFCHR | 0666, makedev(1, 3)));
}
} // namespace detail

inline const char* const EarlierBytes = "the earlier file";
inline const char* const NotRegular = "Not a regular file (a pipe, socket or device)";

inline const TargetKind TargetKinds[] = {
    {"RegularFile",
     [](const SmallFileSystem&, const QString& target) {
         WriteBytes(target, EarlierBytes);
         return std::string();
     },
     nullptr, nullptr},
    {"Missing", [](const SmallFileSystem&, const QString&) { return std::string(); }, nullptr, "target"},
    {"LinkToRegularFile",
     [](const SmallFileSystem& fs, const QString& target) {
         WriteBytes(fs.file(QStringLiteral("real")), EarlierBytes);
         return detail::MakeLink("real", target);
     },
     nullptr, nullptr},
    {"LinkToMissingFile",
     [](const SmallFileSystem&, const QString& target) { return detail::MakeLink("made", target); }, nullptr,
     "made"},
    {"LinkLoop",
     [](const SmallFileSystem& fs, const QString& target) {
         const std::string made = detail::MakeLink("loop", target);
         return made.empty() ? detail::MakeLink(QFileInfo(target).fileName().toUtf8().constData(),
                                                fs.file(QStringLiteral("loop")))
                             : made;
     },
     "Too many levels of symbolic links", nullptr},
    {"Fifo", [](const SmallFileSystem&, const QString& target) { return detail::Made(::mkfifo(target.toUtf8().constData(), 0644)); },
     NotRegular, nullptr},
    {"CharacterDevice", [](const SmallFileSystem&, const QString& target) { return detail::MakeNullDevice(target); },
     NotRegular, nullptr},
    {"Socket",
     [](const SmallFileSystem&, const QString& target) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const QByteArray path = target.toUtf8();
         if (fd < 0 || path.size() >= qsizetype(sizeof address.sun_path))
             return std::string("cannot make a socket at ") + path.toStdString();
         std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
         const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
         ::close(fd); // the node stays
         return detail::Made(bound);
     },
     NotRegular, nullptr},
    {"Folder", [](const SmallFileSystem&, const QString& target) { return detail::Made(::mkdir(target.toUtf8().constData(), 0755)); },
     "Is a directory", nullptr},
    {"LinkToDevice",
     [](const SmallFileSystem& fs, const QString& target) {
         const std::string made = detail::MakeNullDevice(fs.file(QStringLiteral("device")));
         return made.empty() ? detail::MakeLink("device", target) : made;
     },
     NotRegular, nullptr},
    {"LinkToFolder",
     [](const SmallFileSystem& fs, const QString& target) {
         const std::string made = detail::Made(::mkdir(fs.file(QStringLiteral("folder")).toUtf8().constData(), 0755));
         return made.empty() ? detail::MakeLink("folder", target) : made;
     },
     "Is a directory", nullptr},
};

// Every node of a folder as lstat and readlink see it, to show that none changed.
inline std::map<QString, std::string> NodesIn(const QString& folder)
{
    std::map<QString, std::string> nodes;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden)) {
        const QByteArray path = (folder + QLatin1Char('/') + name).toUtf8();
        struct stat status{};
        if (::lstat(path.constData(), &status) != 0)
            continue;
        char link[256] = {};
        if (S_ISLNK(status.st_mode) && ::readlink(path.constData(), link, sizeof link - 1) < 0)
            link[0] = '\0';
        nodes[name] = "mode " + std::to_string(status.st_mode) + " inode " + std::to_string(status.st_ino) + " device "
                    + std::to_string(status.st_rdev) + " size " + std::to_string(status.st_size) + " mtime "
                    + std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec) + " link "
                    + link;
    }
    return nodes;
}

// Writes to a node of the kind at fs/targetName: write() returns the reason it reports for
// a refusal, "" for success. A refused write must name the kind's reason and leave every
// node as it was; a write that succeeds must leave `expected` in the file the links lead to
// and the links as they were. Nothing else may be left. Skips where no tmpfs can be
// mounted or the node cannot be made.
inline void ExpectWriteToTargetKind(const TargetKind& kind, const QString& targetName,
                                    const std::function<QString(const QString& target)>& write,
                                    const QByteArray& expected)
{
    SmallFileSystem fs(1024);
    if (!fs.mounted())
        GTEST_SKIP() << fs.reason();
    const QString target = fs.file(targetName);
    if (const std::string why = kind.make(fs, target); !why.empty())
        GTEST_SKIP() << why;
    const QString folder = QFileInfo(target).path();
    const std::map<QString, std::string> before = NodesIn(folder);

    const QString reason = write(target);
    const std::map<QString, std::string> after = NodesIn(folder);
    if (kind.refusal) {
        EXPECT_EQ(reason, QString::fromUtf8(kind.refusal));
        EXPECT_EQ(after, before) << "every node stays as it was";
        return;
    }
    EXPECT_EQ(reason, QString());
    EXPECT_EQ(ReadBytes(QFileInfo(target).canonicalFilePath()), expected);
    QStringList names;
    for (const auto& [name, node] : before) {
        names << name;
        if (node.find("link ") + 5 < node.size()) { // a symbolic link: still the same
            EXPECT_EQ(after.count(name) ? after.at(name) : std::string(), node) << name.toStdString();
        }
    }
    if (kind.created)
        names << (kind.created == std::string("target") ? targetName : QString::fromUtf8(kind.created));
    names.sort();
    QStringList left;
    for (const auto& [name, node] : after)
        left << name;
    EXPECT_EQ(left, names) << "no other file is left";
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
