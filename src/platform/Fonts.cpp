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
    font->Font.setBold(record.Style.testFlag(FontStyle::Bold));
    font->Font.setItalic(record.Style.testFlag(FontStyle::Italic));
    font->Font.setUnderline(record.Style.testFlag(FontStyle::Underline));
    font->Font.setStrikeOut(record.Style.testFlag(FontStyle::StrikeOut));
}
