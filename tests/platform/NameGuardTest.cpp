#include "platform/NameGuard.h"

#include "platform/FilePath.h"

#include "TestUtilities.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// What the guarded process does after it has made a file and set its guard to watch it,
// and whether the name is to be there once the process is gone.
struct Ending
{
    const char* name;
    void (*act)(NameGuard& guard, const std::string& path);
    bool remains;

    friend void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }
};

const Ending endings[] = {
    {"KilledWhileWatching", [](NameGuard&, const std::string&) { ::raise(SIGKILL); }, false},
    {"TerminatedWhileWatching", [](NameGuard&, const std::string&) { ::raise(SIGTERM); }, false},
    {"KilledAfterRelease",
     [](NameGuard& guard, const std::string&) {
         guard.release();
         ::raise(SIGKILL);
     },
     true},
    {"KilledAfterTheNameWentToAnotherFile",
     [](NameGuard&, const std::string& path) {
         ::unlink(path.c_str());
         ::close(::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
         ::raise(SIGKILL);
     },
     true},
    {"EndedNormally", [](NameGuard&, const std::string&) {}, true},
};

class NameGuardTest : public ::testing::TestWithParam<Ending>
{
};

TEST_P(NameGuardTest, TheWatcherRemovesTheNameOnlyWhileItIsTheProcesssOwn)
{
    testutil::TempDir dir;
    const std::string path = NativePath(dir.file(QStringLiteral("hidden"))).toStdString();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        {
            NameGuard guard;
            const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
            guard.watch(path, fd);
            GetParam().act(guard, path);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The watcher is a process of its own: give it a moment to see the end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::access(path.c_str(), F_OK) == 0 && !GetParam().remains && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(GetParam().remains ? 50 : 0));
    EXPECT_EQ(::access(path.c_str(), F_OK) == 0, GetParam().remains);
}

// Runs body in a child process that kills itself at its end, with its guard, and waits.
template <class Body>
void InAProcessThatIsKilled(Body body)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        NameGuard guard;
        body(guard);
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
}

bool GoneWithinSeconds(const std::string& path)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::access(path.c_str(), F_OK) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return ::access(path.c_str(), F_OK) != 0;
}

// The file the watcher makes is watched from the moment it exists, and its descriptor is
// the writer's.
TEST(NameGuard, AFileTheWatcherMadeGoesWhenTheProcessIsKilled)
{
    testutil::TempDir dir;
    const std::string path = NativePath(dir.file(QStringLiteral("made"))).toStdString();
    InAProcessThatIsKilled([&path](NameGuard& guard) {
        const int fd = guard.create(path);
        if (fd < 0 || ::write(fd, "bytes", 5) != 5)
            ::_exit(1);
    });
    EXPECT_TRUE(GoneWithinSeconds(path));
}

TEST(NameGuard, TheWatcherMakesNoFileOverAnother)
{
    testutil::TempDir dir;
    const QString path = dir.file(QStringLiteral("taken"));
    testutil::WriteBytes(path, "another's file");
    InAProcessThatIsKilled([&path](NameGuard& guard) {
        if (guard.create(NativePath(path).toStdString()) >= 0 || errno != EEXIST)
            ::_exit(1);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(testutil::ReadBytes(path), QByteArray("another's file"));
}

INSTANTIATE_TEST_SUITE_P(Endings, NameGuardTest, ::testing::ValuesIn(endings),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

} // namespace
