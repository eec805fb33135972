/*
 * Replaces the page-text codes in one left-to-right pass, building a new string so that no
 * inserted value is read again for codes. ExpandPageTexts applies the same pass to a copy of all
 * six texts for one page.
 */
#include "printing/PageMacros.h"

#include "common/Dates.h"

void ExpandMacros(QString& text, int page, int pageCount, const QDateTime& when)
{
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        // A lone "&" at the very end is copied like any other character, so the look-ahead below
        // never reads past the text.
        if (c != QLatin1Char('&') || i + 1 == text.size()) {
            result.append(c);
            ++i;
            continue;
        }
        // The code letter is upper-cased, so "&p" matches "&P". A known code takes two characters:
        // "&&P" gives "&P", not the page number.
        switch (text.at(i + 1).toUpper().unicode()) {
        case u'P':
            result.append(QString::number(page));
            break;
        case u'#':
            result.append(QString::number(pageCount));
            break;
        case u'D':
            result.append(LongDateText(when));
            break;
        case u'T':
            result.append(TimeText(when));
            break;
        case u'W':
            result.append(DateTimeText(when));
            break;
        case u'&':
            result.append(QLatin1Char('&'));
            break;
        default: // not a code: the "&" stays, and the next character is read as any other
            result.append(QLatin1Char('&'));
            ++i;
            continue;
        }
        i += 2;
    }
    // The text is overwritten only after the loop, so the loop reads it unchanged throughout.
    text = result;
}

TPageTexts ExpandPageTexts(const TPageTexts& texts, int page, int pageCount, const QDateTime& when)
{
    TPageTexts expanded = texts;
    for (QString& text : expanded)
        ExpandMacros(text, page, pageCount, when);
    return expanded;
}
