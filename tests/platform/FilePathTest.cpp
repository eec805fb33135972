/*
 * Tests the mapping between native path bytes and QString paths. PathFromNative decodes valid
 * UTF-8 as text and keeps every other byte as a code unit of its own. NativePath must give back
 * exactly the original bytes, and DisplayPath, UpperCasePath and AbsolutePath must keep those
 * bytes or show them as escapes.
 */
#include "platform/FilePath.h"

#include "TestUtilities.h"

#include <random>

namespace {

// Builds a byte string from numbers, so bytes from 0x80 to 0xFF need no escapes in string
// literals; each value is cast to char, which keeps its low eight bits.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

TEST(FilePath, ValidUtf8IsItsText)
{
    // The empty name, control characters and a four-byte character (two UTF-16 units) are all
    // valid UTF-8, so each must decode exactly as QString::fromUtf8 decodes it.
    for (const char* name : {"", "/tmp/plain.ico", "b\u00e4r \u00d7 \u20ac.ico", "\U0001F600.gif", "\x7f\x01"})
        EXPECT_EQ(PathFromNative(QByteArray(name)), QString::fromUtf8(name)) << name;
}

// Every byte that is not part of valid UTF-8 is one code unit of its own; the bytes around
// it decode as text.
TEST(FilePath, EachByteOutsideValidUtf8IsKeptOnItsOwn)
{
    const struct
    {
        const char* what;
        QByteArray bytes;
        std::vector<char16_t> units;
    } cases[] = {
        {"Latin-1 e acute", Bytes({'c', 'a', 'f', 0xE9}), {'c', 'a', 'f', 0xDCE9}},
        {"stray continuation", Bytes({0x80, 'x'}), {0xDC80, 'x'}},
        {"overlong slash", Bytes({0xC0, 0xAF}), {0xDCC0, 0xDCAF}},
        {"overlong three bytes", Bytes({0xE0, 0x80, 0xAF}), {0xDCE0, 0xDC80, 0xDCAF}},
        {"encoded surrogate", Bytes({0xED, 0xA0, 0x80}), {0xDCED, 0xDCA0, 0xDC80}},
        {"above U+10FFFF", Bytes({0xF4, 0x90, 0x80, 0x80}), {0xDCF4, 0xDC90, 0xDC80, 0xDC80}},
        {"cut short", Bytes({'a', 0xE2, 0x82}), {'a', 0xDCE2, 0xDC82}},
        {"FF and FE", Bytes({0xFF, 0xFE}), {0xDCFF, 0xDCFE}},
        {"valid after invalid", Bytes({0xFF, 0xC3, 0xA4}), {0xDCFF, 0xE4}},
    };
    // Each case checks both directions: a kept byte b shows as the unit 0xDC00 + b (0xE9 becomes
    // 0xDCE9), and NativePath turns the text back into the same bytes.
    for (const auto& c : cases) {
        const QString text = PathFromNative(c.bytes);
        EXPECT_EQ(std::vector<char16_t>(text.utf16(), text.utf16() + text.size()), c.units) << c.what;
        EXPECT_EQ(NativePath(text), c.bytes) << c.what;
    }
}

TEST(FilePath, EveryByteStringComesBackUnchanged)
{
    // The fixed seed makes any failing string come back on every run; string lengths run from 0 to
    // 11.
    std::mt19937 random(20240613);
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes(static_cast<qsizetype>(random() % 12), '\0');
        for (char& byte : bytes) // mostly the bytes that make and break sequences
            byte = static_cast<char>(random() % 3 == 0 ? 'a' + random() % 3 : 0x80 + random() % 0x80);
        ASSERT_EQ(NativePath(PathFromNative(bytes)), bytes) << bytes.toHex().toStdString();
    }
}

TEST(FilePath, MessagesShowBytesAndControlCharactersAsEscapes)
{
    EXPECT_EQ(DisplayPath(PathFromNative(Bytes({'c', 'a', 'f', 0xE9, '.', 'i', 'c', 'o'}))), QStringLiteral("caf\\xE9.ico"));
    EXPECT_EQ(DisplayPath(QStringLiteral("a\nb\tc\x7f")), QStringLiteral("a\\x0Ab\\x09c\\x7F"));
    EXPECT_EQ(DisplayPath(QString::fromUtf8("b\u00e4r \U0001F600")), QString::fromUtf8("b\u00e4r \U0001F600"));
}

TEST(FilePath, UpperCaseKeepsTheBytes)
{
    const QString path = PathFromNative(Bytes({'.', 'g', 0xFF, 0xC3, 0xA4}));
    EXPECT_EQ(NativePath(UpperCasePath(path)), Bytes({'.', 'G', 0xFF, 0xC3, 0x84}));
}

// A name is made absolute against the current folder, whose name may be bytes outside UTF-8
// too, and cleaned as the file dialogs clean a chosen file's.
TEST(FilePath, AbsolutePathsKeepTheBytesOfTheFolderAndTheName)
{
    const testutil::TempDir dir;
    const QByteArray folder = NativePath(dir.path()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    // getcwd with a null buffer allocates the name, which std::free releases; the folder is
    // changed back at the end so later tests run in the old one.
    const std::unique_ptr<char, decltype(&std::free)> here(::getcwd(nullptr, 0), &std::free);
    ASSERT_EQ(::chdir(folder.constData()), 0);
    const struct
    {
        QByteArray given, absolute;
    } cases[] = {
        {"a.ico", folder + "/a.ico"},
        {"./sub//b\xff.ico", folder + "/sub/b\xff.ico"},
        {"../c.ico", NativePath(dir.path()) + "/c.ico"},
        {"-d.ico", folder + "/-d.ico"},
        {"/x/./y/../z.ico", "/x/z.ico"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NativePath(AbsolutePath(PathFromNative(c.given))), c.absolute) << c.given.constData();
    ASSERT_EQ(::chdir(here.get()), 0);
}

} // namespace
