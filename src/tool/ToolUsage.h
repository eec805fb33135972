#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// A command line the tool cannot run. Its line names the argument that is wrong and what is
// accepted there (a range, a form, the words allowed), such as
//   export: --cell "0" is not a whole number from 1 to 128
// Commands and their parsers raise it; the tool reports it with ReportUsageError.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const QString& line);
    QString line() const { return QString::fromUtf8(what()); }
};

// Writes "glyphwright-tool: <line>" and a hint to --help on standard error; returns the
// usage exit status.
int ReportUsageError(const UsageError& error);

// The argument quoted for a message, with every byte that was not valid UTF-8 and every
// control character written as \xHH.
QString Quoted(const QString& argument);

// Checks the number of arguments a command got against its synopsis ("status ICON.ico",
// "edit IN.ico OUT.ico OP..."): every word after the command's name is one argument, a
// last word ending in "..." takes any number, none included, and the options in brackets
// at the end are left to the command. Raises the UsageError that
// names the first missing argument or the first one too many.
void ExpectArgumentCount(const QStringList& args, const QString& synopsis);

// A whole number written in the digits 0-9 alone, from minimum to maximum; raises
// "<command>: <option> <value> is not a whole number from <minimum> to <maximum>".
int WholeNumberArgument(const QString& command, const QString& option, const QString& value, int minimum,
                        int maximum);
