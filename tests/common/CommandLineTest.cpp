/*
 * Checks ParseCommandLine, which reads the arguments after the program name into the options it
 * knows, at most one file and the text of the first error. One parameterised test runs a table of
 * cases, with "--no-window" passed as the caller's extra option.
 */
#include "common/CommandLine.h"

#include "platform/FilePath.h"

#include "TestUtilities.h"

#include <optional>
#include <vector>

namespace {

struct CommandLineCase
{
    const char* name;
    std::vector<const char*> arguments;
    QStringList options;
    std::optional<QByteArray> file;
    // This is empty when the arguments are accepted; otherwise only the first problem is named, as
    // with "--bogus" before "--worse".
    const char* error;

    friend void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }
};

// "--help" is known even though only "--no-window" is passed in. Each option is kept once, in the
// order it is first seen. After an error, parsing goes on, so the first file is still returned.
const CommandLineCase Cases[] = {
    {"Nothing", {}, {}, std::nullopt, ""},
    {"AFile", {"a.ico"}, {}, "a.ico", ""},
    {"OptionsAnywhereEachOnce", {"--no-window", "a.ico", "--help", "--no-window"}, {"--no-window", "--help"}, "a.ico", ""},
    {"DashAloneIsAFile", {"-"}, {}, "-", ""},
    {"EmptyArgumentIsAFile", {""}, {}, "", ""},
    {"AfterTwoDashesAllIsAFile", {"--", "--help"}, {}, "--help", ""},
    {"UnknownOption", {"--bogus", "--worse", "a.ico"}, {}, "a.ico", "unknown option \"--bogus\""},
    {"ShortOptionsAreUnknown", {"-h"}, {}, std::nullopt, "unknown option \"-h\""},
    {"OptionWithAValueIsUnknown", {"--no-window=yes"}, {}, std::nullopt, "unknown option \"--no-window=yes\""},
    {"SecondFile", {"a.ico", "b.ico", "c.ico"}, {}, "a.ico", "one file at most: \"a.ico\" and \"b.ico\""},
    {"BytesOutsideUtf8", {"caf\xe9.ico", "\x01"}, {}, "caf\xe9.ico", "one file at most: \"caf\\xE9.ico\" and \"\\x01\""},
};

class CommandLines : public ::testing::TestWithParam<CommandLineCase>
{
};

TEST_P(CommandLines, AreReadIntoOptionsAFileAndTheFirstError)
{
    const CommandLineCase& c = GetParam();
    std::vector<char*> argv{const_cast<char*>("program")};
    for (const char* argument : c.arguments)
        argv.push_back(const_cast<char*>(argument));
    const CommandLine line = ParseCommandLine(int(argv.size()), argv.data(), {QStringLiteral("--no-window")});
    EXPECT_EQ(line.Options, c.options);
    EXPECT_EQ(line.File.has_value(), c.file.has_value());
    // The file is compared as native bytes, so a name outside UTF-8 keeps its bytes, while the
    // error text writes such bytes as escapes like \xE9.
    if (line.File && c.file)
        EXPECT_EQ(NativePath(*line.File), *c.file);
    EXPECT_EQ(line.Error, QString::fromUtf8(c.error));
}

INSTANTIATE_TEST_SUITE_P(CommandLine, CommandLines, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
