#include "platform/Fonts.h"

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
    if (record.Size > 0)
        font->Font.setPointSize(record.Size);
    font->Color = record.Color;
    ApplyFontStyles(font->Font, record.Style);
}

void ApplyFontStyles(QFont& font, FontStyles styles)
{
    font.setBold(styles.testFlag(FontStyle::Bold));
    font.setItalic(styles.testFlag(FontStyle::Italic));
    font.setUnderline(styles.testFlag(FontStyle::Underline));
    font.setStrikeOut(styles.testFlag(FontStyle::StrikeOut));
}
