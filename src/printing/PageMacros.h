#pragma once

#include <QDateTime>
#include <QString>

#include <array>

// The six short texts of a page, always in this order: left, centre and right in the header
// band, then in the footer band. An empty text shows nothing.
enum PageTextSlot { HeaderLeft, HeaderCenter, HeaderRight, FooterLeft, FooterCenter, FooterRight, PageTextCount };
using TPageTexts = std::array<QString, PageTextCount>;

// Replaces the codes in the text, read without regard to case: "&P" the page number, "&#"
// the page count, "&D" the long date, "&T" the time, "&W" date and time, "&&" a single "&".
// An "&" before any other character, or at the end, stays as it is.
void ExpandMacros(QString& text, int page, int pageCount, const QDateTime& when);

// The six texts with their codes replaced for that page.
TPageTexts ExpandPageTexts(const TPageTexts& texts, int page, int pageCount, const QDateTime& when);
