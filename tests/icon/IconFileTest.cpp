/*
 * Checks ReadIconFile and WriteIconFile, which move an Icon_Record's bytes to and from a file.
 * Both return an empty QString on success or a message whose lines are joined by \r\n. Reading
 * accepts any file of exactly the layout's IconFileSize bytes as it is. A file of another size
 * gets a wrong-size message that names the likely layout or multiple icons, and anything that is
 * not a regular file raises EInOutError; every refused read is expected to leave a new icon in the
 * record. Writing is checked for round trips, refused targets, symbolic links and missing folders,
 * using testutil helpers for temporary directories and target kinds.
 */
#include "icon/IconFile.h"

#include "platform/FileSystemError.h"

#include "TestUtilities.h"

#include <QFileInfo>

#include <chrono>
#include <random>
#include <sys/stat.h>

namespace {

using testutil::ReadBytes;
using testutil::WriteBytes;

template <class L>
class IconFileTest : public ::testing::Test
{
protected:
    // Each test gets its own temporary directory, so file names can repeat across tests.
    testutil::TempDir dir;
};
TYPED_TEST_SUITE(IconFileTest, testutil::AllLayouts, testutil::LayoutName);

// What the message says after the two sizes, for each file size the table knows and for
// sizes outside it (the two-colour sizes among them).
struct WrongSizeCase
{
    qint64 size;
    const char* ending;
};
// This ending has no trailing line break, unlike the likely-layout endings.
const char* const MultipleIcons =
    "It may be that the file contains multiple icons,\r\nwhich cannot be read in by this program.";
// The first eight sizes name a layout; the rest, including 5695 just past a known size, expect the
// multiple-icons ending.
const WrongSizeCase wrongSizeCases[] = {
    {318, "It is likely that the file is 16×16, 16 color.\r\n"},
    {766, "It is likely that the file is 32×32, 16 color.\r\n"},
    {1662, "It is likely that the file is 48×48, 16 color.\r\n"},
    {2686, "It is likely that the file is 64×64, 16 color.\r\n"},
    {1406, "It is likely that the file is 16×16, 256 color.\r\n"},
    {2238, "It is likely that the file is 32×32, 256 color.\r\n"},
    {3774, "It is likely that the file is 48×48, 256 color.\r\n"},
    {5694, "It is likely that the file is 64×64, 256 color.\r\n"},
    {0, MultipleIcons},    {1, MultipleIcons},    {198, MultipleIcons},  {326, MultipleIcons},
    {838, MultipleIcons},  {1094, MultipleIcons}, {5695, MultipleIcons}, {70000, MultipleIcons},
};

TYPED_TEST(IconFileTest, WrongSizesAreRefusedWithTheLikelyLayout)
{
    using L = TypeParam;
    for (const WrongSizeCase& c : wrongSizeCases) {
        // A file of the layout's own size would load rather than be refused, so that size is
        // skipped.
        if (c.size == L::IconFileSize)
            continue;
        const QString path = this->dir.file(QStringLiteral("icon %1.ico").arg(c.size));
        WriteBytes(path, QByteArray(c.size, 'x'));
        Icon_Record<L> icon;
        // Filling with 0x5A shows whether the refused read reset the record to a new icon.
        icon.Bytes.fill(0x5A);
        const QString error = ReadIconFile(path, icon);
        // For a 766-byte file and a 5694-byte layout, the message gives the path, the fixed line,
        // Expected Size = 5694, Actual Size = 766, and then the 32×32, 16 colour ending.
        const QString expected = path + QStringLiteral("\r\nIcon file has wrong size.\r\nExpected Size = %1\r\n"
                                                       "Actual Size = %2\r\n").arg(L::IconFileSize).arg(c.size)
                               + QString::fromUtf8(c.ending);
        EXPECT_EQ(error, expected) << "size " << c.size;
        Icon_Record<L> fresh;
        NewIcon(fresh);
        EXPECT_EQ(icon, fresh) << "a refused file leaves a new icon";
    }
}

TYPED_TEST(IconFileTest, WriteThenReadGivesTheSameBytes)
{
    using L = TypeParam;
    // Seeding with the file size gives each layout its own repeatable bytes.
    std::mt19937 random(L::IconFileSize);
    Icon_Record<L> written;
    for (auto& byte : written.Bytes) // odd header values and fill bytes included
        byte = std::uint8_t(random());
    const QString path = this->dir.file(QStringLiteral("round trip.ico"));
    ASSERT_EQ(WriteIconFile(path, written), QString());
    EXPECT_EQ(ReadBytes(path), QByteArray(reinterpret_cast<const char*>(written.Bytes.data()), L::IconFileSize));

    Icon_Record<L> read;
    ASSERT_EQ(ReadIconFile(path, read), QString());
    EXPECT_EQ(read, written);
    // Only the written file is in the directory, so a successful write leaves no temporary file.
    EXPECT_EQ(this->dir.entries(), QStringList{QStringLiteral("round trip.ico")});
}

TYPED_TEST(IconFileTest, AnyFileOfTheRightSizeIsLoadedAsItIs)
{
    using L = TypeParam;
    QByteArray text;
    // The sentence is repeated and then cut to exactly IconFileSize bytes; the read is expected to
    // succeed even though no header field is valid.
    while (text.size() < L::IconFileSize)
        text += "This is not an icon at all. ";
    text.truncate(L::IconFileSize);
    const QString path = this->dir.file(QStringLiteral("text.ico"));
    WriteBytes(path, text);
    Icon_Record<L> icon;
    ASSERT_EQ(ReadIconFile(path, icon), QString());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(icon.Bytes.data()), L::IconFileSize), text);
}

TEST(IconFileMessages, FileOfAnotherLayoutNamesIt)
{
    using L = IconLayout<64, 16>;
    testutil::TempDir dir;
    const QString path = dir.file(QStringLiteral("small.ico"));
    WriteBytes(path, QByteArray(1406, '\0'));
    Icon_Record<L> icon;
    // Splitting on \r\n yields a trailing empty string, because the likely-layout ending closes
    // with a line break.
    const QStringList lines = ReadIconFile(path, icon).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines, (QStringList{path, QStringLiteral("Icon file has wrong size."), QStringLiteral("Expected Size = 2686"),
                                  QStringLiteral("Actual Size = 1406"),
                                  QStringLiteral("It is likely that the file is 16×16, 256 color."), QString()}));
}

TEST(IconFileMessages, EmptyFileEndsWithoutALineBreak)
{
    // WrongSizeMessage is called directly with the path, the expected size and the actual size, in
    // that order.
    EXPECT_EQ(WrongSizeMessage(QStringLiteral("/a/b.ico"), 766, 0),
              QStringLiteral("/a/b.ico\r\nIcon file has wrong size.\r\nExpected Size = 766\r\nActual Size = 0\r\n"
                             "It may be that the file contains multiple icons,\r\n"
                             "which cannot be read in by this program."));
}

// Things that are not regular files are refused at once, with the file-system error.
TEST(IconFileFailures, OnlyRegularFilesAreRead)
{
    using L = IconLayout<32, 16>;
    testutil::TempDir dir;
    const QString fifo = dir.file(QStringLiteral("pipe.ico"));
    // Under POSIX, opening a FIFO that has no writer for reading waits for a writer; the time
    // check below catches a read that did that.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0644), 0);
    const QString folder = dir.file(QStringLiteral("folder.ico"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString loop = dir.file(QStringLiteral("loop.ico"));
    // A link whose target is itself makes any lookup through it fail with too many levels of
    // symbolic links.
    ASSERT_TRUE(QFile::link(loop, loop));

    struct Case
    {
        const char* what;
        QString path;
        const char* description;
    };
    const Case cases[] = {
        {"a FIFO without a writer", fifo, "Not a regular file"},
        {"a directory", folder, "Is a directory"},
        {"a device", QStringLiteral("/dev/zero"), "Not a regular file"},
        {"a missing file", dir.file(QStringLiteral("missing.ico")), "No such file or directory"},
        {"a link to itself", loop, "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        Icon_Record<L> icon;
        icon.Bytes.fill(0x77);
        // Timing each case reveals a read that blocked instead of being refused at once.
        const auto start = std::chrono::steady_clock::now();
        try {
            ReadIconFile(c.path, icon);
            ADD_FAILURE() << c.what << " was read";
        } catch (const EInOutError& error) {
            EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.description))) << error.what();
            EXPECT_TRUE(error.description().contains(c.path)) << error.what();
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.what << " blocked";
        Icon_Record<L> fresh;
        NewIcon(fresh);
        EXPECT_EQ(icon, fresh) << c.what;
    }
}

// The writer's error: its first line, the path and the system's reason.
TYPED_TEST(IconFileTest, RefusedWritesNameThePathAndTheReasonAndKeepTheEarlierFile)
{
    using L = TypeParam;
    for (const testutil::RefusedWrite& how : testutil::RefusedWrites) {
        SCOPED_TRACE(how.name);
        // The lambda receives a target that the helper has made refusing. It expects a three-line
        // message: Error Writing File, the target, and the reason named by the case.
        testutil::ExpectRefusedWriteKeepsTheEarlierFile(how, [&how](const QString& target) {
            Icon_Record<L> icon;
            NewIcon(icon);
            EXPECT_EQ(WriteIconFile(target, icon).split(QStringLiteral("\r\n")),
                      (QStringList{QStringLiteral("Error Writing File"), target, QString::fromUtf8(how.reason)}));
        });
    }
}

// Only a regular file is replaced, through any links; every other node at the target is
// refused and stays as it was.
class IconWriteTargetTest : public ::testing::TestWithParam<testutil::TargetKind>
{
};

TEST_P(IconWriteTargetTest, OnlyARegularFileIsReplaced)
{
    Icon_Record<IconLayout<32, 16>> icon;
    NewIcon(icon);
    const QByteArray bytes(reinterpret_cast<const char*>(icon.Bytes.data()), icon.Bytes.size());
    testutil::ExpectWriteToTargetKind(
        GetParam(), QStringLiteral("target.ico"),
        [&icon](const QString& target) {
            const QStringList lines = WriteIconFile(target, icon).split(QStringLiteral("\r\n"));
            // On success WriteIconFile returns an empty string, which splits into one empty line;
            // that line is returned as it is.
            if (lines.size() == 1)
                return lines[0];
            EXPECT_EQ(lines.value(0), QStringLiteral("Error Writing File"));
            EXPECT_EQ(lines.value(1), target);
            // For a failure, only the third line, the system's reason, is handed back to
            // ExpectWriteToTargetKind.
            return lines.value(2);
        },
        bytes);
}

// Each case is named after its TargetKind's name field.
INSTANTIATE_TEST_SUITE_P(TargetKinds, IconWriteTargetTest, ::testing::ValuesIn(testutil::TargetKinds),
                         [](const ::testing::TestParamInfo<testutil::TargetKind>& info) { return std::string(info.param.name); });

TEST(IconFileWriting, ASymbolicLinkKeepsPointingAtTheReplacedFile)
{
    testutil::TempDir dir;
    const QString target = dir.file(QStringLiteral("real.ico"));
    const QString link = dir.file(QStringLiteral("link.ico"));
    WriteBytes(target, QByteArray("earlier"));
    ASSERT_TRUE(QFile::link(target, link));
    Icon_Record<IconLayout<16, 2>> icon;
    NewIcon(icon);
    // Writing through the link must replace the content of real.ico and keep link.ico a symbolic
    // link rather than turning it into a regular file.
    ASSERT_EQ(WriteIconFile(link, icon), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadBytes(target), QByteArray(reinterpret_cast<const char*>(icon.Bytes.data()), icon.Bytes.size()));
    QStringList names = dir.entries();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("link.ico"), QStringLiteral("real.ico")})) << "no temporary file left";
}

TEST(IconFileFailures, WriteIntoMissingFolderFails)
{
    testutil::TempDir dir;
    Icon_Record<IconLayout<16, 16>> icon;
    NewIcon(icon);
    const QString path = dir.file(QStringLiteral("no/such/folder/x.ico"));
    // A missing parent folder gives the same three-line form, with No such file or directory as
    // the reason.
    EXPECT_EQ(WriteIconFile(path, icon), QStringLiteral("Error Writing File\r\n%1\r\nNo such file or directory").arg(path));
}

} // namespace
