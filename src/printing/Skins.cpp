/*
 * Builds the nine page skins as constant records and hands one out by its user number. Courier and
 * Arial make the font records, and BandedSkin fills in the values shared by the five skins with
 * all four bands, so that those entries differ only in name and colours.
 */
#include "printing/Skins.h"

#include "common/Numbers.h"

namespace {

constexpr TColor Black = StandardColor::Black;
constexpr TColor White = StandardColor::White;
constexpr TColor Silver = StandardColor::Silver;
constexpr TColor Red = StandardColor::Red;
constexpr TColor Yellow = StandardColor::Yellow;
constexpr TColor Blue = MakeColor(0, 0, 255);
constexpr TColor Aqua = MakeColor(0, 255, 255);

constexpr FontStyles Bold = FontStyle::Bold;
constexpr FontStyles BoldItalic = FontStyle::Bold | FontStyle::Italic;

// Every Courier font is bold; only the ink varies, black unless given.
TFontRecord Courier(int size, TColor color = Black)
{
    return {QStringLiteral("Courier New"), size, color, Bold};
}

// Arial fonts are always black; skin 3 uses bold italic for the header and footer and bold for the
// text.
TFontRecord Arial(int size, FontStyles style)
{
    return {QStringLiteral("Arial"), size, Black, style};
}

// The skins with all four bands, 1-inch margins and Courier New fonts of 16, 12 and 12 points.
Skin_Record BandedSkin(const char* name, TColor border, TColor interior, TColor header, TColor footer,
                       TColor headerInk = Black, TColor footerInk = Black)
{
    // Fields in Skin_Record order: name, four band flags, 1-inch margins, a band width of 1.5
    // points, a gap of 2 points, four colours, then header, footer and text fonts; only skin 6
    // passes white inks for its black bands.
    return {QString::fromLatin1(name), true, true, true, true, 1, 1, 1, 1, 1.5, 2, border, interior, header, footer,
            Courier(16, headerInk), Courier(12, footerInk), Courier(12)};
}

} // namespace

// Entry n - 1 is skin n; skin 9 has 0.5-inch margins and a band width and gap of 0.
const std::array<Skin_Record, SkinCount> SkinTable = {
    Skin_Record{QStringLiteral("No Borders"), false, false, false, false, 1, 1, 1, 1, 1.5, 2, Black, White, White,
                White, Courier(12), Courier(12), Courier(12)},
    Skin_Record{QStringLiteral("Borders and Courier"), false, false, true, true, 1, 1, 1, 1, 1.5, 2, Black, White,
                White, White, Courier(12), Courier(12), Courier(12)},
    Skin_Record{QStringLiteral("Borders and Arial"), false, false, true, true, 1, 1, 1, 1, 1.5, 2, Black, White,
                White, White, Arial(12, BoldItalic), Arial(12, BoldItalic), Arial(12, Bold)},
    BandedSkin("Silver Band", Black, White, Silver, Silver),
    BandedSkin("Silver Interior", Black, Silver, White, White),
    BandedSkin("Black Band White Interior", Black, White, Black, Black, White, White),
    BandedSkin("Red Band Yellow Interior", Red, Yellow, Red, Red),
    BandedSkin("Blue Band Aqua Interior", Blue, Aqua, Blue, Blue),
    Skin_Record{QStringLiteral("Fit to Page"), false, false, false, false, 0.5, 0.5, 0.5, 0.5, 0, 0, Black, White,
                White, White, Courier(12), Courier(12), Courier(12)},
};

const Skin_Record& SkinByNumber(int number)
{
    // The number is held to 1..9 before indexing, so the index is always 0..8; for example, 12
    // gives entry 8 and 0 gives entry 0.
    return SkinTable[static_cast<std::size_t>(ClampTo(1, SkinCount, number) - 1)];
}
