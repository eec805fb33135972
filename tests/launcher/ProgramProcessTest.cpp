// The launcher and an editor program run as processes: what their command lines print and
// the status they exit with, and the launcher replacing itself with the program it finds.

#include "TestUtilities.h"

#include "common/Version.h"
#include "icon/IconRecord.h"
#include "launcher/LaunchChoice.h"
#include "platform/FilePath.h"

#include <QByteArrayList>

#include <chrono>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace {

const QByteArray Launcher = GLYPHWRIGHT_LAUNCHER;
const QByteArray Editor = GLYPHWRIGHT_EDITOR;

struct Finished
{
    int status = -1; // the exit status; -1 when the process did not exit by itself
    QByteArray out, err;
};

// Runs the program with the arguments (bytes, as the system passes them) in `folder`, with
// the environment given and nothing else, standard input empty. A process still running
// after 30 seconds is killed.
Finished RunProgram(const QByteArray& program, const QByteArrayList& arguments, const QByteArrayList& environment,
             const QString& folder)
{
    const QByteArray out = NativePath(folder) + "/.out", err = NativePath(folder) + "/.err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const QByteArray cwd = NativePath(folder);
    std::vector<QByteArray> argumentBytes{program};
    argumentBytes.insert(argumentBytes.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv, envp;
    for (QByteArray& a : argumentBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    QByteArrayList environmentBytes = environment;
    for (QByteArray& e : environmentBytes)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    // The child starts in the folder: posix_spawn has no "change folder" action on this
    // system, so the test goes there around the spawn.
    const std::unique_ptr<char, decltype(&std::free)> here(::getcwd(nullptr, 0), &std::free);
    EXPECT_EQ(::chdir(cwd.constData()), 0);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program.constData(), &actions, nullptr, argv.data(), envp.data());
    EXPECT_EQ(::chdir(here.get()), 0);
    posix_spawn_file_actions_destroy(&actions);
    Finished finished;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program.constData() << ": " << std::strerror(spawned);
        return finished;
    }
    int wait = 0;
    for (int tries = 0; ::waitpid(child, &wait, WNOHANG) == 0; ++tries) {
        if (tries == 3000) {
            ADD_FAILURE() << program.constData() << " still runs after 30 s (a window waiting?); killed";
            ::kill(child, SIGKILL);
            ::waitpid(child, &wait, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFEXITED(wait))
        finished.status = WEXITSTATUS(wait);
    finished.out = testutil::ReadBytes(PathFromNative(out));
    finished.err = testutil::ReadBytes(PathFromNative(err));
    QFile::remove(PathFromNative(out));
    QFile::remove(PathFromNative(err));
    return finished;
}

// No display at all: the command lines must be answered without one.
const QByteArrayList NoDisplay = {"PATH=/usr/bin:/bin", "LANG=C.UTF-8"};

struct CommandLineCase
{
    const char* name;
    const QByteArray* program;
    QByteArrayList arguments;
    int status;
    // What standard output is, or starts with when it ends with "...".
    QByteArray out;
    QByteArray err;

    friend void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }
};

const QByteArray Version = QByteArray(GlyphwrightVersion);

const CommandLineCase CommandLineCases[] = {
    {"LauncherHelp", &Launcher, {"--help"}, 0, "usage: glyphwright [--no-window] [FILE]\n...", ""},
    {"LauncherHelpBesideAFile", &Launcher, {"a.ico", "--help"}, 0, "usage: glyphwright [--no-window] [FILE]\n...", ""},
    {"LauncherVersion", &Launcher, {"--version"}, 0, "glyphwright " + Version + "\n", ""},
    {"LauncherUnknownOption", &Launcher, {"--bogus", "--help"}, 2, "",
     "glyphwright: unknown option \"--bogus\"\nusage: glyphwright [--no-window] [FILE]\n..."},
    {"LauncherTwoFiles", &Launcher, {"a.ico", "b.ico"}, 2, "",
     "glyphwright: one file at most: \"a.ico\" and \"b.ico\"\nusage: glyphwright [--no-window] [FILE]\n..."},
    {"LauncherNoWindowWithoutAFile", &Launcher, {"--no-window"}, 2, "",
     "glyphwright: --no-window needs a FILE\nusage: glyphwright [--no-window] [FILE]\n..."},
    {"EditorHelp", &Editor, {"--help"}, 0, "usage: Glyphwright_64x64_16 [FILE]\n...", ""},
    {"EditorVersion", &Editor, {"--version"}, 0, "Glyphwright_64x64_16 " + Version + "\n", ""},
    {"EditorUnknownOption", &Editor, {"--no-window", "a.ico"}, 2, "",
     "Glyphwright_64x64_16: unknown option \"--no-window\"\nusage: Glyphwright_64x64_16 [FILE]\n..."},
    {"EditorTwoFiles", &Editor, {"a.ico", "--", "-b.ico"}, 2, "",
     "Glyphwright_64x64_16: one file at most: \"a.ico\" and \"-b.ico\"\nusage: Glyphwright_64x64_16 [FILE]\n..."},
};

void ExpectText(const QByteArray& actual, const QByteArray& expected, const char* stream)
{
    if (expected.endsWith("..."))
        EXPECT_TRUE(actual.startsWith(expected.chopped(3))) << stream << ":\n" << actual.toStdString();
    else
        EXPECT_EQ(actual.toStdString(), expected.toStdString()) << stream;
}

class CommandLines : public ::testing::TestWithParam<CommandLineCase>
{
};

TEST_P(CommandLines, ExitWithTheirStatusOnTheirStreams)
{
    const CommandLineCase& c = GetParam();
    const testutil::TempDir dir;
    const Finished finished = RunProgram(*c.program, c.arguments, NoDisplay, dir.path());
    EXPECT_EQ(finished.status, c.status);
    ExpectText(finished.out, c.out, "standard output");
    ExpectText(finished.err, c.err, "standard error");
}

INSTANTIATE_TEST_SUITE_P(Programs, CommandLines, ::testing::ValuesIn(CommandLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The launcher copied into a folder of its own, with programs that print how they were
// started (their path, then each argument on a line) beside it or in another folder.
class LauncherHandsOver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkdir(bin()));
        ASSERT_TRUE(QDir().mkdir(other()));
        ASSERT_TRUE(QDir().mkdir(work()));
        launcher = NativePath(bin()) + "/glyphwright";
        ASSERT_TRUE(QFile::copy(PathFromNative(Launcher), PathFromNative(launcher)));
        ASSERT_EQ(::chmod(launcher.constData(), 0755), 0);
    }

    QString bin() const { return dir.file(QStringLiteral("bin")); }
    QString other() const { return dir.file(QStringLiteral("other")); }
    QString work() const { return dir.file(QStringLiteral("work")); }

    // A program that prints its path and arguments.
    static void FakeProgram(const QString& folder, const QString& name)
    {
        const QString path = folder + QLatin1Char('/') + name;
        testutil::WriteBytes(path, "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\"\n");
        ASSERT_EQ(::chmod(NativePath(path).constData(), 0755), 0);
    }

    // A new icon of the 32x32, 16-colour layout, made by that program's own code.
    QByteArray NewIconFile(const QByteArray& name) const
    {
        const QByteArray path = NativePath(work()) + '/' + name;
        Icon_Record<IconLayout<32, 16>> icon;
        NewIcon(icon);
        // Written by the system's calls: Qt's file classes cannot name a file that is not UTF-8.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, icon.Bytes.data(), icon.Bytes.size()), ssize_t(icon.Bytes.size()));
        ::close(fd);
        return path;
    }

    Finished RunLauncher(const QByteArrayList& arguments, const QString& path, const QByteArrayList& more = {}) const
    {
        return RunProgram(launcher, arguments, QByteArrayList{"PATH=" + NativePath(path), "LANG=C.UTF-8"} + more, work());
    }

    testutil::TempDir dir;
    QByteArray launcher;
};

TEST_F(LauncherHandsOver, TheFileToTheProgramBesideIt)
{
    FakeProgram(bin(), QStringLiteral("Glyphwright_32x32_16"));
    FakeProgram(other(), QStringLiteral("Glyphwright_32x32_16"));
    const QByteArray file = NewIconFile("heart.ico");
    const QByteArray beside = launcher.left(launcher.lastIndexOf('/')) + "/Glyphwright_32x32_16";
    // A name given relative to the current folder reaches the program as a full path.
    const Finished finished = RunLauncher({"--no-window", "heart.ico"}, other());
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(finished.out, beside + "\n" + file + "\n");
    EXPECT_EQ(finished.err, QByteArray());
}

TEST_F(LauncherHandsOver, TheFileToTheProgramOnPathByteForByte)
{
    FakeProgram(other(), QStringLiteral("Glyphwright_32x32_16"));
    const QByteArray file = NewIconFile("-caf\xe9.ico");
    const Finished finished = RunLauncher({"--", "-caf\xe9.ico"}, QStringLiteral("/nowhere:") + other());
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(finished.out, NativePath(other()) + "/Glyphwright_32x32_16\n" + file + "\n");
    EXPECT_EQ(finished.err, QByteArray());
}

TEST_F(LauncherHandsOver, NothingWhenTheProgramIsNowhere)
{
    NewIconFile("heart.ico");
    const Finished finished = RunLauncher({"--no-window", "heart.ico"}, other());
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(finished.out, QByteArray());
    EXPECT_EQ(finished.err.toStdString(), "glyphwright: The program Glyphwright_32x32_16 was found neither beside the "
                                          "launcher (in " + bin().toStdString() + ") nor on PATH.\n");
}

// A refused file: the reason on standard error with --no-window, and also without it where
// there is no screen to show a window on; exit status 1.
TEST_F(LauncherHandsOver, ARefusedFileSaysWhyOnStandardError)
{
    FakeProgram(bin(), QStringLiteral("Glyphwright_32x32_16"));
    testutil::WriteBytes(dir.file(QStringLiteral("work/big.ico")), QByteArray(2238, '\0'));
    const QString refusal = ChooseProgramFor(dir.file(QStringLiteral("work/big.ico"))).Refusal;
    ASSERT_FALSE(refusal.isEmpty());
    const struct
    {
        QByteArrayList arguments, environment;
    } runs[] = {
        {{"--no-window", "big.ico"}, {"DISPLAY=:999"}},
        {{"big.ico"}, {}},
        {{"big.ico"}, {"QT_QPA_PLATFORM=offscreen"}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE((run.arguments + run.environment).join(' ').toStdString());
        const Finished finished = RunLauncher(run.arguments, other(), run.environment);
        EXPECT_EQ(finished.status, 1);
        EXPECT_EQ(finished.out, QByteArray());
        EXPECT_EQ(finished.err.toStdString(), "glyphwright: " + refusal.toStdString() + "\n");
    }
}

} // namespace
