/*
 * Builds the print dialog's help text from a fixed table of lines. PrintDialogHelpText joins the
 * lines into one string with a carriage return and line feed after each. The codes it lists are
 * those that ExpandMacros replaces.
 */
#include "printing/MoxPrintDialog.h"

namespace {

// "\u2026" is the ellipsis, one character.
constexpr const char16_t* HelpLines[] = {
    u"Help on Print Dialog",
    u"",
    u"F1\t: This HELP dialog.",
    u"Ctrl-C\t: Copy current preview image to clipboard.",
    u"Home\t: Preview first page of document.",
    u"Page Up\t: Preview previous page of document.",
    u"Page Dn\t: Preview next page of document.",
    u"End\t: Preview last page of document.",
    u"",
    u"This popup shows a preview of the document about",
    u"to be printed.  Multiple-page text documents allow",
    u"previews of each page, and either the current page",
    u"or the entire document may be printed out.  Image",
    u"documents (pictures) always print out a single page.",
    u"",
    u"The user may select the font size for the text, and",
    u"will see in the preview the effect of changing the",
    u"font size.  The user may also select Portrait or",
    u"Landscape mode, as well as the number of copies to",
    u"print (for multiple page text documents each copy",
    u"is correctly collated as pages 123\u2026, 123\u2026, 123\u2026, not",
    u"as 111\u2026, 222\u2026, 333\u2026).  There are a number of \"skin\"",
    u"styles which may be chosen, including variously",
    u"colored borders and/or backgrounds around the text",
    u"or image, or no border at all.  Text documents may",
    u"include line numbers (particularly useful for printing",
    u"computer program source text).",
    u"",
    u"Documents may be annotated with titles or other text",
    u"in the top or bottom margins, at the left, in the",
    u"center, or at the right.  This text may be anything",
    u"desired.  The following special codes are replaced",
    u"at printing time with the appropriate values:",
    u"",
    u"\t&W\tCurrent Date and Time",
    u"\t&T\tCurrent Time",
    u"\t&D\tCurrent Date",
    u"\t&P\tCurrent Page Number",
    u"\t&#\tTotal Pages",
    u"\t&&\tA literal \"&\" symbol",
    u"",
    u"For example, the string \"Page &P of &#\" in one of",
    u"the boxes (without the double quotes) will print",
    u"the current page number along with the total number",
    u"of pages on each sheet of the printout.",
    u"",
    u"Note that images (pictures) are always scaled up to",
    u"the size of the margins; this is fine for most",
    u"photographs, but is not appropriate for tiny images.",
    u"Eventually there will be a control for printing an",
    u"image at a desired scale factor, centered in the page.",
};
// The line count is checked at compile time, so adding or removing a help line must change this
// number as well.
static_assert(std::size(HelpLines) == 51);

} // namespace

QString PrintDialogHelpText()
{
    QString text;
    // Every line gets its own line end, blank lines and the last line included, so the 51 table
    // lines give 51 line ends.
    for (const char16_t* line : HelpLines)
        text += QString::fromUtf16(line) + QStringLiteral("\r\n");
    return text;
}
