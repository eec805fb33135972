/*
 * Builds and restyles the program's coloured fonts. MakeFont goes through ApplyFontRecord, which
 * sets the family, the size, the colour and then the four style flags through ApplyFontStyles.
 * InstalledFace chooses a family name from among those that the font database lists.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>

#include <array>
#include <utility>

TColoredFont MakeFont(const QString& name, FontStyles style, int size, TColor color)
{
    TColoredFont font;
    ApplyFontRecord(&font, TFontRecord{name, size, color, style});
    return font;
}

void ApplyFontRecord(TColoredFont* font, const TFontRecord& record)
{
    if (font == nullptr)
        return;
    font->Font.setFamily(record.Name);
    // A size of 0 or below leaves the font's current point size, so MakeFont with size 0 keeps
    // Qt's default.
    if (record.Size > 0)
        font->Font.setPointSize(record.Size);
    font->Color = record.Color;
    ApplyFontStyles(font->Font, record.Style);
}

void ApplyFontStyles(QFont& font, FontStyles styles)
{
    // Each flag is set both ways, so a style missing from the set is cleared rather than left as
    // it was.
    font.setBold(styles.testFlag(FontStyle::Bold));
    font.setItalic(styles.testFlag(FontStyle::Italic));
    font.setUnderline(styles.testFlag(FontStyle::Underline));
    font.setStrikeOut(styles.testFlag(FontStyle::StrikeOut));
}

QString InstalledFace(const QString& face)
{
    // Each pair is a face and what fontconfig's rules give for it: the metric-compatible
    // Liberation face where one exists, else the default sans-serif face.
    static constexpr std::array<std::pair<QLatin1String, QLatin1String>, 4> substitutes{{
        {QLatin1String("Arial"), QLatin1String("Liberation Sans")},
        {QLatin1String("Courier New"), QLatin1String("Liberation Mono")},
        {QLatin1String("MS Sans Serif"), QLatin1String("DejaVu Sans")},
        {QLatin1String("Times New Roman"), QLatin1String("Liberation Serif")},
    }};
    // An installed face wins over its substitute. Matching ignores case, and the name comes back
    // as the caller spelled it.
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(face, Qt::CaseInsensitive))
        return face;
    for (const auto& [named, substitute] : substitutes)
        if (face.compare(named, Qt::CaseInsensitive) == 0 && installed.contains(substitute, Qt::CaseInsensitive))
            return substitute;
    return face;
}
