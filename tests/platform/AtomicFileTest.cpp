#include "platform/AtomicFile.h"

#include "platform/FilePath.h"
#include "platform/FileSystemError.h"

#include "TestUtilities.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testutil::ReadBytes;
using testutil::WriteBytes;

// Whether this process can make unnamed files in the folder. Run under the library that
// takes them away (NoUnnamedFiles), it cannot, and AtomicFile takes its other path.
bool UnnamedFilesOffered(const QString& folder)
{
    const int fd = ::open(NativePath(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// The reason an AtomicFile on path gives, "" when it writes the bytes.
QString Reason(const QString& path, const QByteArray& bytes = "new")
{
    try {
        WriteFileAtomically(path, bytes);
    } catch (const EInOutError& error) {
        return error.reason();
    }
    return {};
}

TEST(AtomicFile, NothingIsNamedBeforeTheCommitWhereUnnamedFilesAreOffered)
{
    testutil::TempDir dir;
    const QString target = dir.file(QStringLiteral("target.ico"));
    WriteBytes(target, "earlier");
    {
        AtomicFile file(target);
        file.write("new bytes");
        const QStringList seen = dir.entries();
        if (UnnamedFilesOffered(dir.path())) {
            EXPECT_EQ(seen, QStringList{QStringLiteral("target.ico")});
        } else { // the named temporary file beside the target
            ASSERT_EQ(seen.size(), 2);
            EXPECT_TRUE(seen[0].startsWith(QStringLiteral(".target.ico."))) << seen[0].toStdString();
        }
        EXPECT_EQ(ReadBytes(target), QByteArray("earlier"));
        file.commit();
    }
    EXPECT_EQ(ReadBytes(target), QByteArray("new bytes"));
    EXPECT_EQ(dir.entries(), QStringList{QStringLiteral("target.ico")});
}

TEST(AtomicFile, WithoutCommitNothingChangesAndNothingIsLeft)
{
    testutil::TempDir dir;
    const QString earlier = dir.file(QStringLiteral("earlier"));
    WriteBytes(earlier, "earlier");
    for (const QString& target : {earlier, dir.file(QStringLiteral("new"))}) {
        AtomicFile file(target);
        file.write("never seen");
    }
    EXPECT_EQ(ReadBytes(earlier), QByteArray("earlier"));
    EXPECT_EQ(dir.entries(), QStringList{QStringLiteral("earlier")});
}

TEST(AtomicFile, KeepsThePermissionsOfTheFileItReplaces)
{
    testutil::TempDir dir;
    const QString earlier = dir.file(QStringLiteral("earlier"));
    WriteBytes(earlier, "earlier");
    ASSERT_EQ(::chmod(NativePath(earlier).constData(), 0640), 0);
    WriteFileAtomically(earlier, "new");
    const QString fresh = dir.file(QStringLiteral("fresh"));
    WriteFileAtomically(fresh, "new");

    struct stat status{};
    ASSERT_EQ(::stat(NativePath(earlier).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_EQ(::stat(NativePath(fresh).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0666u & ~mask);
}

// The hidden names beside the target are cut to fit, so the longest name the file system
// takes can be written and replaced.
TEST(AtomicFile, TheLongestNameCanBeWrittenAndReplaced)
{
    testutil::TempDir dir;
    const QString target = dir.file(QString(251, QLatin1Char('n')) + QStringLiteral(".ico"));
    EXPECT_EQ(Reason(target, "first"), QString());
    EXPECT_EQ(Reason(target, "second"), QString());
    EXPECT_EQ(ReadBytes(target), QByteArray("second"));
    EXPECT_EQ(dir.entries().size(), 1);
}

TEST(AtomicFile, NamesThatAreNotUtf8AreWrittenByteForByte)
{
    testutil::TempDir dir;
    const QByteArray name("caf\xe9 \xff.ico");
    const QString target = dir.file(PathFromNative(name));
    EXPECT_EQ(Reason(target, "first"), QString());
    EXPECT_EQ(Reason(target, "second"), QString());
    // Qt lists no such name (it decodes names as UTF-8), so the folder is read here.
    std::vector<QByteArray> names;
    if (DIR* folder = ::opendir(NativePath(dir.path()).constData())) {
        while (const dirent* entry = ::readdir(folder))
            if (entry->d_name[0] != '.')
                names.emplace_back(entry->d_name);
        ::closedir(folder);
    }
    EXPECT_EQ(names, std::vector<QByteArray>{name}) << "the file has exactly the bytes of its name";
    const QByteArray native = NativePath(dir.path()) + '/' + name;
    struct stat status{};
    EXPECT_EQ(::stat(native.constData(), &status), 0);
    EXPECT_EQ(status.st_size, 6);
    ::unlink(native.constData());
}

TEST(AtomicFile, PathsThatNameNoFileAreRefused)
{
    testutil::TempDir dir;
    EXPECT_EQ(Reason(dir.file(QStringLiteral("missing/"))), QStringLiteral("Is a directory"));
    EXPECT_EQ(Reason(dir.file(QStringLiteral("a")) + QChar(0) + QStringLiteral("b")), QStringLiteral("Invalid argument"));
    EXPECT_EQ(Reason(QString()), QStringLiteral("No such file or directory"));
    WriteBytes(dir.file(QStringLiteral("file")), "earlier");
    EXPECT_EQ(Reason(dir.file(QStringLiteral("file/below"))), QStringLiteral("Not a directory"));
    EXPECT_EQ(dir.entries(), QStringList{QStringLiteral("file")});
}

// What is at the target when the file is committed decides: a FIFO put there while the
// file was written is refused and stays.
TEST(AtomicFile, TheTargetIsLookedAtAgainBeforeItIsReplaced)
{
    testutil::TempDir dir;
    const QString target = dir.file(QStringLiteral("target"));
    WriteBytes(target, "earlier");
    AtomicFile file(target);
    file.write("new");
    ASSERT_TRUE(QFile::remove(target));
    ASSERT_EQ(::mkfifo(NativePath(target).constData(), 0644), 0);
    try {
        file.commit();
        ADD_FAILURE() << "the FIFO was replaced";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.reason(), QStringLiteral("Not a regular file (a pipe, socket or device)"));
        EXPECT_EQ(error.path(), target);
    }
    struct stat status{};
    ASSERT_EQ(::lstat(NativePath(target).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(dir.entries(), QStringList{QStringLiteral("target")});
}

// A target made while the unnamed file was written is replaced, not refused: the link
// that cannot take the name goes under a hidden one and is renamed over it.
TEST(AtomicFile, ATargetThatAppearsWhileWritingIsReplaced)
{
    testutil::TempDir dir;
    const QString target = dir.file(QStringLiteral("target"));
    AtomicFile file(target);
    file.write("new");
    WriteBytes(target, "made meanwhile");
    file.commit();
    EXPECT_EQ(ReadBytes(target), QByteArray("new"));
    EXPECT_EQ(dir.entries(), QStringList{QStringLiteral("target")});
}

} // namespace
