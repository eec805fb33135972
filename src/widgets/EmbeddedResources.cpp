/*
 * Maps each Defined_Resource value to a bitmap compiled into the program and loads it as a QImage.
 * Resource_Table holds one name per enumerator in enumeration order. GlyphResourcePath turns a
 * value into a path under :/glyphs, and LoadGlyph reads that path after making sure the resource
 * data is registered. LoadGlyphScaled and AssignGlyph build on LoadGlyph. Registration happens
 * once per process, on the first load, so no caller has to set it up beforehand.
 */
#include "widgets/EmbeddedResources.h"

#include "widgets/detail/WidgetMath.h"

#include "common/Numbers.h"

#include <QFile>

// The resources of a static library must be registered by hand before their first use.
static void RegisterGlyphResources()
{
    // Q_INIT_RESOURCE may not be used inside a namespace, so it sits in this file-scope function
    // rather than in the anonymous namespace below; glyphs names the compiled resource collection.
    Q_INIT_RESOURCE(glyphs);
}

namespace {

// Every function here that reads a glyph goes through this before touching the resource file
// system.
void EnsureGlyphResources()
{
    // A function-local static is initialised exactly once, on the first call, and C++ makes that
    // initialisation thread-safe, so concurrent first loads still register the resources a single
    // time; later calls only read the flag, and the lambda's value exists only to give the static
    // something to hold.
    static const bool registered = [] {
        RegisterGlyphResources();
        return true;
    }();
    (void)registered;
}

} // namespace

// Names are the enumeration names without "BMP_", or the short names the files have kept.
const std::array<Resource_Record, DefinedResourceCount> Resource_Table = {{
    Resource_Record{"None", "BMP"},
    Resource_Record{"All", "BMP"},
    Resource_Record{"Retry", "BMP"},
    Resource_Record{"No", "BMP"},
    Resource_Record{"Cancel", "BMP"},
    Resource_Record{"Check", "BMP"},
    Resource_Record{"Help", "BMP"},
    Resource_Record{"HelpAbou", "BMP"},
    Resource_Record{"HelpHelp", "BMP"},
    Resource_Record{"HelpIndx", "BMP"},
    Resource_Record{"HelpQues", "BMP"},
    Resource_Record{"Edit_Cut", "BMP"},
    Resource_Record{"EditCopy", "BMP"},
    Resource_Record{"EditPast", "BMP"},
    Resource_Record{"EditUndo", "BMP"},
    Resource_Record{"New_File", "BMP"},
    Resource_Record{"OpenDisk", "BMP"},
    Resource_Record{"Pr_Setup", "BMP"},
    Resource_Record{"Printer", "BMP"},
    Resource_Record{"SaveAs", "BMP"},
    Resource_Record{"SaveDisk", "BMP"},
    Resource_Record{"Insert", "BMP"},
    Resource_Record{"Delete", "BMP"},
    Resource_Record{"Show", "BMP"},
    Resource_Record{"Hide", "BMP"},
    Resource_Record{"Abort", "BMP"},
    Resource_Record{"Calculat", "BMP"},
    Resource_Record{"Clock", "BMP"},
    Resource_Record{"FileClos", "BMP"},
    Resource_Record{"FileNew", "BMP"},
    Resource_Record{"FileOpen", "BMP"},
    Resource_Record{"FirstAid", "BMP"},
    Resource_Record{"Globe", "BMP"},
    Resource_Record{"Group", "BMP"},
    Resource_Record{"LockOpen", "BMP"},
    Resource_Record{"LockShut", "BMP"},
    Resource_Record{"Music", "BMP"},
    Resource_Record{"Query", "BMP"},
    Resource_Record{"Sum", "BMP"},
    Resource_Record{"Trash", "BMP"},
    Resource_Record{"TrashFul", "BMP"},
    Resource_Record{"Arrow_U", "BMP"},
    Resource_Record{"Arrow_L", "BMP"},
    Resource_Record{"Arrow_R", "BMP"},
    Resource_Record{"Arrow_D", "BMP"},
    Resource_Record{"Arrow_UL", "BMP"},
    Resource_Record{"Arrow_UR", "BMP"},
    Resource_Record{"Arrow_DL", "BMP"},
    Resource_Record{"Arrow_DR", "BMP"},
    Resource_Record{"Arrow_4", "BMP"},
    Resource_Record{"Arrow_4d", "BMP"},
    Resource_Record{"Arrow_LL", "BMP"},
    Resource_Record{"Arrow_LR", "BMP"},
    Resource_Record{"Arrow_RR", "BMP"},
    Resource_Record{"Arrow_UD", "BMP"},
    Resource_Record{"Arrow_D_Short", "BMP"},
    Resource_Record{"Arrow_U_Short", "BMP"},
    Resource_Record{"Arrow_L_Spin", "BMP"},
    Resource_Record{"Arrow_R_Spin", "BMP"},
    Resource_Record{"Arrow_Retry", "BMP"},
    Resource_Record{"Arrows", "BMP"},
    Resource_Record{"Arrows_Left", "BMP"},
    Resource_Record{"Arrows_Right", "BMP"},
    Resource_Record{"Arrow_Tiny_U", "BMP"},
    Resource_Record{"Arrow_Tiny_L", "BMP"},
    Resource_Record{"Arrow_Tiny_R", "BMP"},
    Resource_Record{"Arrow_Tiny_D", "BMP"},
    Resource_Record{"Arrow_Tiny_UL", "BMP"},
    Resource_Record{"Arrow_Tiny_UR", "BMP"},
    Resource_Record{"Arrow_Tiny_DL", "BMP"},
    Resource_Record{"Arrow_Tiny_DR", "BMP"},
    Resource_Record{"Arrow_Tiny_Star", "BMP"},
    Resource_Record{"Font_Normal", "BMP"},
    Resource_Record{"Font_Boldface", "BMP"},
    Resource_Record{"Font_Italic", "BMP"},
    Resource_Record{"Font_Underln", "BMP"},
    Resource_Record{"Justify_Left", "BMP"},
    Resource_Record{"Justify_Center", "BMP"},
    Resource_Record{"Justify_Right", "BMP"},
    Resource_Record{"Justify_Full", "BMP"},
    Resource_Record{"Find_Search", "BMP"},
    Resource_Record{"Find_Replace", "BMP"},
    Resource_Record{"Find_Again", "BMP"},
    Resource_Record{"Print_Portrait", "BMP"},
    Resource_Record{"Print_Landscape", "BMP"},
    Resource_Record{"Color_RGB", "BMP"},
    Resource_Record{"Colors", "BMP"},
    Resource_Record{"Hand_Left", "BMP"},
    Resource_Record{"Hand_Right", "BMP"},
    Resource_Record{"Fraction_One_Eighth", "BMP"},
    Resource_Record{"Fraction_One_Fourth", "BMP"},
    Resource_Record{"Fraction_One_Third", "BMP"},
    Resource_Record{"Fraction_Three_Eighths", "BMP"},
    Resource_Record{"Fraction_One_Half", "BMP"},
    Resource_Record{"Fraction_Five_Eighths", "BMP"},
    Resource_Record{"Fraction_Two_Thirds", "BMP"},
    Resource_Record{"Fraction_Three_Fourths", "BMP"},
    Resource_Record{"Fraction_Seven_Eighths", "BMP"},
    Resource_Record{"Analyze", "BMP"},
    Resource_Record{"Contour", "BMP"},
    Resource_Record{"Debug", "BMP"},
    Resource_Record{"Push_Button", "BMP"},
    Resource_Record{"Shazam", "BMP"},
    Resource_Record{"Sign_Go", "BMP"},
    Resource_Record{"Sign_Stop1", "BMP"},
    Resource_Record{"Sign_Stop2", "BMP"},
    Resource_Record{"Symbol_Minus", "BMP"},
    Resource_Record{"Symbol_Plus", "BMP"},
    Resource_Record{"Typeface", "BMP"},
    Resource_Record{"WideMulti", "BMP"},
    Resource_Record{"Wordwrap", "BMP"},
    Resource_Record{"Wrench", "BMP"},
    Resource_Record{"Image", "BMP"},
    Resource_Record{"Image_Copy", "BMP"},
    Resource_Record{"Image_Import", "BMP"},
    Resource_Record{"Image_None", "BMP"},
    Resource_Record{"Image_Negate", "BMP"},
    Resource_Record{"Image_Open", "BMP"},
    Resource_Record{"Image_Resize", "BMP"},
    Resource_Record{"Image_Save", "BMP"},
    Resource_Record{"Image_Paste", "BMP"},
    Resource_Record{"Object_Delete", "BMP"},
    Resource_Record{"Object_Duplicate", "BMP"},
    Resource_Record{"Object_Undo", "BMP"},
    Resource_Record{"Object_Multiple", "BMP"},
    Resource_Record{"Track_Image", "BMP"},
    Resource_Record{"Track_Manual", "BMP"},
    Resource_Record{"Track_Window", "BMP"},
    Resource_Record{"Demote_All", "BMP"},
    Resource_Record{"Demote_One", "BMP"},
    Resource_Record{"Promote_All", "BMP"},
    Resource_Record{"Promote_One", "BMP"},
    Resource_Record{"Flip_Red", "BMP"},
    Resource_Record{"Flip_Yellow", "BMP"},
    Resource_Record{"Mirror_Red", "BMP"},
    Resource_Record{"Mirror_Yellow", "BMP"},
    Resource_Record{"Transpose_Red", "BMP"},
    Resource_Record{"Transpose_Yellow", "BMP"},
    Resource_Record{"Grid", "BMP"},
    Resource_Record{"Grid_Above", "BMP"},
    Resource_Record{"Grid_Below", "BMP"},
    Resource_Record{"Grid_None", "BMP"},
    Resource_Record{"Grid_Grow", "BMP"},
    Resource_Record{"Grid_No_Snap", "BMP"},
    Resource_Record{"Grid_Shrink", "BMP"},
    Resource_Record{"Grid_Size", "BMP"},
    Resource_Record{"Grid_Snap", "BMP"},
    Resource_Record{"Grid_Mesh", "BMP"},
    Resource_Record{"Grid_Mesh2", "BMP"},
    Resource_Record{"Pencil", "BMP"},
    Resource_Record{"Pencil_Interior", "BMP"},
    Resource_Record{"Pencil_Outline", "BMP"},
    Resource_Record{"Pencil_Text", "BMP"},
    Resource_Record{"Draw_Bezier", "BMP"},
    Resource_Record{"Draw_Circle", "BMP"},
    Resource_Record{"Draw_Curly_Brace", "BMP"},
    Resource_Record{"Draw_Diamond", "BMP"},
    Resource_Record{"Draw_Pencil_Free", "BMP"},
    Resource_Record{"Draw_Pencil_Line", "BMP"},
    Resource_Record{"Draw_Ellipse", "BMP"},
    Resource_Record{"Draw_Hexagon", "BMP"},
    Resource_Record{"Draw_Line", "BMP"},
    Resource_Record{"Draw_Octagon", "BMP"},
    Resource_Record{"Draw_Pentagon", "BMP"},
    Resource_Record{"Draw_Point", "BMP"},
    Resource_Record{"Draw_Quadrilateral", "BMP"},
    Resource_Record{"Draw_Rectangle", "BMP"},
    Resource_Record{"Draw_Round_Rectangle", "BMP"},
    Resource_Record{"Draw_Sine", "BMP"},
    Resource_Record{"Draw_Snowflake", "BMP"},
    Resource_Record{"Draw_Spline", "BMP"},
    Resource_Record{"Draw_Square", "BMP"},
    Resource_Record{"Draw_Star", "BMP"},
    Resource_Record{"Draw_Starburst", "BMP"},
    Resource_Record{"Draw_Triangle", "BMP"},
    Resource_Record{"Draw_Triangle_Scalene", "BMP"},
    Resource_Record{"Tiny_EDIT_CUT", "BMP"},
    Resource_Record{"Tiny_EDITCOPY", "BMP"},
    Resource_Record{"Tiny_EDITPAST", "BMP"},
    Resource_Record{"Tiny_NEWFILE", "BMP"},
    Resource_Record{"Tiny_OPENDISK", "BMP"},
    Resource_Record{"Tiny_PRINTER", "BMP"},
    Resource_Record{"Tiny_SAVEDISK", "BMP"},
    Resource_Record{"Tiny_Interior", "BMP"},
    Resource_Record{"Tiny_Outline", "BMP"},
    Resource_Record{"Tiny_Text", "BMP"}
}};

// Only builds the string; it neither registers the resources nor checks that the file exists.
QString GlyphResourcePath(Defined_Resource value)
{
    // The value indexes Resource_Table directly, so it must be one of the 186 enumerators and the
    // table must keep enumeration order: BMP_Help_About is 7, row 7 is "HelpAbou", giving
    // ":/glyphs/HelpAbou.bmp". The name is read as Latin-1, which suits the ASCII names in the
    // table.
    return QStringLiteral(":/glyphs/%1.bmp").arg(QLatin1String(Resource_Table[static_cast<std::size_t>(value)].Name));
}

QImage LoadGlyph(Defined_Resource value)
{
    // Registration must come before the QImage constructor reads the path; without it the read
    // would find no file under ":/glyphs" and the image would be null.
    EnsureGlyphResources();
    // The Type column, "BMP" in every row, is passed as the format, so the reader does not have to
    // guess it from the contents; a file that cannot be read yields a null QImage.
    return QImage(GlyphResourcePath(value), Resource_Table[static_cast<std::size_t>(value)].Type);
}

QImage LoadGlyphScaled(Defined_Resource value, int percent)
{
    // The whole stored picture is scaled, so for a glyph holding a normal and a disabled frame
    // side by side, both frames are stretched together by the same factor.
    const QImage stored = LoadGlyph(value);
    // Worked example: percent 150 on a 32 by 16 picture gives a factor of 1.5 and a 48 by 24
    // result.
    const double factor = percent / 100.0;
    // Width and height are rounded separately and each is held at 2 or more, so percent 0 or a
    // negative percent still yields a 2 by 2 image, and percent 5 on a 16-pixel side gives 0.8,
    // rounded to 1, then raised to 2.
    const int width = MaxOf(2, RoundHalfEven(factor * stored.width()));
    const int height = MaxOf(2, RoundHalfEven(factor * stored.height()));
    // IgnoreAspectRatio lets the two independently rounded sizes stand exactly, and
    // FastTransformation copies the nearest source pixel instead of blending, so the result has no
    // colours that the stored picture lacks.
    return stored.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void AssignGlyph(QImage* target, Defined_Resource value, int percent)
{
    // A null target is accepted and leaves nothing to do; otherwise the loaded picture replaces
    // whatever target held.
    if (!target)
        return;
    *target = percent == 1 ? LoadGlyph(value) : LoadGlyphScaled(value, percent);
}
