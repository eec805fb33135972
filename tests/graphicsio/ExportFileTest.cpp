/*
 * Tests the export layer that picks a writer from a file name's extension: extension parsing,
 * writer lookup, refusal text for other extensions, and the index helpers ExportIndicesFor,
 * ExportIndicesOfRows and ExportIndexImage, whose output must make the same file as writing the
 * bitmap itself. A parameterized suite runs four writer setups, BMP and GIF, through shared rules:
 * the caller's image stays as it was, empty images write nothing, and failures raise EInOutError
 * without touching an earlier file. Files go to a temporary folder, and dir.entries() shows that
 * no stray or temporary file stays behind.
 */
#include "graphicsio/ExportFile.h"

#include "graphicsio/BmpWriter.h"
#include "graphicsio/GifWriter.h"
#include "platform/FileSystemError.h"

#include "TestUtilities.h"
#include "WriterTestUtilities.h"

#include <functional>

namespace {

using namespace writertest;
using testutil::ReadBytes;
using testutil::WriteBytes;

TEST(ExportFileTest, ExtensionIsTheLastDotOfTheFileNameInUpperCase)
{
    // The extension starts at the last dot of the final name only: the dot in /a.b/ belongs to a
    // folder and gives none, a name that is just .bmp still has one, and a trailing dot gives a
    // bare dot.
    const struct
    {
        const char* path;
        const char* extension;
    } cases[] = {
        {"/tmp/picture.Gif", ".GIF"}, {"picture.bmp", ".BMP"},      {"/a.b/picture", ""},
        {"/tmp/x.tar.gz", ".GZ"},     {"/tmp/trailing.", "."},      {"/tmp/.bmp", ".BMP"},
        {"/tmp/b\u00e4r.gif", ".GIF"}, {"/tmp/no-extension", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpperCaseExtension(QString::fromUtf8(c.path)), QString::fromUtf8(c.extension)) << c.path;
}

TEST(ExportFileTest, ExtensionChoosesTheWriterInAnyLetterCase)
{
    testutil::TempDir dir;
    const TPaletteArray palette = DistinctPalette();
    const QImage bitmap = Filled(3, 3, palette[1]);
    for (const char* name : {"a.bmp", "b.BMP", "c.Bmp"}) {
        // An empty string from ExportBitmap means success; the file's first bytes show which
        // writer ran.
        EXPECT_EQ(ExportBitmap(bitmap, dir.file(QString::fromUtf8(name)), palette, 16), QString());
        EXPECT_EQ(ReadBytes(dir.file(QString::fromUtf8(name))).left(2), QByteArray("BM")) << name;
    }
    for (const char* name : {"a.gif", "b.GIF", "c.Gif"}) {
        EXPECT_EQ(ExportBitmap(bitmap, dir.file(QString::fromUtf8(name)), palette, 16), QString());
        EXPECT_EQ(ReadBytes(dir.file(QString::fromUtf8(name))).left(6), QByteArray("GIF87a")) << name;
    }
}

TEST(ExportFileTest, WriterIsChosenByTheExtensionAlone)
{
    // The lookup reads only the name, so a folder that does not exist still finds the BMP writer.
    EXPECT_NE(ExportWriterFor(QStringLiteral("/no/such/folder/a.Bmp")), nullptr);
    EXPECT_NE(ExportWriterFor(QStringLiteral("a.gif")), nullptr);
    EXPECT_NE(ExportWriterFor(QStringLiteral("a.bmp")), ExportWriterFor(QStringLiteral("a.gif")));
    // a.gif. ends in a bare dot, gif has no dot and a.bmp/b has its dot in a folder, so none of
    // them names a writer.
    for (const char* name : {"a.png", "a", "a.gif.", "gif", "a.bmp/b"})
        EXPECT_EQ(ExportWriterFor(QString::fromUtf8(name)), nullptr) << name;
}

TEST(ExportFileTest, OtherExtensionsAreRefusedWithoutWriting)
{
    testutil::TempDir dir;
    // x.bmp.txt shows that only the last extension counts.
    for (const auto& [name, extension] : {std::pair{"x.png", ".PNG"}, {"x.bmp.txt", ".TXT"}, {"x", ""}}) {
        const QString text = ExportBitmap(Filled(2, 2, 0), dir.file(QString::fromUtf8(name)), DistinctPalette(), 2);
        // The message's lines are joined by CR LF and quote the upper-case extension, which is
        // empty when the name has none.
        EXPECT_EQ(text, QStringLiteral("ERROR WRITING GRAPHICS FILE\r\nILLEGAL EXTENSION: ") + QString::fromUtf8(extension)
                            + QStringLiteral("\r\nGraphics output files can be only\r\n.BMP or .GIF type files."));
    }
    // No refused call may create a file.
    EXPECT_EQ(dir.entries(), QStringList());
}

// What both writers share: they leave the caller's bitmap alone, write nothing for an
// empty one, and a failure raises EInOutError, leaves an earlier file as it was and
// leaves no temporary file behind.
struct Writer
{
    // name becomes the test name suffix; write saves a picture to a path with one fixed writer
    // setup.
    const char* name;
    std::function<void(const QImage&, const QString&)> write;
};

class WriterTest : public ::testing::TestWithParam<Writer>
{
};

TEST_P(WriterTest, CallersBitmapIsNotChanged)
{
    testutil::TempDir dir;
    // Both the format and the pixels are compared after the write, against a deep copy taken
    // before it.
    QImage bitmap = Filled(5, 4, MakeColor(3, 77, 200), QImage::Format_RGB32);
    Put(bitmap, 2, 2, MakeColor(1, 2, 3));
    const QImage before = bitmap.copy();
    GetParam().write(bitmap, dir.file(QStringLiteral("out")));
    EXPECT_EQ(bitmap.format(), QImage::Format_RGB32);
    EXPECT_EQ(bitmap, before);
}

TEST_P(WriterTest, EmptyBitmapWritesNothing)
{
    testutil::TempDir dir;
    // A null image, a zero-width image and a zero-height image must each return without creating
    // any file.
    for (const QImage& bitmap : {QImage(), QImage(0, 5, QImage::Format_BGR888), QImage(4, 0, QImage::Format_RGB32)})
        GetParam().write(bitmap, dir.file(QStringLiteral("empty")));
    EXPECT_EQ(dir.entries(), QStringList());
}

TEST_P(WriterTest, MissingFolderRaisesAndWritesNothing)
{
    testutil::TempDir dir;
    // The folder in the path is never created, so opening the file fails.
    const QString path = dir.file(QStringLiteral("no such folder/out"));
    try {
        GetParam().write(Filled(4, 4, 0), path);
        ADD_FAILURE() << "no error raised";
    } catch (const EInOutError& error) {
        // The description must carry both the target path and the system's text for a missing
        // folder.
        EXPECT_TRUE(error.description().contains(path)) << error.what();
        EXPECT_TRUE(error.description().contains(QStringLiteral("No such file or directory"))) << error.what();
    }
    EXPECT_EQ(dir.entries(), QStringList());
}

TEST_P(WriterTest, RefusedWritesKeepTheEarlierFile)
{
    const Writer& writer = GetParam();
    for (const testutil::RefusedWrite& how : testutil::RefusedWrites) {
        SCOPED_TRACE(how.name);
        // The lambda runs on the target the helper gives and requires an EInOutError that carries
        // that target and the reason listed for this kind.
        testutil::ExpectRefusedWriteKeepsTheEarlierFile(how, [&writer, &how](const QString& target) {
            try {
                writer.write(Filled(300, 300, MakeColor(1, 2, 3)), target);
                ADD_FAILURE() << "no error raised";
            } catch (const EInOutError& error) {
                EXPECT_EQ(error.path(), target);
                EXPECT_EQ(error.reason(), QString::fromUtf8(how.reason));
            }
        });
    }
}

// Only a regular file is replaced, through any links; every other node at the target is
// refused and stays as it was.
TEST_P(WriterTest, OnlyARegularFileIsReplaced)
{
    const Writer& writer = GetParam();
    const QImage bitmap = Filled(40, 30, MakeColor(1, 2, 3));
    testutil::TempDir dir;
    // A write to a plain path gives the reference bytes that a replaced regular file must hold.
    writer.write(bitmap, dir.file(QStringLiteral("reference")));
    const QByteArray expected = ReadBytes(dir.file(QStringLiteral("reference")));
    for (const testutil::TargetKind& kind : testutil::TargetKinds) {
        SCOPED_TRACE(kind.name);
        testutil::ExpectWriteToTargetKind(
            kind, QStringLiteral("target"),
            [&](const QString& target) {
                // The lambda returns the error's reason, or an empty string when the write
                // succeeds, for the helper to compare with what the kind expects.
                try {
                    writer.write(bitmap, target);
                } catch (const EInOutError& error) {
                    EXPECT_EQ(error.path(), target);
                    return error.reason();
                }
                return QString();
            },
            expected);
    }
}

// Counts 256 and 257 take the BMP writer's table and true-colour paths; the last GIF setup uses 16
// colours and GifOptions given in member order. Each test name comes from the Writer's name.
INSTANTIATE_TEST_SUITE_P(
    BothWriters, WriterTest,
    ::testing::Values(Writer{"Bmp", [](const QImage& b, const QString& p) { SaveBitmapAsBMP(b, p, DistinctPalette(), 256); }},
                      Writer{"TrueColorBmp",
                             [](const QImage& b, const QString& p) { SaveBitmapAsBMP(b, p, DistinctPalette(), 257); }},
                      Writer{"Gif", [](const QImage& b, const QString& p) { SaveBitmapAsGIF(b, p, DistinctPalette(), 256); }},
                      Writer{"TransparentInterlacedGif",
                             [](const QImage& b, const QString& p) {
                                 SaveBitmapAsGIF(b, p, DistinctPalette(), 16, true, {true, 0, true});
                             }}),
    [](const ::testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A palette whose black is equally far from two different colours: its index in a file
// depends on which of them the picture's pixels have moved forward.
TPaletteArray PaletteWithBlackBetweenTwo()
{
    TPaletteArray palette = DistinctPalette();
    // (10, 0, 0) and (0, 10, 0) each differ from black by 10 in a single channel.
    palette[0] = MakeColor(10, 0, 0);
    palette[1] = MakeColor(0, 10, 0);
    return palette;
}

} // namespace

// A picture drawn straight into the indices ExportIndicesFor gives is the file the drawn
// bitmap gives, for both writers and every table size, duplicate entries included.
TEST(ExportFileTest, IndexImageWritesTheBitmapsFile)
{
    testutil::TempDir dir;
    TPaletteArray palette = DistinctPalette();
    palette[5] = palette[3]; // a duplicate: its pixels store the lower index
    for (const int count : {2, 16, 256})
        for (const char* name : {"x.bmp", "x.gif"}) {
            SCOPED_TRACE(testing::Message() << count << " colours, " << name);
            // colors holds the first count table entries plus white and black, so some colours may
            // need the nearest-colour search rather than an exact match.
            std::vector<TColor> colors(palette.begin(), palette.begin() + count);
            colors.push_back(StandardColor::White);
            colors.push_back(StandardColor::Black);
            const QString path = dir.file(QString::fromLatin1(name));
            // ExportIndicesFor gives one file index per entry of colors, for the format that
            // ExportFormatOf reads from the extension.
            const auto indices = ExportIndicesFor(ExportFormatOf(path), palette, count, colors);
            ASSERT_TRUE(indices.has_value());
            // colorAt mixes x, y and x * y, so neighbouring pixels vary across the 37 by 23
            // picture.
            const auto colorAt = [&](int x, int y) { return std::size_t((x * 7 + y * 3 + x * y) % colors.size()); };
            QImage bitmap(37, 23, QImage::Format_BGR888);
            TIndexImage image(37, 23);
            for (int y = 0; y < 23; ++y)
                for (int x = 0; x < 37; ++x) {
                    Put(bitmap, x, y, colors[colorAt(x, y)]);
                    image.Row(y)[x] = (*indices)[colorAt(x, y)];
                }
            // Both writes go to the same path; the bitmap's bytes are read before the index image
            // replaces them.
            ASSERT_EQ(ExportBitmap(bitmap, path, palette, count), QString());
            const QByteArray fromBitmap = ReadBytes(path);
            ASSERT_EQ(ExportIndexImage(image, path, palette, count), QString());
            EXPECT_EQ(ReadBytes(path), fromBitmap);
        }
}

TEST(ExportFileTest, IndicesAreRefusedWhereTheyWouldDependOnThePixelOrder)
{
    const TPaletteArray palette = PaletteWithBlackBetweenTwo();
    const std::vector<TColor> black{StandardColor::Black};
    // Black is as near palette[0] as palette[1], so with 16 colours neither format gets a fixed
    // index for it.
    EXPECT_FALSE(ExportIndicesFor(ExportFormatOf(QStringLiteral("x.gif")), palette, 16, black).has_value());
    EXPECT_FALSE(ExportIndicesFor(ExportFormatOf(QStringLiteral("x.bmp")), palette, 16, black).has_value());
    EXPECT_FALSE(ExportIndicesFor(ExportFormatOf(QStringLiteral("x.png")), DistinctPalette(), 16, black).has_value()) << "no writer";
    // With two colours the BMP table's black entries take part: black is then exact.
    const auto two = ExportIndicesFor(ExportFormatOf(QStringLiteral("x.bmp")), palette, 2, black);
    EXPECT_FALSE(two.has_value()) << "a 2-entry table holds only the two equally near colours";
    // The lowest exact entry wins, so black gets index 3 ahead of the two tied colours.
    const auto three = ExportIndicesFor(ExportFormatOf(QStringLiteral("x.bmp")), palette, 3, black);
    ASSERT_TRUE(three.has_value()) << "entries 3 to 15 of the 16-entry table are black";
    EXPECT_EQ((*three)[0], 3);
    // An index image for an unknown extension gets the same refusal text as a bitmap.
    EXPECT_EQ(ExportIndexImage(TIndexImage(2, 2), QStringLiteral("x.png"), palette, 16), IllegalExtensionText(QStringLiteral(".PNG")));
}

// A 24-bit picture in plain memory mapped with the writer's search (ExportIndicesOfRows) is
// the file ExportBitmap writes, also where black lies equally near two entries and its index
// depends on the pixels before it.
TEST(ExportFileTest, RowsMappedAsTheWriterMapsGiveTheBitmapsFile)
{
    testutil::TempDir dir;
    const TPaletteArray palette = PaletteWithBlackBetweenTwo();
    // The colours include black, which ties between palette[0] and palette[1], and (0, 0, 9),
    // which has no exact entry.
    const TColor colors[] = {StandardColor::Black, palette[0], palette[1], MakeColor(0, 0, 9), palette[7]};
    for (const int count : {2, 3, 16})
        for (const char* name : {"x.bmp", "x.GIF"}) {
            SCOPED_TRACE(testing::Message() << count << " colours, " << name);
            const QString path = dir.file(QString::fromLatin1(name));
            TBgrImage picture(29, 11);
            QImage bitmap(29, 11, QImage::Format_BGR888);
            for (int y = 0; y < 11; ++y)
                for (int x = 0; x < 29; ++x) {
                    const TColor color = colors[(x * 5 + y * 3 + x * y) % 5];
                    // Each pixel is a three-byte triple at 3 * x within a row that is BytesPerLine
                    // long.
                    WriteTriple(picture.Bytes.data() + y * picture.BytesPerLine() + 3 * x, ColorToTriple(color));
                    Put(bitmap, x, y, color);
                }
            ASSERT_EQ(ExportBitmap(bitmap, path, palette, count), QString());
            const QByteArray fromBitmap = ReadBytes(path);
            // Mapping the plain rows and writing the index image must give the same bytes as
            // ExportBitmap, ties included.
            ASSERT_EQ(ExportIndexImage(ExportIndicesOfRows(picture.Rows(), path, palette, count), path, palette, count),
                      QString());
            EXPECT_EQ(ReadBytes(path), fromBitmap);
        }
    // For an extension with no writer the mapping returns an empty image.
    EXPECT_TRUE(ExportIndicesOfRows(TBgrImage(2, 2).Rows(), QStringLiteral("x.png"), palette, 16).IsEmpty());
}
