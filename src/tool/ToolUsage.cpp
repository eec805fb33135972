/*
 * Builds and reports the tool's usage errors and holds the argument checks the commands share: a
 * count check against a synopsis and whole-number parsing, each raising a UsageError whose line
 * names the offending argument.
 */
#include "tool/ToolUsage.h"

#include "platform/FilePath.h"
#include "tool/ToolIo.h"

UsageError::UsageError(const QString& line)
    : std::runtime_error(line.toStdString())
{
}

int ReportUsageError(const UsageError& error)
{
    TryWriteText(stderr, QStringLiteral("glyphwright-tool: ") + error.line()
                             + QStringLiteral("\nTry \"glyphwright-tool --help\" for the full usage.\n"));
    return ToolExit::Usage;
}

QString Quoted(const QString& argument)
{
    return QLatin1Char('"') + DisplayPath(argument) + QLatin1Char('"');
}

void ExpectArgumentCount(const QStringList& args, const QString& synopsis)
{
    QStringList words = synopsis.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString command = words.takeFirst();
    // Options in brackets are the command's own business.
    for (qsizetype i = 0; i < words.size(); ++i)
        if (words[i].startsWith(QLatin1Char('[')))
            words = words.mid(0, i);
    const bool open = !words.isEmpty() && words.last().endsWith(QStringLiteral("..."));
    if (open)
        words.removeLast();
    // Example: export's synopsis keeps ICON.ico and OUT.bmp|OUT.gif after the bracket cut, so one
    // argument gives "export: missing OUT.bmp|OUT.gif (usage: ...)"; an open synopsis such as
    // edit's skips the too-many check.
    if (args.size() < words.size())
        throw UsageError(QStringLiteral("%1: missing %2 (usage: %3)").arg(command, words[args.size()], synopsis));
    if (!open && args.size() > words.size())
        throw UsageError(
            QStringLiteral("%1: unexpected argument %2 (usage: %3)").arg(command, Quoted(args[words.size()]), synopsis));
}

int WholeNumberArgument(const QString& command, const QString& option, const QString& value, int minimum,
                        int maximum)
{
    long long number = 0;
    // At most nine digits keeps the value below one billion, so the running total cannot overflow
    // and, once in range, fits an int; "0128" is read as 128, while "", "-5" and "+5" fail.
    bool digits = !value.isEmpty() && value.size() <= 9;
    for (qsizetype i = 0; digits && i < value.size(); ++i) {
        digits = value[i] >= QLatin1Char('0') && value[i] <= QLatin1Char('9');
        number = number * 10 + (value[i].unicode() - '0');
    }
    if (!digits || number < minimum || number > maximum)
        throw UsageError(QStringLiteral("%1: %2 %3 is not a whole number from %4 to %5")
                             .arg(command, option, Quoted(value))
                             .arg(minimum)
                             .arg(maximum));
    return static_cast<int>(number);
}
