// The launcher's choice of a program for a file, or its reason for none, on files made here.

#include "TestUtilities.h"

#include "icon/IconRecord.h"
#include "icon/LayoutTable.h"
#include "launcher/LaunchChoice.h"
#include "platform/FilePath.h"

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file of `size` bytes that starts with the header of one icon as the programs write it:
// the directory (type and count as given), the entry and the bitmap header; zeros after.
QByteArray IconFile(int width, int height, int bits, std::int64_t size, int count = 1, int type = 1)
{
    // The buffer is at least 62 bytes, enough for the 6-byte directory, the 16-byte entry and the
    // 40-byte bitmap header, so every field below has room. The truncation at the end then cuts
    // the buffer to `size`; a size of 40, for example, leaves a file that ends inside the bitmap
    // header.
    QByteArray bytes(std::max<std::int64_t>(size, 62), '\0');
    // Here `width` is the field's byte count, shadowing the icon width of the enclosing function.
    const auto PutLE = [&bytes](int offset, int width, std::uint32_t value) {
        WriteLE(reinterpret_cast<std::uint8_t*>(bytes.data()), offset, width, value);
    };
    PutLE(IconField::Type, 2, type);
    PutLE(IconField::Count, 2, count);
    bytes[IconField::Width] = static_cast<char>(width);
    bytes[IconField::Height] = static_cast<char>(height);
    PutLE(IconField::DIBOffset, 4, 22);
    PutLE(IconField::biSize, 4, 40);
    PutLE(IconField::biWidth, 4, width);
    // biHeight holds twice the edge, as the programs' own headers do (128 for 64 pixels).
    PutLE(IconField::biHeight, 4, 2 * height);
    PutLE(IconField::biPlanes, 2, 1);
    PutLE(IconField::biBitCount, 2, bits);
    bytes.truncate(size);
    return bytes;
}

class LaunchChoiceTest : public ::testing::Test
{
protected:
    QString Write(const QString& name, const QByteArray& bytes)
    {
        // Every file is named inside the fixture's temporary folder, which each test gets afresh.
        const QString path = dir.file(name);
        testutil::WriteBytes(path, bytes);
        return path;
    }

    testutil::TempDir dir;
};

// Every layout of the table: a new icon of each program's layout goes to that program; the
// 32x32, 256-colour one, of its own size with a true header, is refused.
TEST_F(LaunchChoiceTest, EverySizeOfTheTableChoosesItsProgramOrNone)
{
    for (const LayoutFacts& layout : KnownLayouts) {
        SCOPED_TRACE(layout.Name);
        QByteArray bytes;
        // Dispatch takes a layout name and calls the lambda with a value whose type is that
        // program's layout, so the file is that program's own new icon. Where Dispatch returns
        // false, IconFile builds the bytes instead from the table's edge, depth and file size.
        if (!ProgramLayouts::Dispatch(layout.Name, [&](auto program) {
                Icon_Record<decltype(program)> icon;
                NewIcon(icon);
                bytes = QByteArray(reinterpret_cast<const char*>(icon.Bytes.data()), qsizetype(icon.Bytes.size()));
            }))
            bytes = IconFile(layout.Edge, layout.Edge, layout.BitsPerPixel, layout.FileSize);
        // Both ways must give the table's file size, so any refusal below comes from the header
        // and not from the size.
        ASSERT_EQ(bytes.size(), layout.FileSize);
        const QString path = Write(QStringLiteral("%1.ico").arg(QLatin1String(layout.Name)), bytes);
        const LaunchChoice choice = ChooseProgramFor(path);
        if (layout.HasProgram) {
            EXPECT_EQ(choice.Layout, QLatin1String(layout.Name));
            EXPECT_EQ(choice.Refusal, QString());
        } else {
            EXPECT_EQ(choice.Layout, QString());
            // 2238 = 22 + 40 + 256·4 palette bytes + 32·32 XOR bytes + 32·4 AND bytes.
            EXPECT_EQ(choice.Refusal, QStringLiteral("No Glyphwright program opens \"%1\" (2238 bytes): it is a 32×32 "
                                                     "icon of 256 colours, a layout that none of the programs edits.")
                                          .arg(path));
        }
    }
}

// One file the launcher must refuse: a name for the test, the bytes written, and the reason
// expected after the colon of the message.
struct RefusedFile
{
    const char* name;
    QByteArray bytes;
    const char* reason;

    friend void PrintTo(const RefusedFile& r, std::ostream* os) { *os << r.name; }
};

QByteArray WithPngPicture(QByteArray bytes)
{
    // Writes the 8-byte PNG signature over the bitmap header's first field, where a bitmap icon
    // keeps biSize 40.
    std::memcpy(bytes.data() + IconField::biSize, "\x89PNG\r\n\x1a\n", 8);
    return bytes;
}

QByteArray WithReserved(QByteArray bytes)
{
    bytes[IconField::Reserved] = 1;
    return bytes;
}

// Files that are files, of every kind no program opens; the reason follows the file and its size.
const RefusedFile RefusedFileCases[] = {
    {"Empty", QByteArray(), "the file is empty"},
    {"TextOfAProgramsSize", QByteArray(766, 'x'), "it is not an icon file"},
    {"DirectoryReservedWordSet", WithReserved(IconFile(32, 32, 4, 766)), "it is not an icon file"},
    {"Cursor", IconFile(32, 32, 4, 766, 1, 2), "it is a cursor file, not an icon file"},
    {"NoIcon", IconFile(32, 32, 4, 766, 0), "it holds no icon"},
    {"SeveralIcons", IconFile(32, 32, 4, 1000, 3), "it holds 3 icons; the programs edit files of one icon"},
    {"SeveralIconsInAProgramsSize", IconFile(32, 32, 4, 766, 2), "it holds 2 icons; the programs edit files of one icon"},
    {"CutInsideTheHeader", IconFile(32, 32, 4, 40), "it ends inside the header of its icon"},
    {"PngPicture", WithPngPicture(IconFile(32, 32, 4, 766)),
     "its icon is stored as a PNG picture; the programs edit icons stored as bitmaps"},
    {"ThirtyTwoBitIcon", IconFile(32, 32, 32, 22 + 40 + 32 * 32 * 4 + 32 * 4),
     "it is a 32-bit icon; the programs edit icons of 2, 16 or 256 colours"},
    {"ThirtyTwoBitIconInAProgramsSize", IconFile(16, 16, 32, 1406),
     "it is a 32-bit icon; the programs edit icons of 2, 16 or 256 colours"},
    {"AnotherEdge", IconFile(24, 24, 8, 22 + 40 + 1024 + 24 * 24 + 24 * 4),
     "it is a 24×24 icon of 256 colours; the programs edit icons of 16×16, 32×32, 48×48 or 64×64 pixels"},
    {"ALayoutWithBytesOver", IconFile(32, 32, 4, 800),
     "its header describes a 32×32 icon of 16 colours, whose file has 766 bytes, but it has another size"},
    {"HeaderOfAnotherLayout", IconFile(16, 16, 8, 766),
     "its size is that of a 32×32 icon of 16 colours, but its header describes a 16×16 icon of 256 colours"},
    {"HeaderNotSquare", IconFile(32, 16, 4, 766),
     "its size is that of a 32×32 icon of 16 colours, but its header describes a 32×16 icon of 16 colours"},
};

// The case sizes follow the layout arithmetic: 766 = 22 + 40 + 16·4 + 32·16 + 32·4 for 32×32 at 16
// colours, and 1406 = 22 + 40 + 256·4 + 16·16 + 16·4 for 16×16 at 256 colours. Several cases
// therefore have a program's exact size and are refused only for their headers.
class RefusedFiles : public LaunchChoiceTest, public ::testing::WithParamInterface<RefusedFile>
{
};

TEST_P(RefusedFiles, AreRefusedWithTheirSizeAndWhy)
{
    const RefusedFile& file = GetParam();
    const QString path = Write(QStringLiteral("refused.ico"), file.bytes);
    const LaunchChoice choice = ChooseProgramFor(path);
    EXPECT_EQ(choice.Layout, QString());
    // The size is the written byte count, with "byte" only when it is 1, so the empty file reads
    // "(0 bytes)".
    EXPECT_EQ(choice.Refusal, QStringLiteral("No Glyphwright program opens \"%1\" (%2 %3): %4.")
                                  .arg(path)
                                  .arg(file.bytes.size())
                                  .arg(file.bytes.size() == 1 ? QStringLiteral("byte") : QStringLiteral("bytes"))
                                  .arg(QString::fromUtf8(file.reason)));
}

// Names each instance after its case, so a failure reads as, for example,
// LaunchChoice/RefusedFiles.AreRefusedWithTheirSizeAndWhy/Empty.
INSTANTIATE_TEST_SUITE_P(LaunchChoice, RefusedFiles, ::testing::ValuesIn(RefusedFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What cannot be opened as a file at all is refused with the system's reason, and without
// a size.
TEST_F(LaunchChoiceTest, WhatCannotBeOpenedIsRefusedWithTheSystemsReason)
{
    // The folder and the pipe both end in .ico, so each refusal rests on what the path is and not
    // on its name.
    const QString folder = dir.file(QStringLiteral("folder.ico"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString fifo = dir.file(QStringLiteral("pipe.ico"));
    ASSERT_EQ(::mkfifo(fifo.toUtf8().constData(), 0644), 0);
    const struct
    {
        QString path;
        const char* reason;
    } cases[] = {
        {dir.file(QStringLiteral("missing.ico")), "No such file or directory"},
        {folder, "Is a directory"},
        {fifo, "Not a regular file (a pipe, socket or device)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const LaunchChoice choice = ChooseProgramFor(c.path);
        EXPECT_EQ(choice.Layout, QString());
        // Unlike a refusal based on contents, this message carries no size and starts with "Cannot
        // open".
        EXPECT_EQ(choice.Refusal, QStringLiteral("Cannot open \"%1\": %2.").arg(c.path, QString::fromUtf8(c.reason)));
    }
}

TEST_F(LaunchChoiceTest, AnUnreadableFileIsRefusedWithTheSystemsReason)
{
    const QString locked = Write(QStringLiteral("locked.ico"), IconFile(32, 32, 4, 766));
    ASSERT_EQ(::chmod(locked.toUtf8().constData(), 0), 0);
    // A process that can still read the file, as root can, would open it, so the test is skipped
    // there.
    if (::access(locked.toUtf8().constData(), R_OK) == 0)
        GTEST_SKIP() << "a file without permissions is readable here (the tests run as root)";
    EXPECT_EQ(ChooseProgramFor(locked).Refusal, QStringLiteral("Cannot open \"%1\": Permission denied.").arg(locked));
}

// A name that is not UTF-8 reaches the file byte for byte, and the message shows its byte.
TEST_F(LaunchChoiceTest, NamesAreUsedByteForByteAndShownWithEscapes)
{
    // The byte 0xE9 on its own is not valid UTF-8, so the name is built as native bytes and the
    // file is made with open and write.
    const QByteArray name = QFile::encodeName(dir.path()) + "/caf\xe9.ico";
    {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        // 1662 = 22 + 40 + 16·4 palette bytes + 48·24 XOR bytes + 48·8 AND bytes (48 bits padded
        // to 8 bytes), the 48x48, 16-colour layout.
        const QByteArray bytes = IconFile(48, 48, 4, 1662);
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(fd);
    }
    const QString path = PathFromNative(name);
    EXPECT_EQ(ChooseProgramFor(path).Layout, QStringLiteral("48x48_16"));
    // Ten bytes do not even reach the end of the directory and entry, so the refusal is the one
    // for a cut header.
    ASSERT_EQ(::truncate(name.constData(), 10), 0);
    // The byte that is not UTF-8 shows as the escape \xE9 in the message, while the folder part
    // appears as dir.path() gives it.
    EXPECT_EQ(ChooseProgramFor(path).Refusal,
              QStringLiteral("No Glyphwright program opens \"%1/caf\\xE9.ico\" (10 bytes): it ends inside the header of "
                             "its icon.")
                  .arg(dir.path()));
}

} // namespace
