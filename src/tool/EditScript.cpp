/*
 * Parses the words of an edit script against a table of operation forms, one operation after
 * another. Each form gives the word, the kind and tool it stands for, and its argument kinds in
 * order. ParseEditScript finds the form, takes that many following words and passes each to
 * TakeArgument, which checks it and stores it in the operation. Parsing stops at the first
 * malformed operation, and the operations parsed before it stay in the script.
 */
#include "tool/EditScript.h"

#include "common/Colors.h"

#include <algorithm>
#include <climits>

namespace {

enum class Argument
{
    Row,
    Column,
    Index,
    Transparency,
    Color,
};

struct OperationForm
{
    const char* word;
    EditKind kind;
    DrawingTool tool; // for EditKind::Tool
    std::vector<Argument> arguments;
    const char* synopsis;
};

const std::vector<OperationForm>& Forms()
{
    using A = Argument;
    // hline sets only the row and vline only the column, so the other coordinate stays 0.
    static const std::vector<OperationForm> forms = {
        {"draw", EditKind::Tool, DrawingTool::Draw, {A::Row, A::Column, A::Index, A::Transparency}, "draw R C I T"},
        {"flood", EditKind::Tool, DrawingTool::Flood, {A::Row, A::Column, A::Index, A::Transparency}, "flood R C I T"},
        {"hflood", EditKind::Tool, DrawingTool::HFlood, {A::Row, A::Column, A::Index, A::Transparency}, "hflood R C I T"},
        {"vflood", EditKind::Tool, DrawingTool::VFlood, {A::Row, A::Column, A::Index, A::Transparency}, "vflood R C I T"},
        {"hline", EditKind::Tool, DrawingTool::HLine, {A::Row, A::Index, A::Transparency}, "hline R I T"},
        {"vline", EditKind::Tool, DrawingTool::VLine, {A::Column, A::Index, A::Transparency}, "vline C I T"},
        {"clear", EditKind::Clear, {}, {A::Color, A::Transparency}, "clear #RRGGBB T"},
        {"rotate-left", EditKind::RotateLeft, {}, {}, "rotate-left"},
        {"rotate-right", EditKind::RotateRight, {}, {}, "rotate-right"},
        {"rotate-up", EditKind::RotateUp, {}, {}, "rotate-up"},
        {"rotate-down", EditKind::RotateDown, {}, {}, "rotate-down"},
        {"replace", EditKind::Replace, {}, {A::Color, A::Index}, "replace #RRGGBB I"},
    };
    return forms;
}

// A decimal integer, optionally negative. Values beyond the range of int are held at its
// ends: such rows and columns lie outside the picture all the same.
bool ParseDecimal(const QString& text, int& value)
{
    // Only a leading '-' is accepted; a '+' or a space fails the digit check, and "-" alone has no
    // digits.
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QStringView digits = QStringView(text).mid(negative ? 1 : 0);
    if (digits.isEmpty())
        return false;
    long long magnitude = 0;
    for (const QChar ch : digits) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
        // Capping at INT_MAX + 1 keeps the magnitude from overflowing while letting -2147483648
        // through exactly; for example, 99999999999 stops at 2147483648, which a positive sign
        // then clamps to 2147483647.
        magnitude = std::min<long long>(magnitude * 10 + (ch.unicode() - '0'), 1LL + INT_MAX);
    }
    value = static_cast<int>(std::clamp<long long>(negative ? -magnitude : magnitude, INT_MIN, INT_MAX));
    return true;
}

// Stores one argument into the operation; an empty result, or the reason it is malformed.
QString TakeArgument(Argument kind, const QString& text, int iconColors, EditOperation& operation)
{
    const QString quoted = QLatin1Char('"') + text + QLatin1Char('"');
    switch (kind) {
    case Argument::Row:
        return ParseDecimal(text, operation.Row) ? QString() : QStringLiteral("row %1 is not a decimal number").arg(quoted);
    case Argument::Column:
        return ParseDecimal(text, operation.Column) ? QString()
                                                    : QStringLiteral("column %1 is not a decimal number").arg(quoted);
    case Argument::Index:
        // An index of -1 fails; with 16 colours the message says 0 to 15.
        if (!ParseDecimal(text, operation.Index) || operation.Index < 0 || operation.Index >= iconColors)
            return QStringLiteral("index %1 is not a decimal number from 0 to %2").arg(quoted).arg(iconColors - 1);
        return {};
    case Argument::Transparency:
        // Only the exact words 0 and 1 are accepted, so 01 is refused.
        if (text != QStringLiteral("0") && text != QStringLiteral("1"))
            return QStringLiteral("transparency %1 is not 0 or 1").arg(quoted);
        operation.Transparent = text == QStringLiteral("1");
        return {};
    case Argument::Color:
        if (const std::optional<TColor> color = ParseColorHexLabel(text)) {
            operation.Color = *color;
            return {};
        }
        return QStringLiteral("colour %1 is not #RRGGBB").arg(quoted);
    }
    return {};
}

} // namespace

EditScript ParseEditScript(const QStringList& words, int iconColors)
{
    EditScript script;
    int at = 0;
    while (at < words.size()) {
        const QString word = words[at];
        // Forms() returns the same static vector on each call, so its begin and end iterators can
        // be compared.
        const auto form = std::find_if(Forms().begin(), Forms().end(),
                                       [&](const OperationForm& f) { return word == QLatin1String(f.word); });
        if (form == Forms().end()) {
            script.Error = QStringLiteral("malformed operation \"%1\": unknown operation").arg(word);
            return script;
        }
        const int count = static_cast<int>(form->arguments.size());
        // mid clips at the end of the list; for ["hline", "3"], given holds 1 of 2 words and the
        // error reads: malformed operation "hline 3": expected hline R I T.
        const QStringList given = words.mid(at + 1, count);
        const QString spelled = QStringList(words.mid(at, 1 + count)).join(QLatin1Char(' '));
        if (given.size() < count) {
            script.Error = QStringLiteral("malformed operation \"%1\": expected %2").arg(spelled, QLatin1String(form->synopsis));
            return script;
        }
        EditOperation operation;
        operation.Kind = form->kind;
        operation.Tool = form->tool;
        for (int k = 0; k < count; ++k)
            if (const QString reason = TakeArgument(form->arguments[k], given[k], iconColors, operation);
                !reason.isEmpty()) {
                script.Error = QStringLiteral("malformed operation \"%1\": %2").arg(spelled, reason);
                return script;
            }
        script.Operations.push_back(operation);
        // The next word is read as the next operation's name.
        at += 1 + count;
    }
    return script;
}
