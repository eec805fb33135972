/*
 * Decides from a file's size and first bytes which editor program opens it, or why none does.
 * ChooseProgramFor reads as many bytes as the header of a one-icon file, looks up the layout the
 * size names, and hands both to RefusalOf. RefusalOf checks the directory, then the bitmap header,
 * then the bit count, and returns the first reason that fails. Only when it finds none is the
 * size's layout named; each refusal and read failure becomes one line with the path and the size.
 */
#include "launcher/LaunchChoice.h"

#include "icon/IconFile.h"
#include "icon/IconRecord.h"
#include "icon/LayoutTable.h"
#include "platform/FilePath.h"
#include "platform/FileSystemError.h"

#include <cstdint>
#include <optional>

namespace {

// The header of a one-icon file ends where its palette starts, at the same offset in every layout.
constexpr int HeaderBytes = IconLayout<16, 16>::PaletteOffset;

// Reads an unsigned little-endian field of `width` bytes at `offset`; the checks below read a
// field only after making sure the header reaches it.
std::uint32_t Field(const QByteArray& header, int offset, int width)
{
    return ReadLE(reinterpret_cast<const std::uint8_t*>(header.constData()), offset, width);
}

// "a 32×32 icon of 16 colours"
QString IconText(int width, int height, int colors)
{
    return QStringLiteral("a %1×%2 icon of %3 colours").arg(width).arg(height).arg(colors);
}

QString LayoutText(const LayoutFacts& layout)
{
    return IconText(layout.Edge, layout.Edge, layout.Colors);
}

QString SizeText(std::int64_t size)
{
    return size == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(size);
}

// Why a file whose size names `bySize` (null for none) is not opened, or nothing when it is.
std::optional<QString> RefusalOf(const QByteArray& header, std::int64_t size, const LayoutFacts* bySize)
{
    // The empty file is caught first, so that it gets its own reason rather than "not an icon
    // file".
    if (size == 0)
        return QStringLiteral("the file is empty");
    // The directory: a reserved word of 0, the type (1 for icons, 2 for cursors), the count.
    const std::uint32_t type = header.size() < 6 ? 0 : Field(header, IconField::Type, 2);
    // Fewer than six bytes cannot hold the reserved word, type and count, so such a file gets type
    // 0 and the same reason as one whose reserved word is not 0.
    if (header.size() < 6 || Field(header, IconField::Reserved, 2) != 0 || (type != 1 && type != 2))
        return QStringLiteral("it is not an icon file");
    if (type == 2)
        return QStringLiteral("it is a cursor file, not an icon file");
    const std::uint32_t count = Field(header, IconField::Count, 2);
    if (count == 0)
        return QStringLiteral("it holds no icon");
    // A directory counting 3 icons gives "it holds 3 icons; the programs edit files of one icon".
    if (count > 1)
        return QStringLiteral("it holds %1 icons; the programs edit files of one icon").arg(count);
    if (header.size() < HeaderBytes)
        return QStringLiteral("it ends inside the header of its icon");
    // The PNG test comes before the size test, which would otherwise take these four bytes as a
    // size other than 40 and give the less telling reason.
    if (header.mid(IconField::biSize, 4) == QByteArray("\x89PNG", 4))
        return QStringLiteral("its icon is stored as a PNG picture; the programs edit icons stored as bitmaps");
    if (Field(header, IconField::biSize, 4) != 40)
        return QStringLiteral("its icon's bitmap header is not one the programs read");

    const int bits = static_cast<int>(Field(header, IconField::biBitCount, 2));
    if (bits != 1 && bits != 4 && bits != 8)
        return QStringLiteral("it is a %1-bit icon; the programs edit icons of 2, 16 or 256 colours").arg(bits);
    // 1 bit gives 2 colours, 4 bits 16, 8 bits 256.
    const int colors = 1 << bits;
    // An edge of 0 in the directory entry stands for 256.
    const int width = header.at(IconField::Width) == 0 ? 256 : static_cast<std::uint8_t>(header.at(IconField::Width));
    const int height = header.at(IconField::Height) == 0 ? 256 : static_cast<std::uint8_t>(header.at(IconField::Height));
    // Only a square header can name a layout; a 16×32 header gets none and is described by its own
    // edges.
    const LayoutFacts* byHeader = width == height ? LayoutOfShape(width, bits) : nullptr;

    // When the size names no layout, either the header names none either (what the icon is) or it
    // names one whose file size differs from this one.
    if (!bySize) {
        if (!byHeader)
            return QStringLiteral("it is %1; the programs edit icons of 16×16, 32×32, 48×48 or 64×64 pixels")
                .arg(IconText(width, height, colors));
        return QStringLiteral("its header describes %1, whose file has %2, but it has another size")
            .arg(LayoutText(*byHeader), SizeText(byHeader->FileSize));
    }
    // The size's layout and the header's must be the same entry; a file of the right size with
    // another edge or bit count is refused here.
    if (byHeader != bySize)
        return QStringLiteral("its size is that of %1, but its header describes %2")
            .arg(LayoutText(*bySize), IconText(width, height, colors));
    // A layout known by size and header that no program edits, such as the 32×32, 256-colour one
    // the usage text names.
    if (!bySize->HasProgram)
        return QStringLiteral("it is %1, a layout that none of the programs edits").arg(LayoutText(*bySize));
    return std::nullopt;
}

} // namespace

LaunchChoice ChooseProgramFor(const QString& path)
{
    FileStart start;
    try {
        start = ReadFileStart(path, HeaderBytes);
    } catch (const EInOutError& error) {
        // A file that cannot be opened or read is refused with the reason its EInOutError carries.
        return {QString(), QStringLiteral("Cannot open \"%1\": %2.").arg(DisplayPath(path), error.reason())};
    }
    const LayoutFacts* bySize = LayoutOfFileSize(start.Size);
    if (const std::optional<QString> refusal = RefusalOf(start.Bytes, start.Size, bySize))
        return {QString(), QStringLiteral("No Glyphwright program opens \"%1\" (%2): %3.")
                               .arg(DisplayPath(path), SizeText(start.Size), *refusal)};
    // bySize is not null here: RefusalOf returns a reason whenever it is.
    return {QString::fromLatin1(bySize->Name), QString()};
}
